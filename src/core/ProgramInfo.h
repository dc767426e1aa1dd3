#pragma once

#include <QString>
#include <QStringList>

// The program data read from data/const.dat beside the executable: name, version texts and web
// addresses. Every field is empty until the file sets it.
struct ProgramInfo
{
    QString appName;         // AppName
    QString appVerName;      // AppVerName
    QString versionInfo;     // VersionInfo
    QString VersionBuild;    // VersionBuild
    QString appCopyright;    // AppCopyright
    QString appPublisher;    // AppPublisher
    QString appHelpURL;      // AppHelpURL
    QString appPublisherURL; // AppPublisherURL
    QString appSupportURL;   // AppSupportURL
    QString appUpdatesURL;   // AppUpdatesURL
    QString supportMail;     // SupportMail
    QString feedbackURL;     // AppFeedbackURL
    QString FAQUR;           // AppFAQUR
    QString downloadFAQUR;   // AppDownloadFAQUR

    bool operator==(const ProgramInfo& other) const;
};

// Stores each "key=value" line into the field of that key. The line "[Settings]" is skipped; keys
// match letter for letter with nothing trimmed; unknown keys and other lines are ignored; a key given
// twice takes its last value.
void parseProgramData(const QStringList& lines, ProgramInfo& info);

// The lines of a data file (UTF-8, lines ended by LF or CR LF). False when it cannot be read.
bool readProgramDataLines(const QString& path, QStringList& lines);
