#include "PdfDocument.h"

#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>
#include <string>

namespace
{
// Poppler reports syntax errors of damaged files on stderr; the program shows its own messages
// and logs nothing.
void ignorePopplerMessage(const std::string&, void*)
{
}

void silencePoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(ignorePopplerMessage, nullptr); });
}
// RFC 3454 table B.1, "commonly mapped to nothing".
bool mapsToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || (c >= 0x180B && c <= 0x180D) ||
           (c >= 0x200B && c <= 0x200D) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// RFC 3454 table C.1.2, non-ASCII spaces (U+200B is mapped to nothing before this is asked).
bool isNonAsciiSpace(char32_t c)
{
    return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}
} // namespace

QString normalisedPassword(const QString& password)
{
    QString mapped;
    mapped.reserve(password.size());
    for (const char32_t c : password.toUcs4()) {
        if (mapsToNothing(c))
            continue;
        if (isNonAsciiSpace(c))
            mapped.append(QLatin1Char(' '));
        else
            mapped.append(QString::fromUcs4(&c, 1));
    }
    return mapped.normalized(QString::NormalizationForm_KC);
}

PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;

void PdfDocument::load(const QString& fileName, const QByteArray& password)
{
    close();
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

int PdfDocument::openMinimal(const QString& fileName)
{
    load(fileName, {});
    return m_doc ? 0 : -1;
}

int PdfDocument::open(const QString& fileName, const QByteArray& password)
{
    load(fileName, password);
    return m_doc && !m_doc->is_locked() ? 0 : -1;
}

void PdfDocument::close()
{
    m_doc.reset();
}

bool PdfDocument::isOpen() const
{
    return m_doc != nullptr;
}

bool PdfDocument::needsUserPassword() const
{
    return m_doc && m_doc->is_locked();
}

int PdfDocument::statedPageCount() const
{
    if (!m_doc || m_doc->is_locked())
        return -1;
    return m_doc->pages();
}

int PdfDocument::pageCount() const
{
    const int stated = statedPageCount();
    const auto exists = [this](int index) { return std::unique_ptr<poppler::page>(m_doc->create_page(index)) != nullptr; };
    if (stated <= 0 || exists(stated - 1))
        return stated;
    // The pages a tree holds come first: find the last one there is, without visiting every
    // page a wrong /Count claims.
    int low = 0; // pages known to exist
    int high = stated - 1; // pages known not to exist beyond this count
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (exists(middle - 1))
            low = middle;
        else
            high = middle - 1;
    }
    // A tree that gives no page at all is left as it states: poppler may still draw its pages.
    return low > 0 ? low : stated;
}
