#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>


namespace {

constexpr QChar kSeparator = u'/';

QString SystemErrorText(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

bool IsExistingFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

FolderCreationError::FolderCreationError(int errorCode, const QString& path, const QString& systemText)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, systemText).toStdString())
    , m_errorCode(errorCode)
    , m_path(path)
    , m_systemText(systemText)
{
}

bool isPathSeparator(QChar c)
{
    // A backslash is an ordinary character of a file name here.
    return c == u'/';
}

QString withTrailingSlash(const QString& S)
{
    if (S.isEmpty() || isPathSeparator(S.back()))
        return S;
    return S + kSeparator;
}

QString withoutTrailingSlashes(const QString& S)
{
    qsizetype end = S.size();
    while (end > 0 && isPathSeparator(S.at(end - 1)))
        --end;
    return S.left(end);
}

QString baseNameOf(const QString& P)
{
    const qsizetype dot = P.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    qsizetype start = dot;
    while (start > 0 && !isPathSeparator(P.at(start - 1)))
        --start;
    return P.mid(start, dot - start);
}

FolderAccess checkFolderWritable(const QString& text)
{
    // Blanks and control characters around the name are never part of it.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    const QString folder = text.mid(first, last - first);

    if (folder.isEmpty())
        return FolderEmpty;
    if (!IsExistingFolder(folder))
        return FolderMissing;

    // The probe takes a name nothing uses yet, and NewOnly makes sure it never replaces a user's entry.
    QString probeName = folder + QStringLiteral("/0.a@m0");
    while (entryExists(probeName))
        probeName += u'0';

    QFile probe(probeName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FolderNotWritable;
    probe.close();
    probe.remove();
    return FolderWritable;
}

bool createFolderPath(const QString& P)
{
    if (P.isEmpty())
        return false;
    // A relative path's first level stands for the root: it is used when present, never created.
    if (!isPathSeparator(P.at(0))) {
        const qsizetype slash = P.indexOf(kSeparator);
        if (slash < 0 || !IsExistingFolder(P.left(slash))) {
            if (slash < 0 || withoutTrailingSlashes(P.mid(slash)).isEmpty())
                return IsExistingFolder(P);
            throw FolderCreationError(ENOENT, P, SystemErrorText(ENOENT));
        }
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(P).toStdString()), error);
    if (error) {
        // The level that failed: the first one that is not a folder. One taken by a file exists.
        QString level = withoutTrailingSlashes(P);
        for (qsizetype slash = 1; (slash = P.indexOf(kSeparator, slash)) >= 0; ++slash) {
            if (!IsExistingFolder(P.left(slash)) && !isPathSeparator(P.at(slash - 1))) {
                level = P.left(slash);
                break;
            }
        }
        const int code = entryExists(level) ? EEXIST : error.value();
        throw FolderCreationError(code, level, SystemErrorText(code));
    }
    return IsExistingFolder(P);
}

QString pairName(const QString& L)
{
    const qsizetype eq = L.indexOf(u'=');
    return eq < 0 ? L : L.left(eq);
}

QString pairValue(const QString& L)
{
    const qsizetype eq = L.indexOf(u'=');
    return eq < 0 ? QString() : L.mid(eq + 1);
}

QString executableFolder()
{
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

QString programDataFolder()
{
    static const QString folder = [] {
        const QString programs = executableFolder();
        const QString installed = withTrailingSlash(QDir::cleanPath(programs + QStringLiteral(ORVANE_DATA_FROM_PROGRAMS)));
        for (const QString& candidate : {programs, installed}) {
            if (QFileInfo::exists(candidate + QStringLiteral("data/const.dat")))
                return candidate;
        }
        return programs;
    }();
    return folder;
}

std::int64_t fileSize(const QString& P)
{
    const QFileInfo info(P);
    // A folder found by name has no size of its own.
    if (P.isEmpty() || !info.exists() || info.isDir())
        return 0;
    return info.size();
}

QByteArray utf8UpToNul(const QString& text)
{
    return text.left(text.indexOf(QChar(u'\0'))).toUtf8();
}

QString folderOf(const QString& Filename)
{
    // The last character is never the separator looked for: "/docs/a/" gives "/docs".
    for (qsizetype i = Filename.size() - 2; i >= 0; --i) {
        if (isPathSeparator(Filename.at(i)))
            return Filename.left(i);
    }
    return {};
}
