// The destination folder controls and the settings file.

#include "AppInfo.h"
#include "Application.h"
#include "FileUtils.h"
#include "FolderPickerDialog.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "Settings.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>

namespace
{
const QStringList kFormats = {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                              QStringLiteral("tif")};

// Replaces the items of the recent-folders box without touching the destination text.
void setRecentFolders(QComboBox* box, const QStringList& folders)
{
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(folders);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Puts a folder into the destination box with its start in view: a long path would show only its end.
void showDestination(QComboBox* box, const QString& folder)
{
    box->setEditText(folder);
    if (QLineEdit* edit = box->lineEdit())
        edit->setCursorPosition(0);
}

QStringList recentFolders(const QComboBox* box)
{
    QStringList folders;
    for (int i = 0; i < box->count(); ++i)
        folders << box->itemText(i);
    return folders;
}

// The first start's destination: the documents folder, with a trailing separator as the user
// would type it.
QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return withTrailingSlash(path);
}

bool endsInSeparator(const QString& text)
{
    return !text.isEmpty() && isPathSeparator(text.back());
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
} // namespace

QString MainWindow::settingsFolder() const
{
    return SettingsStore::defaultFolder();
}

void MainWindow::loadSettings()
{
    // Typed folders join the list only through a conversion.
    ui->destinationCombo->setInsertPolicy(QComboBox::NoInsert);

    const QString folder = settingsFolder();
    if (!ensureFolder(folder))
        return;
    const QString file = SettingsStore::settingsFile(folder);
    // Earlier versions kept the file in a folder named after the program's title; it moves here once.
    SettingsStore::moveLegacyFile(
        SettingsStore::legacyFile(m_programInfo ? m_programInfo->appName : AppInfo::title()), file);
    const AppSettings s = SettingsStore(file).load();
    setRecentFolders(ui->destinationCombo, s.recentFolders);
    m_lastDestination = s.lastDestination;
    m_lastAddFolder = s.lastAddFolder;
    m_showCompletion = s.showCompletion;

    showDestination(ui->destinationCombo, m_lastDestination);
    if (m_lastDestination.isEmpty()) {
        showDestination(ui->destinationCombo, documentsFolder());
        m_lastDestination = ui->destinationCombo->currentText();
    }
    ui->actionShowCompletion->setChecked(m_showCompletion);

    ui->formatCombo->setCurrentIndex(qMax(0, static_cast<int>(kFormats.indexOf(s.format))));
    ui->resolutionEdit->setText(QString::number(s.dpi));
    ui->qualitySpinBox->setValue(s.quality);
    ui->smoothCheckBox->setChecked(s.antialias);
    ui->grayCheckBox->setChecked(s.grayscale);
    ui->transparentCheckBox->setChecked(s.transparentBackground);
    ui->monoCheckBox->setChecked(s.monochrome);
    ui->tiffCompressionCombo->setCurrentIndex(qMax(0, ui->tiffCompressionCombo->findData(s.tiffCompression)));
    ui->multipageCheckBox->setChecked(s.multipage);
    (s.sizeInPixels ? ui->sizeRadio : ui->resolutionRadio)->setChecked(true);
    ui->widthSpinBox->setValue(s.widthPx);
    ui->heightSpinBox->setValue(s.heightPx);
    ui->namePatternEdit->setText(s.namePattern);
    ui->sameFolderCheckBox->setChecked(s.sameFolder);
    sameFolderToggled();
    m_addFolderSubfolders = s.addSubfolders;
    m_startLanguage = s.language;
    m_renderJobs = s.renderJobs;
    m_pageTimeoutSeconds = s.pageTimeoutSeconds;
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
    const QString folder = settingsFolder();
    if (!ensureFolder(folder))
        return;
    AppSettings s;
    s.recentFolders = recentFolders(ui->destinationCombo);
    s.lastDestination = m_lastDestination;
    s.lastAddFolder = m_lastAddFolder;
    s.showCompletion = m_showCompletion;
    s.format = formatExtension();
    // A value being typed that is out of range keeps the one last saved.
    const AppSettings saved = SettingsStore(SettingsStore::settingsFile(folder)).load();
    s.dpi = ui->resolutionEdit->hasAcceptableInput() ? ui->resolutionEdit->text().toInt() : saved.dpi;
    s.quality = ui->qualitySpinBox->value();
    s.antialias = ui->smoothCheckBox->isChecked();
    s.grayscale = ui->grayCheckBox->isChecked();
    s.transparentBackground = ui->transparentCheckBox->isChecked();
    s.monochrome = ui->monoCheckBox->isChecked();
    s.tiffCompression = ui->tiffCompressionCombo->currentData().toString();
    s.multipage = ui->multipageCheckBox->isChecked();
    s.sizeInPixels = ui->sizeRadio->isChecked();
    s.widthPx = ui->widthSpinBox->value();
    s.heightPx = ui->heightSpinBox->value();
    s.namePattern = NamePattern::check(ui->namePatternEdit->text()) == NamePattern::Error::None
                        ? ui->namePatternEdit->text()
                        : saved.namePattern;
    s.sameFolder = ui->sameFolderCheckBox->isChecked();
    s.addSubfolders = m_addFolderSubfolders;
    s.language = LanguageManager::instance().languageCode();
    s.windowGeometry = saveGeometry();
    s.renderJobs = m_renderJobs;
    s.pageTimeoutSeconds = m_pageTimeoutSeconds;
    SettingsStore(SettingsStore::settingsFile(folder)).save(s);
}

void MainWindow::addRecentDestination()
{
    if (ui->sameFolderCheckBox->isChecked())
        return;
    QStringList folders = recentFolders(ui->destinationCombo);
    RecentFolders::addMostRecent(folders, ui->destinationCombo->currentText());
    setRecentFolders(ui->destinationCombo, folders);
}

void MainWindow::filterDestinationKey(QChar& key)
{
    if (isPathSeparator(key) && endsInSeparator(ui->destinationCombo->currentText()))
        key = QChar();
}

void MainWindow::browseDestination()
{
    const QString typed = destinationFolder();
    QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : m_lastDestination;
    start.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Stripping the separators of the root would leave no folder at all.
    start = start.startsWith(QLatin1Char('/')) && withoutTrailingSlashes(start).isEmpty()
                ? QStringLiteral("/")
                : withoutTrailingSlashes(start);
    bool traverse = false; // the box is not shown (option 14)
    if (pickFolder(start, traverse, ShowNewFolderButton | ShowOkButton | ShowCancelButton,
                   tr("Select the destination folder"), this))
        showDestination(ui->destinationCombo, start);
}

void MainWindow::openDestination()
{
    const QString folder = destinationFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        if (!openUrl(QUrl::fromLocalFile(folder).toString()))
            showFolderNotOpened(folder);
    } else
        showMessage(tr("The destination folder does not exist."), MessageType::Error, QMessageBox::Ok);
}

void MainWindow::sameFolderToggled()
{
    setDestinationEnabled(!ui->sameFolderCheckBox->isChecked());
}

void MainWindow::setDestinationEnabled(bool able)
{
    ui->destinationLabel->setEnabled(able);
    ui->destinationCombo->setEnabled(able);
    ui->browseButton->setEnabled(able);
    ui->openDestinationButton->setEnabled(able);
}
