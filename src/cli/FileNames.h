#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QList>

// File names as the command line gives them: any bytes but NUL and '/' make a Linux name, while Qt
// turns bytes that are not UTF-8 into U+FFFD, even with QFile::decodeName, and then finds no such
// file. Arguments are therefore decoded here without loss: UTF-8 as usual, and each byte outside it
// as one of the lone surrogates U+DC80..U+DCFF, which no UTF-8 text decodes to.
namespace FileNames
{
// Every argument of the command line, decoded without loss.
QStringList decodedArguments(int argc, char* argv[]);
// The bytes an argument came from.
QByteArray encoded(const QString& argument);
// Whether an argument holds bytes outside UTF-8: Qt cannot reach such a name by itself.
bool hasRawBytes(const QString& argument);
// The absolute form of a path argument, '.' and '..' resolved as text, as QFileInfo does.
QString absolutePath(const QString& argument);
// Whether the path names an existing regular file or folder, found by its bytes.
bool isFile(const QString& path);
bool isDir(const QString& path);
// One line of text for a name: a backslash as "\\", newline, tab and carriage return as "\n", "\t"
// and "\r", the other control characters as "\xHH"; every other byte as it is.
QByteArray escapedLine(const QByteArray& name);
} // namespace FileNames

// Stand-ins that Qt, poppler and the interpreter can reach for names with raw bytes: the name opened
// once (O_PATH) and reached again through /proc/self/fd/N, for as long as this object lives. The
// descriptors are inherited by the render helpers, whose /proc/self/fd/N is then the same file. A raw
// byte of a file name shows in the images' names as the Latin-1 letter of that byte (0xE9 "é"), or
// U+FFFD below 0xA0, so the images of "caf\xe9.pdf" are named "café_1.png".
class NameStandIns
{
public:
    NameStandIns();
    ~NameStandIns();
    NameStandIns(const NameStandIns&) = delete;
    NameStandIns& operator=(const NameStandIns&) = delete;

    // A path Qt can open for `path` (absolute): `path` itself when it is plain UTF-8, else a
    // stand-in for it. A null text when the name cannot be opened.
    QString reachable(const QString& path);
    // A file path whose folder Qt can write into and whose name is the stand-in's name: what output
    // images of `path` are named after when they go beside it. Null when the folder cannot be opened.
    QString namingPath(const QString& path);
    // The bytes of the name a path made of stand-ins leads to (an image written through one).
    QByteArray originalBytes(const QString& path) const;

private:
    QString standInFor(const QString& target);

    QHash<QString, QString> m_standIns; // target -> /proc/self/fd/N
    QList<int> m_descriptors;
};
