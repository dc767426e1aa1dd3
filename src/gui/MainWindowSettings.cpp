// The settings file: read when the window is made, written when it closes.

#include "AppInfo.h"
#include "Application.h"
#include "FileUtils.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "Settings.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace
{
// The first start's destination: the documents folder, with a trailing separator as the user would
// type it. It is not made here: a run into it asks first.
QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return path.isEmpty() ? QString() : withTrailingSlash(path);
}

// Builds the settings folder when missing; false when it still does not exist. A level the system
// refuses to make is shown in the program's error box, and the window goes on with what it has: at
// close the error must not leave the close handler half done.
bool ensureFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (!QFileInfo(folder).isDir()) {
        try {
            createFolderPath(folder);
        } catch (const FolderCreationError& e) {
            Application::showUncaughtError(e.path() + QStringLiteral(": ") + e.systemText());
            return false;
        }
    }
    return QFileInfo(folder).isDir();
}

ConversionOptions optionsOf(const AppSettings& s)
{
    ConversionOptions o;
    o.format = s.format;
    o.dpi = s.dpi;
    o.quality = s.quality;
    o.antialias = s.antialias;
    o.grayscale = s.grayscale;
    o.transparentBackground = s.transparentBackground;
    o.sizeInPixels = s.sizeInPixels;
    o.widthPx = s.widthPx;
    o.heightPx = s.heightPx;
    o.namePattern = s.namePattern;
    o.monochrome = s.monochrome;
    o.tiffCompression = s.tiffCompression;
    o.multipage = s.multipage;
    o.pageTimeoutSeconds = s.pageTimeoutSeconds;
    o.jobs = s.renderJobs;
    o.pageBox = s.pageBox;
    o.annotations = s.annotations;
    o.renderer = s.renderer;
    return o;
}
} // namespace

void MainWindow::loadSettings()
{
    const QString folder = SettingsStore::defaultFolder();
    DestinationPanel* destination = ui->destinationPanel;
    // Without a settings file the window starts from the defaults.
    AppSettings s;
    if (ensureFolder(folder)) {
        const QString file = SettingsStore::settingsFile(folder);
        // Earlier versions kept the file in a folder named after the program's title; it moves here once.
        SettingsStore::moveLegacyFile(
            SettingsStore::legacyFile(m_programInfo ? m_programInfo->appName : AppInfo::title()), file);
        s = SettingsStore(file).load();
    }
    destination->setRecentFolders(s.recentFolders);
    m_lastDestination = s.lastDestination.isEmpty() ? documentsFolder() : s.lastDestination;
    destination->setFolder(m_lastDestination);
    destination->setBrowseFallback(m_lastDestination);
    destination->setSameFolder(s.sameFolder);
    m_lastAddFolder = s.lastAddFolder;
    m_showCompletion = s.showCompletion;
    ui->actionShowCompletion->setChecked(m_showCompletion);
    ui->outputOptionsPanel->setOptions(optionsOf(s));
    m_addFolderSubfolders = s.addSubfolders;
    m_startLanguage = s.language;
    m_silverSkin = s.silverSkin;
    if (!s.windowGeometry.isEmpty())
        restoreGeometry(s.windowGeometry);
}

void MainWindow::applyStartLanguage()
{
    LanguageManager& manager = LanguageManager::instance();
    QString code = m_startLanguage;
    if (code.isEmpty()) {
        QStringList codes;
        for (const LanguageManager::Language& language : manager.availableLanguages())
            codes << language.code;
        code = LanguageManager::codeForLocale(QLocale::system(), codes);
    }
    // A saved language whose file has gone gives English.
    if (!manager.setLanguage(code))
        manager.setLanguage(QStringLiteral("en"));
}

void MainWindow::saveSettings()
{
    const QString folder = SettingsStore::defaultFolder();
    if (!ensureFolder(folder))
        return;
    const QString file = SettingsStore::settingsFile(folder);
    // A name pattern being typed that cannot name images keeps the one last saved.
    const AppSettings saved = SettingsStore(file).load();
    const ConversionOptions o = ui->outputOptionsPanel->options();
    AppSettings s;
    s.recentFolders = ui->destinationPanel->recentFolders();
    s.lastDestination = m_lastDestination;
    s.lastAddFolder = m_lastAddFolder;
    s.showCompletion = m_showCompletion;
    s.format = o.format;
    s.dpi = o.dpi;
    s.quality = o.quality;
    s.antialias = o.antialias;
    s.grayscale = o.grayscale;
    // The choice is kept while it does not apply (gray or JPG), for when it does again.
    s.transparentBackground = ui->outputOptionsPanel->transparencyChosen();
    s.monochrome = o.monochrome;
    s.tiffCompression = o.tiffCompression;
    s.multipage = o.multipage;
    s.sizeInPixels = o.sizeInPixels;
    s.widthPx = o.widthPx;
    s.heightPx = o.heightPx;
    s.namePattern = NamePattern::check(o.namePattern) == NamePattern::Error::None ? o.namePattern : saved.namePattern;
    s.pageTimeoutSeconds = o.pageTimeoutSeconds;
    s.pageBox = o.pageBox;
    s.annotations = o.annotations;
    s.renderer = o.renderer;
    s.sameFolder = ui->destinationPanel->sameFolder();
    s.addSubfolders = m_addFolderSubfolders;
    s.language = LanguageManager::instance().languageCode();
    s.silverSkin = m_silverSkin;
    s.windowGeometry = saveGeometry();
    s.renderJobs = o.jobs;
    SettingsStore(file).save(s);
}
