#include "pdf/PdfDocument.h"

#include <QFile>
#include <QFileInfo>

#include <poppler-document.h>
#include <poppler-global.h>

#include <mutex>
#include <string>

namespace {
// Poppler reports syntax errors of damaged files on stderr; the program shows its own messages
// and logs nothing.
void ignorePopplerMessage(const std::string&, void*) {}

void silencePoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(ignorePopplerMessage, nullptr); });
}
} // namespace

TPdfDocument::TPdfDocument() = default;
TPdfDocument::~TPdfDocument() = default;

void TPdfDocument::Load(const QString& fileName, const QByteArray& password)
{
    Close();
    // Opening a FIFO or a device would block or read without end; only regular files are PDFs here.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    silencePoppler();
    const QByteArray path = QFile::encodeName(fileName);
    // AES-256 documents take at most 127 bytes of the password (longer ones are cut there) and
    // the older kinds only the first 32; poppler 22.12 overruns a buffer when handed more than 127.
    const QByteArray used = password.left(kMaxPasswordBytes);
    // Tried as owner password and as user password: either one opens the document.
    const std::string pw(used.constData(), static_cast<std::size_t>(used.size()));
    m_doc.reset(poppler::document::load_from_file(std::string(path.constData(), path.size()), pw, pw));
}

int TPdfDocument::OpenMinimal(const QString& fileName)
{
    Load(fileName, {});
    return m_doc ? 0 : -1;
}

int TPdfDocument::Open(const QString& fileName, const QByteArray& password)
{
    Load(fileName, password);
    return m_doc && !m_doc->is_locked() ? 0 : -1;
}

void TPdfDocument::Close()
{
    m_doc.reset();
}

bool TPdfDocument::IsOpen() const
{
    return m_doc != nullptr;
}

bool TPdfDocument::NeedsUserPassword() const
{
    return m_doc && m_doc->is_locked();
}

int TPdfDocument::PageCount() const
{
    if (!m_doc || m_doc->is_locked())
        return -1;
    return m_doc->pages();
}
