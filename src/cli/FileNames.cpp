/*
 * Turns command-line bytes into QStrings without loss, keeping each byte that is not UTF-8 as a
 * lone surrogate, and turns them back into the same bytes for stat and open. NameStandIns opens
 * raw-byte names or their folders with O_PATH and hands out /proc/self/fd/N paths that Qt can use,
 * and originalBytes maps such paths back to the real bytes. The descriptors and the returned paths
 * stay valid only while the NameStandIns object lives. escapedLine is separate and turns a name's
 * bytes into one printable line.
 */
#include "FileNames.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A byte b outside UTF-8 becomes the code point kRawByteBase + b. Only b >= 0x80 can occur,
// because ASCII is always valid UTF-8, so the range is U+DC80..U+DCFF.
constexpr char16_t kRawByteBase = 0xDC00;

bool isRawByte(QChar c)
{
    return c.unicode() >= kRawByteBase + 0x80 && c.unicode() <= kRawByteBase + 0xFF;
}

// Length of the well-formed UTF-8 sequence at `i` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0.
int utf8SequenceAt(const QByteArray& bytes, qsizetype i)
{
    // The cast to unsigned char makes bytes >= 0x80 compare as 128..255, not as negative values.
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char b0 = at(i);
    if (b0 < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        // Only the second byte has narrowed bounds: at least A0 after E0 and 90 after F0 rule out
        // overlong forms; at most 9F after ED rules out surrogates; at most 8F after F4 stops at
        // U+10FFFF.
        if (b0 == 0xE0)
            low = 0xA0;
        else if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        else if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text returns 0, so each of its bytes is kept as a raw
    // byte.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char b = at(i + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

QString decoded(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    // Example: "caf\xE9" gives 'c', 'a', 'f' and then U+DCE9, because E9 starts a three-byte form
    // with nothing after it. Valid UTF-8 never decodes to these surrogates, so encoded() can tell
    // them apart.
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8SequenceAt(bytes, i);
        if (length == 0) {
            text.append(QChar(static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(bytes.at(i)))));
            ++i;
        } else {
            text.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return text;
}

bool statOf(const QString& path, struct stat& info)
{
    return ::stat(FileNames::encoded(path).constData(), &info) == 0;
}

// The name as Qt can hold it in a file name: raw bytes as Latin-1 letters, or U+FFFD for the
// control range and the bytes that spell no letter alone.
QString plainName(const QString& name)
{
    QString plain = name;
    for (QChar& c : plain) {
        if (isRawByte(c)) {
            const char16_t byte = c.unicode() - kRawByteBase;
            // Example: 0xE9 becomes 'é' (U+00E9), and 0x85 becomes U+FFFD.
            c = byte >= 0xA0 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
        }
    }
    return plain;
}
} // namespace

namespace FileNames
{
QStringList decodedArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decoded(QByteArray(argv[i]));
    return arguments;
}

QByteArray encoded(const QString& argument)
{
    // Plain text takes the fast path. Otherwise, before each raw byte, the UTF-8 of the plain run
    // is copied and then the byte itself; the tail follows after the loop.
    if (!hasRawBytes(argument))
        return argument.toUtf8();
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (!isRawByte(argument.at(i)))
            continue;
        bytes += QStringView(argument).mid(start, i - start).toUtf8();
        bytes += static_cast<char>(argument.at(i).unicode() - kRawByteBase);
        start = i + 1;
    }
    return bytes + QStringView(argument).mid(start).toUtf8();
}

bool hasRawBytes(const QString& argument)
{
    return std::any_of(argument.cbegin(), argument.cend(), isRawByte);
}

QString absolutePath(const QString& argument)
{
    if (argument.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(argument);
    // The working folder may have raw bytes too; QDir::currentPath() would lose them.
    char buffer[PATH_MAX];
    // If getcwd fails, for example because the folder is longer than PATH_MAX, QDir::currentPath()
    // is used instead.
    const QString cwd = ::getcwd(buffer, sizeof buffer) ? decoded(QByteArray(buffer)) : QDir::currentPath();
    return QDir::cleanPath(cwd + QLatin1Char('/') + argument);
}

bool isFile(const QString& path)
{
    struct stat info
    {
    };
    // stat follows symbolic links, so a link to a regular file counts as a file.
    return statOf(path, info) && S_ISREG(info.st_mode);
}

bool isDir(const QString& path)
{
    struct stat info
    {
    };
    return statOf(path, info) && S_ISDIR(info.st_mode);
}

QByteArray escapedLine(const QByteArray& name)
{
    QByteArray line;
    line.reserve(name.size());
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                line += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
            else
                line += ch;
        }
    }
    return line;
}
} // namespace FileNames

NameStandIns::NameStandIns() = default;

NameStandIns::~NameStandIns()
{
    // After this, every /proc/self/fd path this object handed out is invalid.
    for (const int fd : std::as_const(m_descriptors))
        ::close(fd);
}

QString NameStandIns::standInFor(const QString& target)
{
    // The same target reuses its first descriptor, so repeated calls do not open more files.
    if (const auto found = m_standIns.constFind(target); found != m_standIns.cend())
        return *found;
    // No O_CLOEXEC: the render helpers reach the name through the same descriptor number.
    const int fd = ::open(FileNames::encoded(target).constData(), O_PATH);
    if (fd < 0)
        return QString();
    m_descriptors << fd;
    const QString standIn = QStringLiteral("/proc/self/fd/%1").arg(fd);
    m_standIns.insert(target, standIn);
    return standIn;
}

QString NameStandIns::reachable(const QString& path)
{
    if (!FileNames::hasRawBytes(path))
        return path;
    return standInFor(path);
}

QString NameStandIns::namingPath(const QString& path)
{
    // Example: "/r\xE9s/a.pdf" has a raw-byte folder and becomes "/proc/self/fd/N/a.pdf". For
    // "/caf\xE9.pdf" the folder is "/", so the result is "/café.pdf".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = plainName(path.mid(slash + 1));
    const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    if (!FileNames::hasRawBytes(folder))
        return path.left(slash + 1) + name;
    const QString standIn = standInFor(folder);
    return standIn.isNull() ? QString() : standIn + QLatin1Char('/') + name;
}

QByteArray NameStandIns::originalBytes(const QString& path) const
{
    // This is a linear scan. The '/' check stops "/proc/self/fd/1" from matching
    // "/proc/self/fd/12/x"; on a match, the prefix is replaced by the original target before
    // encoding.
    for (auto standIn = m_standIns.cbegin(); standIn != m_standIns.cend(); ++standIn) {
        const QString& fdPath = standIn.value();
        if (path == fdPath || path.startsWith(fdPath + QLatin1Char('/')))
            return FileNames::encoded(standIn.key() + path.mid(fdPath.size()));
    }
    return FileNames::encoded(path);
}
