#pragma once

// Path, file and text helpers shared by the whole program. Stateless free functions.
//
// Separators: wherever a separator is tested, both '\\' and '/' count; the separator these functions
// add is '/'.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

// Result of checkFolderWritable; callers compare against the numbers, so the values are fixed.
enum FolderAccess : int {
    FolderEmpty = 0,       // the folder text is empty after trimming
    FolderWritable = 1,    // a probe file could be created (and was deleted again)
    FolderNotWritable = 2, // the folder exists but the probe file cannot be created
    FolderMissing = 3,     // no folder of that name exists (a file of that name counts as missing)
};

// A folder level that the system refuses to create. what() holds the folder and the system's error text.
class FolderCreationError : public std::runtime_error
{
public:
    FolderCreationError(int errorCode, const QString& path, const QString& systemText);

    int errorCode() const noexcept { return m_errorCode; }     // errno of the failed call
    const QString& path() const noexcept { return m_path; }    // the level that could not be made
    const QString& systemText() const noexcept { return m_systemText; }

private:
    int m_errorCode;
    QString m_path;
    QString m_systemText;
};

// True for '/' only: a backslash belongs to the name it is in.
bool isPathSeparator(QChar c);

// S followed by one separator unless it already ends in one; empty stays empty.
QString withTrailingSlash(const QString& S);
// S without any trailing separator ("/" gives the empty text).
QString withoutTrailingSlashes(const QString& S);
// The name between the last separator and the last dot of P; empty when P holds no dot.
QString baseNameOf(const QString& P);

// Whether a file can be created in the folder named by text (trimmed of characters up to U+0020 first).
FolderAccess checkFolderWritable(const QString& text);
// Creates every missing level of P. True when the whole path exists afterwards.
// Throws FolderCreationError when the system refuses to create a level; the levels made before stay.
bool createFolderPath(const QString& P);

// Text before the first '=' (all of L when there is none). Nothing is trimmed.
QString pairName(const QString& L);
// Text after the first '=' (empty when there is none). Nothing is trimmed.
QString pairValue(const QString& L);

// Folder of the running executable, with a trailing separator.
QString executableFolder();
// Folder of the program's data (Langs/, data/, skin/), with a trailing separator: the executable's
// own in the build tree (or wherever data/const.dat lies beside it), else the installed data folder
// (<prefix>/share/orvane, found from the executable's folder, so the prefix can move). Resolved on
// the first call, which the programs make on their main thread at start-up.
QString programDataFolder();

// Whether any directory entry of that name exists, a symbolic link whose target is gone included.
bool entryExists(const QString& path);

// Size of the file P in bytes, 0 when it is not found.
std::int64_t fileSize(const QString& P);

// The text up to its first NUL as UTF-8 bytes: how names and passwords reach poppler and the interpreter.
QByteArray utf8UpToNul(const QString& text);
// The folder part of a path: everything before its last separator, not counting a trailing one.
QString folderOf(const QString& path);
