#pragma once

#include "PageRendering.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

// The form of a password that AES-256 documents (revision 6) are encrypted with: SASLprep (ICU's
// RFC 4013 profile: non-ASCII spaces to a space, the characters it maps to nothing removed, NFKC). A
// password its checks refuse (prohibited characters, mixed directions) gets the mapping and NFKC alone. A password typed in decomposed Unicode
// ("u" and a combining diaeresis) so matches the composed one the document was made with.
QString normalisedPassword(const QString& password);

// The password in PDFDocEncoding, which the RC4 and AES-128 revisions take their passwords in
// (Latin-1 for most of the characters it has); empty when a character has no code there.
QByteArray pdfDocEncoded(const QString& password);

// The byte forms in which a typed password is tried, in order and each once: as typed (UTF-8), its
// normalised form (UTF-8), then its composed form in PDFDocEncoding when that differs.
QList<QByteArray> passwordForms(const QString& typed);

// A password travels through the program as text: bytes that are not UTF-8 (a PDFDocEncoding form)
// are kept each as a lone surrogate U+DC80..U+DCFF, so that passwordBytes() gives them back exactly.
QString passwordFromBytes(const QByteArray& bytes);
// The bytes a document is opened with for a password of passwordFromBytes() or as typed.
QByteArray passwordBytes(const QString& password);

// A PDF file opened through poppler for the length of one call: what page counting needs to know
// (does reading it need a user password, how many pages), and what a conversion asks of its pages
// (fonts not embedded, page sizes). Poppler runs in a helper process (orvane-thumbnailer): a file
// that keeps it busy past PopplerHelper::openTimeLimitMs() is given up as unreadable, one that
// crashes it likewise. The helper goes when the object does.
class PdfDocument
{
public:
    // The part of a password that can matter to any PDF encryption.
    static constexpr int kMaxPasswordBytes = 127;

    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Minimal opening: succeeds for a document locked by a user password too, so that
    // needsUserPassword() can answer. Returns 0, or -1 when the file cannot be opened (missing,
    // unreadable, not a regular file, not a PDF, damaged beyond repair).
    int openMinimal(const QString& fileName);
    // Opening for reading, with a user or owner password (UTF-8 bytes, exactly as typed; empty for
    // none). Returns 0, or -1 when the file cannot be opened or the password does not open it.
    int open(const QString& fileName, const QByteArray& password = {});
    void close();

    // True while a document is held (after a successful opening, or a refused password).
    bool isOpen() const;
    // True when the held document cannot be read without a user password.
    bool needsUserPassword() const;
    // Pages of the held, readable document that exist; -1 when there is none. A page tree may state
    // more pages (its /Count) than it holds: those are not counted (unless it holds none at all).
    int pageCount() const;
    // Pages the held document's page tree states it has; -1 when there is none.
    int statedPageCount() const;

    // The fonts that pages `pages` (1-based) of the held readable document use without carrying them
    // (Type 3 fonts, which the file defines, left out), each once, in the order found. Nothing when no
    // readable document is held, or the helper crashed, ran past the time limit or was stopped.
    std::optional<QStringList> unembeddedFonts(const QVector<int>& pages);
    // Width and height in points of pages `pages` of the held readable document as the renderers lay
    // them out: the `box` (within the MediaBox; a Trim, Bleed or ArtBox the page lacks is its
    // CropBox), sides swapped for a page turned by 90 or 270 degrees; an empty size for a page that
    // cannot be read. Nothing as for unembeddedFonts().
    std::optional<QVector<QSizeF>> pageSizes(const QVector<int>& pages, PageBox box);

    // Asked every few milliseconds once the helper has worked on a request for `afterMs` (the window
    // paints and reads its Cancel there; a worker asks at once); false kills the helper and the
    // request fails (an opening with wasStopped()).
    void setKeepGoing(std::function<bool()> keepGoing, int afterMs = 300);
    // The last opening was ended by the keep-going function.
    bool wasStopped() const
    {
        return m_stopped;
    }

private:
    enum class State { None, Locked, Readable };

    // Asks the helper to open the file and keeps its answer, locked or not.
    void load(const QString& fileName, const QByteArray& password);
    void stopHelper();
    // Sends `request` to the helper that holds a readable document.
    bool ask(const std::string& request);
    // Reads `length` bytes of the helper's answer; false (the helper ended, killed) when it crashed,
    // ran past `deadline` or was stopped.
    bool readAnswer(void* data, qint64 length, const QDeadlineTimer& deadline);

    std::unique_ptr<QProcess> m_helper;
    std::function<bool()> m_keepGoing;
    int m_quietMs = 300;
    State m_state = State::None;
    int m_pages = -1;
    int m_statedPages = -1;
    bool m_stopped = false;
};
