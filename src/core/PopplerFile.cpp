#include "PopplerFile.h"

#include "PdfDocument.h"

#include <QFile>
#include <QFileInfo>
#include <poppler-document.h>
#include <poppler-global.h>
#include <string>

namespace
{
void ignorePopplerMessage(const std::string&, void*)
{
}
} // namespace

std::unique_ptr<poppler::document> openPopplerDocument(const QString& path, const QString& password)
{
    // A FIFO or a device would block or read without end.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // Syntax errors of damaged files are not ours to print.
    poppler::set_debug_error_function(ignorePopplerMessage, nullptr);
    const QByteArray file = QFile::encodeName(path);
    // As PdfDocument does: poppler overruns a buffer on passwords longer than encryption reads.
    const QByteArray pw = passwordBytes(password).left(PdfDocument::kMaxPasswordBytes);
    const std::string pwText(pw.constData(), static_cast<std::size_t>(pw.size()));
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(
        std::string(file.constData(), static_cast<std::size_t>(file.size())), pwText, pwText));
    if (!doc || doc->is_locked())
        return nullptr;
    return doc;
}
