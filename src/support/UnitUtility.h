#pragma once

// Path, file and text helpers shared by the whole program. Stateless free functions.
//
// Separators: wherever a separator is tested, both '\\' and '/' count; the separator these functions
// add is '/'.

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

// Result of CheckFolderWritable; callers compare against the numbers, so the values are fixed.
enum FolderAccess : int {
    FolderEmpty = 0,       // the folder text is empty after trimming
    FolderWritable = 1,    // a probe file could be created (and was deleted again)
    FolderNotWritable = 2, // the folder exists but the probe file cannot be created
    FolderMissing = 3,     // no folder of that name exists (a file of that name counts as missing)
};

// Shell folder identifiers understood by GetSpecialFolder.
constexpr int CSIDL_PERSONAL = 5;     // the user's documents folder
constexpr int CSIDL_APPDATA = 26;     // the user's configuration folder
constexpr int CSIDL_MYPICTURES = 39;  // the user's pictures folder

// A folder level that the system refuses to create. what() holds the folder and the system's error text.
class EInOutError : public std::runtime_error
{
public:
    EInOutError(int errorCode, const QString& path, const QString& systemText);

    int ErrorCode() const noexcept { return FErrorCode; }     // errno of the failed call
    const QString& Path() const noexcept { return FPath; }    // the level that could not be made
    const QString& SystemText() const noexcept { return FSystemText; }

private:
    int FErrorCode;
    QString FPath;
    QString FSystemText;
};

// True for '\\' and '/'.
bool IsPathSeparator(QChar c);

// S followed by one separator unless it already ends in one; empty stays empty.
QString AddTrailingSeparator(const QString& S);
// S without any trailing separator ("/" gives the empty text).
QString RemoveTrailingSeparators(const QString& S);
// The name between the last separator and the last dot of P; empty when P holds no dot.
QString ExtractBaseName(const QString& P);

// Whether a file can be created in folder D (D is trimmed of characters up to U+0020 first).
FolderAccess CheckFolderWritable(const QString& D);
// Creates every missing level of P. True when the whole path exists afterwards.
// Throws EInOutError when the system refuses to create a level; the levels made before stay.
bool CreateFolderPath(const QString& P);

// Text before the first '=' (all of L when there is none). Nothing is trimmed.
QString PairName(const QString& L);
// Text after the first '=' (empty when there is none). Nothing is trimmed.
QString PairValue(const QString& L);

// Folder of the running executable, with a trailing separator.
QString GetExeFolder();
// The special folder Id (5, 26 or 39), created when missing, with a trailing separator; empty otherwise.
QString GetSpecialFolder(int Id);

// Size of the file P in bytes, 0 when it is not found.
std::int64_t QueryFileSize(const QString& P);
// The last n characters of S; S unchanged when n is negative or larger than its length.
QString LastChars(const QString& S, int n);
