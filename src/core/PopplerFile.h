#pragma once

#include <QString>
#include <memory>

namespace poppler
{
class document;
}

// The document at `path` opened for reading with `password` (empty for none); null when the file
// is missing, not a regular file, not a PDF, or still locked.
std::unique_ptr<poppler::document> openPopplerDocument(const QString& path, const QString& password);
