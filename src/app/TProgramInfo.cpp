/*
 * Fills a TProgramInfo from a text file of name/value lines under a "[Settings]" heading, and
 * compares two such records. ReadProgramDataLines loads the file and splits it into lines.
 * ParseProgramData then matches each line's name against a key table of member pointers and stores
 * its value in that field.
 */
#include "app/TProgramInfo.h"

#include "support/UnitUtility.h"

#include <QFile>

// Compares the fourteen string fields one by one; any single difference makes the records unequal.
bool TProgramInfo::operator==(const TProgramInfo& o) const
{
    return appName == o.appName && appVerName == o.appVerName && versionInfo == o.versionInfo &&
           VersionBuild == o.VersionBuild && appCopyright == o.appCopyright &&
           appPublisher == o.appPublisher && appHelpURL == o.appHelpURL &&
           appPublisherURL == o.appPublisherURL && appSupportURL == o.appSupportURL &&
           appUpdatesURL == o.appUpdatesURL && supportMail == o.supportMail && feedbackURL == o.feedbackURL &&
           FAQUR == o.FAQUR && downloadFAQUR == o.downloadFAQUR;
}

void ParseProgramData(const QStringList& lines, TProgramInfo& info)
{
    // Maps each key in the file to a pointer to the member it fills, so one loop handles every
    // field.
    const struct
    {
        const char* key;
        QString TProgramInfo::*field;
    } keys[] = {
        {"AppName", &TProgramInfo::appName},
        {"AppVerName", &TProgramInfo::appVerName},
        {"VersionInfo", &TProgramInfo::versionInfo},
        {"VersionBuild", &TProgramInfo::VersionBuild},
        {"AppCopyright", &TProgramInfo::appCopyright},
        {"AppPublisher", &TProgramInfo::appPublisher},
        {"AppHelpURL", &TProgramInfo::appHelpURL},
        {"AppPublisherURL", &TProgramInfo::appPublisherURL},
        {"AppSupportURL", &TProgramInfo::appSupportURL},
        {"AppUpdatesURL", &TProgramInfo::appUpdatesURL},
        {"SupportMail", &TProgramInfo::supportMail},
        {"AppFeedbackURL", &TProgramInfo::feedbackURL},
        {"AppFAQUR", &TProgramInfo::FAQUR},
        {"AppDownloadFAQUR", &TProgramInfo::downloadFAQUR},
    };
    // Unknown names are skipped, and fields with no line keep their previous values. If a key
    // appears twice, the later line wins.
    for (const QString& line : lines) {
        if (line == QLatin1String("[Settings]"))
            continue;
        const QString name = PairName(line);
        for (const auto& k : keys) {
            if (name == QLatin1String(k.key)) {
                info.*(k.field) = PairValue(line);
                break;
            }
        }
    }
}

bool ReadProgramDataLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    // Splitting only at '\n' and chopping a trailing '\r' makes files with CRLF line ends read the
    // same as LF ones.
    lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The line end of the last line leaves an empty entry, which matches no key.
    return true;
}
