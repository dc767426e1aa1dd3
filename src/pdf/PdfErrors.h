#pragma once

#include <QString>

#include <stdexcept>

// A text that should hold a number but does not (a piece of a page selection, for example).
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
