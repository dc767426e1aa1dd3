/*
 * Turns the lines of the program's data file into a ProgramInfo. fromFile reads the file and
 * splits it into lines, then hands those lines to fromLines. fromLines matches each line's name
 * against a fixed table of keys and fields.
 */
#include "ProgramInfo.h"

#include "FileUtils.h"

#include <QFile>
#include <QFileInfo>

ProgramInfo ProgramInfo::fromLines(const QStringList& lines)
{
    // Each entry pairs a key with a pointer to the field it fills, so one loop serves every key.
    // Adding a key means a field in the struct and a row here.
    const struct
    {
        const char* key;
        QString ProgramInfo::*field;
    } keys[] = {
        {"AppName", &ProgramInfo::appName},
        {"AppVerName", &ProgramInfo::appVerName},
        {"VersionInfo", &ProgramInfo::versionInfo},
        {"VersionBuild", &ProgramInfo::versionBuild},
        {"AppCopyright", &ProgramInfo::appCopyright},
        {"AppPublisher", &ProgramInfo::appPublisher},
        {"AppHelpURL", &ProgramInfo::appHelpURL},
        {"AppPublisherURL", &ProgramInfo::appPublisherURL},
        {"AppSupportURL", &ProgramInfo::appSupportURL},
        {"AppUpdatesURL", &ProgramInfo::appUpdatesURL},
        {"SupportMail", &ProgramInfo::supportMail},
        {"AppFeedbackURL", &ProgramInfo::feedbackURL},
        {"AppFAQUR", &ProgramInfo::faqUrl},
        {"AppDownloadFAQUR", &ProgramInfo::downloadFaqUrl},
    };
    ProgramInfo info;
    for (const QString& line : lines) {
        if (line == QLatin1String("[Settings]"))
            continue;
        const QString name = pairName(line);
        for (const auto& k : keys) {
            if (name == QLatin1String(k.key)) {
                info.*(k.field) = pairValue(line);
                break;
            }
        }
    }
    return info;
}

std::optional<ProgramInfo> ProgramInfo::fromFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Splitting on LF and then chopping one trailing CR accepts both line ends. A CR elsewhere in
    // a line stays part of it.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The line end of the last line leaves an empty entry, which matches no key.
    return fromLines(lines);
}
