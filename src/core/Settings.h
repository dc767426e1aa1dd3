#pragma once

#include <QString>
#include <QStringList>

// The values that config.ini carries from one run to the next.
struct AppSettings
{
    QStringList recentFolders;  // recent destinations, most recent first
    QString lastDestination;    // destination of the last conversion started
    QString lastAddFolder;      // folder last chosen with Add Folder
    bool showCompletion = true; // show the completion dialog after a run
};

// The recent-destinations list: no two entries alike without regard to case, most recent first.
namespace RecentFolders
{
// Length the list is cut back to after an addition by a conversion.
constexpr int MaxCount = 8;

// The list's own add: an empty text is ignored; a text already present (ignoring case) moves to the top
// as it was written there; any other text goes in at the top.
void add(QStringList& items, const QString& text);
// A conversion's addition: Add, then, when the list holds more than MaxCount entries, the entry at
// position MaxCount is dropped (once, so a list of nine read from the file stays at nine).
void addMostRecent(QStringList& items, const QString& text);
} // namespace RecentFolders

// Reads and writes config.ini (INI format through QSettings). The file is named by the caller, so tests
// use a file of their own.
class SettingsStore
{
public:
    // The folder of config.ini: the program's short name in the XDG configuration folder
    // (~/.config/orvane). Empty when there is no configuration folder.
    static QString defaultFolder();
    // config.ini in folder.
    static QString settingsFile(const QString& folder);
    // Where earlier versions kept config.ini: <configuration folder>/<program name>/config/config.ini.
    static QString legacyFile(const QString& programName);
    // Moves a readable file at legacyPath to newPath, which must not exist yet, and removes the folders
    // the old place leaves empty. False when nothing was moved; a file that cannot be moved stays where
    // it is.
    static bool moveLegacyFile(const QString& legacyPath, const QString& newPath);

    explicit SettingsStore(QString iniPath);

    // Every value checked on read; anything missing, unreadable or malformed gives its default.
    AppSettings load() const;
    // Writes Folder0 .. folder(n-1) for the n folders and the three single values; Folder keys beyond n
    // are left as they are. False when the file could not be written.
    bool save(const AppSettings& settings) const;

private:
    QString m_iniPath;
};
