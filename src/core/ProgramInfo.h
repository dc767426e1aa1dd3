#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program data read from data/const.dat beside the executable: name, version texts and web
// addresses. Every field is empty until the file sets it.
//
// The file is read with a parser of its own rather than QSettings: its values are taken verbatim
// (quotes, backslashes and blanks kept), keys match letter for letter, and a key counts in any section.
struct ProgramInfo
{
    QString appName;         // AppName
    QString appVerName;      // AppVerName
    QString versionInfo;     // VersionInfo
    QString versionBuild;    // VersionBuild
    QString appCopyright;    // AppCopyright
    QString appPublisher;    // AppPublisher
    QString appHelpURL;      // AppHelpURL
    QString appPublisherURL; // AppPublisherURL
    QString appSupportURL;   // AppSupportURL
    QString appUpdatesURL;   // AppUpdatesURL
    QString supportMail;     // SupportMail
    QString feedbackURL;     // AppFeedbackURL
    QString faqUrl;          // AppFAQUR
    QString downloadFaqUrl;  // AppDownloadFAQUR

    // Stores each "key=value" line into the field of that key. The line "[Settings]" is skipped; keys
    // match letter for letter with nothing trimmed; unknown keys and other lines are ignored; a key
    // given twice takes its last value.
    static ProgramInfo fromLines(const QStringList& lines);
    // The data file at path (UTF-8, lines ended by LF or CR LF); nothing when it is not a readable file.
    static std::optional<ProgramInfo> fromFile(const QString& path);
};
