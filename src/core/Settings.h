#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The values that config.ini carries from one run to the next.
struct AppSettings
{
    QStringList Folders;       // recent destinations, most recent first
    QString lastDestination; // destination of the last conversion started
    QString lastAddFolder;     // folder last chosen with Add Folder
    bool showCompletion = true;  // show the completion dialog after a run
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
    // Keys Folder0 .. Folder8 are read.
    static constexpr int FolderKeyCount = 9;

    // Stands in for the program name when there is no program data.
    static QString fallbackAppName();
    // The settings folder: the configuration folder, then appName (fallbackAppName() when there is
    // none), then "config"; one separator between the parts, none at the end. Empty when there is no
    // configuration folder.
    static QString settingsFolder(const std::optional<QString>& appName);
    // config.ini in folder.
    static QString settingsFile(const QString& folder);

    explicit SettingsStore(QString iniPath);

    const QString& fileName() const
    {
        return FIniPath;
    }

    // Every value checked on read; anything missing, unreadable or malformed gives its default.
    AppSettings load() const;
    // Writes Folder0 .. folder(n-1) for the n folders and the three single values; Folder keys beyond n
    // are left as they are. False when the file could not be written.
    bool save(const AppSettings& settings) const;

private:
    QString FIniPath;
};
