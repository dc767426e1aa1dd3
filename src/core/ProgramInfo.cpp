#include "ProgramInfo.h"

#include "FileUtils.h"

#include <QFile>

bool ProgramInfo::operator==(const ProgramInfo& o) const
{
    return appName == o.appName && appVerName == o.appVerName && versionInfo == o.versionInfo &&
           VersionBuild == o.VersionBuild && appCopyright == o.appCopyright &&
           appPublisher == o.appPublisher && appHelpURL == o.appHelpURL &&
           appPublisherURL == o.appPublisherURL && appSupportURL == o.appSupportURL &&
           appUpdatesURL == o.appUpdatesURL && supportMail == o.supportMail && feedbackURL == o.feedbackURL &&
           FAQUR == o.FAQUR && downloadFAQUR == o.downloadFAQUR;
}

void parseProgramData(const QStringList& lines, ProgramInfo& info)
{
    const struct
    {
        const char* key;
        QString ProgramInfo::*field;
    } keys[] = {
        {"AppName", &ProgramInfo::appName},
        {"AppVerName", &ProgramInfo::appVerName},
        {"VersionInfo", &ProgramInfo::versionInfo},
        {"VersionBuild", &ProgramInfo::VersionBuild},
        {"AppCopyright", &ProgramInfo::appCopyright},
        {"AppPublisher", &ProgramInfo::appPublisher},
        {"AppHelpURL", &ProgramInfo::appHelpURL},
        {"AppPublisherURL", &ProgramInfo::appPublisherURL},
        {"AppSupportURL", &ProgramInfo::appSupportURL},
        {"AppUpdatesURL", &ProgramInfo::appUpdatesURL},
        {"SupportMail", &ProgramInfo::supportMail},
        {"AppFeedbackURL", &ProgramInfo::feedbackURL},
        {"AppFAQUR", &ProgramInfo::FAQUR},
        {"AppDownloadFAQUR", &ProgramInfo::downloadFAQUR},
    };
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
}

bool readProgramDataLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The line end of the last line leaves an empty entry, which matches no key.
    return true;
}
