#pragma once

#include "ConversionJob.h"
#include "NamePattern.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The values that config.ini carries from one run to the next.
struct AppSettings
{
    QStringList recentFolders;  // recent destinations, most recent first
    QString lastDestination;    // destination of the last conversion started
    QString lastAddFolder;      // folder last chosen with Add Folder
    bool showCompletion = true; // show the completion dialog after a run

    // Output options of the window.
    QString format = QStringLiteral("jpg"); // "jpg", "bmp", "png" or "tif"
    int dpi = 300;                          // kMinDpi..kMaxDpi
    int quality = 80;                       // kMinQuality..kMaxQuality
    bool antialias = true;                  // "Smooth text and lines"
    bool grayscale = false;
    bool transparentBackground = false; // PNG only
    bool monochrome = false;            // 1-bit images (not JPG)
    QString tiffCompression = QStringLiteral("deflate"); // "deflate", "lzw", "packbits" or "none"
    bool multipage = false;             // TIFF: one file per PDF
    bool sizeInPixels = false;          // output size by "Size" rather than "Resolution"
    int widthPx = 0;                    // 0: not bounded
    int heightPx = 0;
    QString namePattern = NamePattern::kDefault;
    PageBox pageBox = PageBox::Crop;                     // the area of each page the image shows
    AnnotationMode annotations = AnnotationMode::Screen; // which annotations are drawn
    RendererChoice renderer = RendererChoice::Auto;      // which renderer draws the pages
    bool sameFolder = false;    // "Save in same folder"
    bool addSubfolders = false; // "Include sub-directory" of Add Folder
    // Language code; empty until one was chosen or saved (the first start follows the system).
    QString language;
    bool silverSkin = false;   // the silver style sheet instead of the desktop's look
    QByteArray windowGeometry; // QWidget::saveGeometry(); empty: the designed size

    // In the file only: render helpers at once (0: one per core) and a page's time limit (0: none).
    int renderJobs = 0;
    int pageTimeoutSeconds = 0;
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
    // Writes Folder0 .. folder(n-1) for the n folders and every single value; Folder keys beyond n
    // are left as they are. False when the file could not be written.
    bool save(const AppSettings& settings) const;

private:
    QString m_iniPath;
};
