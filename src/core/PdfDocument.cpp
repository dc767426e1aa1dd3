/*
 * Turns a typed password into the byte forms that PDF encryption revisions take, and drives a
 * poppler helper process that opens one PDF at a time and answers questions about its pages.
 * load() starts or reuses the helper, sends an open request and reads a fixed-size reply into the
 * held state. unembeddedFonts() and pageSizes() send further requests through ask(), which refuses
 * unless that state is readable. Every reply goes through readAnswer(), which drops or kills the
 * helper when it ends, runs past its deadline or is stopped, so the next load() starts a fresh
 * one.
 */
#include "PdfDocument.h"

#include "PopplerHelper.h"
#include "ThumbnailerProtocol.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstring>
#include <optional>
#include <string>
#include <unicode/usprep.h>
#include <utility>

namespace
{
// How often the keep-going function is asked while the helper works, once it has worked for longer
// than a file with an intact structure takes to open (those never call it).
constexpr int kPollMs = 20;

// SASLprep (RFC 4013) of `text` through ICU's stringprep; nothing when ICU refuses it (a prohibited
// character, mixed directions) or cannot run.
std::optional<QString> saslPrepared(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    UStringPrepProfile* profile = usprep_openByType(USPREP_RFC4013_SASLPREP, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    const auto source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    // A first guess at the output size; if the mapping outgrows it, ICU reports
    // U_BUFFER_OVERFLOW_ERROR and puts the needed length in `written`.
    QString prepared(static_cast<qsizetype>(length) * 4 + 16, Qt::Uninitialized);
    int32_t written = usprep_prepare(profile, source, length, reinterpret_cast<UChar*>(prepared.data()),
                                     static_cast<int32_t>(prepared.size()), USPREP_ALLOW_UNASSIGNED, nullptr,
                                     &status);
    // Retried with the buffer sized to that length; status is cleared first because ICU calls
    // return at once when handed a failure.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        prepared.resize(written);
        written = usprep_prepare(profile, source, length, reinterpret_cast<UChar*>(prepared.data()),
                                 static_cast<int32_t>(prepared.size()), USPREP_ALLOW_UNASSIGNED, nullptr,
                                 &status);
    }
    usprep_close(profile);
    if (U_FAILURE(status))
        return std::nullopt;
    prepared.truncate(written);
    return prepared;
}
} // namespace

QString normalisedPassword(const QString& password)
{
    if (const std::optional<QString> prepared = saslPrepared(password))
        return *prepared;
    // SASLprep's checks refused it: its mapping alone, character by character (a character the checks
    // refuse stays as it is), then NFKC over the whole.
    QString mapped;
    mapped.reserve(password.size());
    for (qsizetype i = 0; i < password.size();) {
        // A surrogate pair is prepared as one character, so a character outside the BMP is never
        // split into two lone halves.
        const qsizetype length = password.at(i).isHighSurrogate() && i + 1 < password.size() &&
                                         password.at(i + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
        const QStringView character = QStringView(password).mid(i, length);
        const std::optional<QString> prepared = saslPrepared(character);
        mapped += prepared ? *prepared : character.toString();
        i += length;
    }
    // NFKC runs over the joined result, since characters mapped one by one can only now compose
    // with their neighbours.
    return mapped.normalized(QString::NormalizationForm_KC);
}

namespace
{
// PDFDocEncoding's codes that differ from Latin-1 (PDF 1.7, Annex D): 0x18-0x1F and 0x80-0xA0.
constexpr std::pair<char16_t, unsigned char> kPdfDocSpecial[] = {
    {0x02D8, 0x18}, {0x02C7, 0x19}, {0x02C6, 0x1A}, {0x02D9, 0x1B}, {0x02DD, 0x1C}, {0x02DB, 0x1D},
    {0x02DA, 0x1E}, {0x02DC, 0x1F}, {0x2022, 0x80}, {0x2020, 0x81}, {0x2021, 0x82}, {0x2026, 0x83},
    {0x2014, 0x84}, {0x2013, 0x85}, {0x0192, 0x86}, {0x2044, 0x87}, {0x2039, 0x88}, {0x203A, 0x89},
    {0x2212, 0x8A}, {0x2030, 0x8B}, {0x201E, 0x8C}, {0x201C, 0x8D}, {0x201D, 0x8E}, {0x2018, 0x8F},
    {0x2019, 0x90}, {0x201A, 0x91}, {0x2122, 0x92}, {0xFB01, 0x93}, {0xFB02, 0x94}, {0x0141, 0x95},
    {0x0152, 0x96}, {0x0160, 0x97}, {0x0178, 0x98}, {0x017D, 0x99}, {0x0131, 0x9A}, {0x0142, 0x9B},
    {0x0153, 0x9C}, {0x0161, 0x9D}, {0x017E, 0x9E}, {0x20AC, 0xA0},
};

// The byte of `c` in PDFDocEncoding, or -1 when it has none.
int pdfDocByte(char16_t c)
{
    if ((c >= 0x20 && c <= 0x7E) || c == u'\t' || c == u'\n' || c == u'\r')
        return c;
    // Latin-1's upper half keeps its code too, except 0xAD; any other character is looked up in
    // kPdfDocSpecial.
    if (c >= 0xA1 && c <= 0xFF && c != 0xAD)
        return c;
    for (const auto& [unicode, byte] : kPdfDocSpecial) {
        if (unicode == c)
            return byte;
    }
    return -1;
}

// Length of the well-formed UTF-8 sequence at `i`, or 0.
int utf8SequenceLength(const QByteArray& bytes, qsizetype i)
{
    // Worked examples: E0 A0 80 gives 3; E0 80 80 gives 0 because its second byte is below 0xA0;
    // ED A0 80 gives 0 because its second byte is above 0x9F; C0 or F5 as a lead falls to the
    // final else and gives 0.
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = at(i);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    }
    return length;
}
} // namespace

QByteArray pdfDocEncoded(const QString& password)
{
    // All or nothing: the first character without a code empties the result, so no partial
    // password is tried. A surrogate unit never has a code, so any character outside the BMP
    // empties it too.
    QByteArray bytes;
    bytes.reserve(password.size());
    for (const QChar c : password) {
        const int byte = pdfDocByte(c.unicode());
        if (byte < 0)
            return {};
        bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

QList<QByteArray> passwordForms(const QString& typed)
{
    QList<QByteArray> forms;
    // Empty forms are dropped, so an empty password gives an empty list; a repeated form is kept
    // only in its first position.
    const auto add = [&forms](const QByteArray& form) {
        if (!form.isEmpty() && !forms.contains(form))
            forms.append(form);
    };
    // For an e followed by U+0301, the forms are 65 CC 81 as typed, C3 A9 once normalised, and E9
    // in PDFDocEncoding of the composed form.
    add(passwordBytes(typed));
    add(normalisedPassword(typed).toUtf8());
    add(pdfDocEncoded(typed.normalized(QString::NormalizationForm_C)));
    return forms;
}

QString passwordFromBytes(const QByteArray& bytes)
{
    QString text;
    // Each byte that starts no well-formed sequence becomes U+DC00 plus the byte; for example, a
    // lone 0xE9 (a cut-off three-byte lead) becomes U+DCE9. Bytes below 0x80 always decode, so
    // these units stay in U+DC80..U+DCFF, the range that passwordBytes() turns back into bytes.
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            text.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes.at(i)))));
            ++i;
        } else {
            text.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return text;
}

QByteArray passwordBytes(const QString& password)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < password.size(); ++i) {
        const char16_t c = password.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < password.size() && password.at(i + 1).isLowSurrogate()) {
            bytes.append(password.mid(i, 2).toUtf8());
            ++i;
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            bytes.append(static_cast<char>(c - 0xDC00));
        } else {
            bytes.append(QString(QChar(c)).toUtf8());
        }
    }
    return bytes;
}

PdfDocument::PdfDocument() = default;

PdfDocument::~PdfDocument()
{
    stopHelper();
}

void PdfDocument::setKeepGoing(std::function<bool()> keepGoing, int afterMs)
{
    m_keepGoing = std::move(keepGoing);
    m_quietMs = afterMs;
}

bool PdfDocument::readAnswer(void* data, qint64 length, const QDeadlineTimer& deadline)
{
    // The quiet period restarts with each read, so the keep-going function is first asked
    // m_quietMs after this call and then on each pass of the loop.
    const QDeadlineTimer quiet(m_quietMs);
    while (m_helper && m_helper->bytesAvailable() < length) {
        // Ended without an answer: poppler crashed on this file.
        if (m_helper->state() != QProcess::Running) {
            // The ended process is only dropped; a null m_helper makes the next load() start a new
            // one.
            m_helper.reset();
            return false;
        }
        // m_stopped is cleared only by close(), which load() calls first, so wasStopped()
        // describes the latest opening or the requests after it.
        if (m_keepGoing && quiet.hasExpired() && !m_keepGoing()) {
            m_stopped = true;
            stopHelper();
            return false;
        }
        if (deadline.hasExpired()) {
            stopHelper();
            return false;
        }
        // Waits at most kPollMs for output, so the checks above run again even while the helper
        // stays silent.
        m_helper->waitForReadyRead(kPollMs);
    }
    return m_helper && m_helper->read(static_cast<char*>(data), length) == length;
}

bool PdfDocument::ask(const std::string& request)
{
    // A locked or failed opening, or a helper dropped by readAnswer(), makes every later request
    // fail without writing.
    if (m_state != State::Readable || !m_helper || m_helper->state() != QProcess::Running)
        return false;
    return m_helper->write(request.data(), static_cast<qint64>(request.size())) ==
           static_cast<qint64>(request.size());
}

std::optional<QStringList> PdfDocument::unembeddedFonts(const QVector<int>& pages)
{
    if (!ask(ThumbnailerProtocol::encodePages({ThumbnailerProtocol::kFonts}, pages)))
        return std::nullopt;
    // One deadline covers the whole answer: the count, every length and every name must arrive
    // within the open time limit.
    const QDeadlineTimer deadline(PopplerHelper::openTimeLimitMs());
    std::uint32_t count = 0;
    if (!readAnswer(&count, sizeof count, deadline) || count == ThumbnailerProtocol::kNoAnswer)
        return std::nullopt;
    QStringList names;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        // Each name is a length followed by that many UTF-8 bytes; a length above kMaxTextBytes is
        // refused before any buffer is allocated.
        if (!readAnswer(&length, sizeof length, deadline) || length > ThumbnailerProtocol::kMaxTextBytes)
            return std::nullopt;
        QByteArray name(static_cast<qsizetype>(length), Qt::Uninitialized);
        if (length > 0 && !readAnswer(name.data(), length, deadline))
            return std::nullopt;
        names << QString::fromUtf8(name);
    }
    return names;
}

std::optional<QVector<QSizeF>> PdfDocument::pageSizes(const QVector<int>& pages, PageBox box)
{
    if (!ask(ThumbnailerProtocol::encodePages({ThumbnailerProtocol::kPageSizes, static_cast<std::uint32_t>(box)},
                                              pages)))
        return std::nullopt;
    const QDeadlineTimer deadline(PopplerHelper::openTimeLimitMs());
    std::uint32_t count = 0;
    // A count other than the number of pages asked for gives nothing, so the returned sizes match
    // `pages` index by index.
    if (!readAnswer(&count, sizeof count, deadline) || count != static_cast<std::uint32_t>(pages.size()))
        return std::nullopt;
    QVector<QSizeF> sizes;
    sizes.reserve(pages.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        double size[2] = {0, 0};
        if (!readAnswer(size, sizeof size, deadline))
            return std::nullopt;
        sizes << QSizeF(size[0], size[1]);
    }
    return sizes;
}

void PdfDocument::stopHelper()
{
    if (!m_helper)
        return;
    // Waited on for up to a second after the kill; the QProcess is released even if the wait runs
    // out.
    m_helper->kill();
    m_helper->waitForFinished(1000);
    m_helper.reset();
}

void PdfDocument::load(const QString& fileName, const QByteArray& password)
{
    close();
    // Opening a FIFO or a device would block or read without end; only regular files are PDFs here.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    // One helper serves successive openings; a new one starts only when none exists or the last
    // one has ended.
    if (!m_helper || m_helper->state() != QProcess::Running) {
        m_helper = std::make_unique<QProcess>();
        if (!PopplerHelper::start(*m_helper)) {
            m_helper.reset();
            return;
        }
    }
    const QByteArray path = QFile::encodeName(fileName);
    // AES-256 documents take at most 127 bytes of the password (longer ones are cut there) and
    // the older kinds only the first 32; poppler 22.12 overruns a buffer when handed more than 127.
    const QByteArray used = password.left(kMaxPasswordBytes);
    const std::string request = ThumbnailerProtocol::encodeOpen(
        0, 0, std::string(path.constData(), static_cast<std::size_t>(path.size())),
        std::string(used.constData(), static_cast<std::size_t>(used.size())));
    m_helper->write(request.data(), static_cast<qint64>(request.size()));

    constexpr qint64 kReplyBytes = ThumbnailerProtocol::kOpenReplyBytes;
    char reply[kReplyBytes];
    // A crash, timeout or stop leaves State::None, so both openMinimal() and open() give -1.
    if (!readAnswer(reply, kReplyBytes, QDeadlineTimer(PopplerHelper::openTimeLimitMs())))
        return;
    std::uint32_t status = 0;
    std::int32_t pages = 0;
    std::int32_t stated = 0;
    // The reply holds the status, page count and stated page count back to back; memcpy reads each
    // one regardless of the buffer's alignment.
    std::memcpy(&status, reply, sizeof status);
    std::memcpy(&pages, reply + sizeof status, sizeof pages);
    std::memcpy(&stated, reply + sizeof status + sizeof pages, sizeof stated);
    if (status == ThumbnailerProtocol::Locked) {
        m_state = State::Locked;
    } else if (status == ThumbnailerProtocol::Opened) {
        m_state = State::Readable;
        m_pages = pages;
        m_statedPages = stated;
    }
}

int PdfDocument::openMinimal(const QString& fileName)
{
    load(fileName, {});
    // A locked document counts as open, so a file needing a user password still gives 0 and
    // needsUserPassword() can say so.
    return isOpen() ? 0 : -1;
}

int PdfDocument::open(const QString& fileName, const QByteArray& password)
{
    load(fileName, password);
    return m_state == State::Readable ? 0 : -1;
}

void PdfDocument::close()
{
    // Only the held state is cleared; the helper keeps running for the next load() until
    // stopHelper() or the destructor ends it.
    m_state = State::None;
    m_pages = -1;
    m_statedPages = -1;
    m_stopped = false;
}

bool PdfDocument::isOpen() const
{
    return m_state != State::None;
}

bool PdfDocument::needsUserPassword() const
{
    return m_state == State::Locked;
}

int PdfDocument::pageCount() const
{
    return m_state == State::Readable ? m_pages : -1;
}

int PdfDocument::statedPageCount() const
{
    return m_state == State::Readable ? m_statedPages : -1;
}
