#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <stdexcept>

// First and last page of one item of a page selection, as written (a range may run high to low).
using PageRange = std::array<std::int32_t, 2>;
// One file's selected pages: one PageRange per comma-separated item, in written order.
using PageArray = QVector<PageRange>;

// The text that stands for every page of a file.
inline const QString kAllPagesText = QStringLiteral("All Pages");
// The default page text of the page field.
inline const QString kDefaultPagesText = QStringLiteral("1-1");

// A piece of a page selection that is not a page number.
class PageSelectionError : public std::runtime_error
{
public:
    explicit PageSelectionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Whether the text is a comma-separated list of pages and ranges of pages 1 to 9999.
bool isValidPageSelection(const QString& text);
// One PageRange per item, in written order; throws PageSelectionError for a piece that is no number.
PageArray parsePageSelection(const QString& text);
