#include "Settings.h"

#include "AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <utility>

namespace
{
const QString kFolderSection = QStringLiteral("Folder");
const QString kLastConvertFolder = QStringLiteral("LastConvertFolder");
const QString kLastSelFolder = QStringLiteral("LastSelFolder");
const QString kIsAlwaysShow = QStringLiteral("FIsAlwaysShow");
// Keys Folder0 .. Folder8 are read.
constexpr int kFolderKeyCount = 9;

// Each value lives in a section of its own name: [Key] Key=value.
QString singleKey(const QString& name)
{
    return name + QLatin1Char('/') + name;
}

QString folderKey(int index)
{
    return kFolderSection + QLatin1Char('/') + kFolderSection + QString::number(index);
}

// QSettings turns an unquoted comma (written by another tool) into a list and trims the parts; a folder
// name may hold commas, so join it back in its usual form. Our own writes quote such values.
QString readText(const QSettings& ini, const QString& key)
{
    const QVariant v = ini.value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}
} // namespace

void RecentFolders::add(QStringList& items, const QString& text)
{
    if (text.isEmpty())
        return;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            items.move(i, 0);
            return;
        }
    }
    items.prepend(text);
}

void RecentFolders::addMostRecent(QStringList& items, const QString& text)
{
    add(items, text);
    if (items.size() > MaxCount)
        items.removeAt(MaxCount);
}

QString SettingsStore::defaultFolder()
{
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configRoot.isEmpty())
        return {}; // never fall back to a folder relative to wherever the program was started
    return configRoot + QLatin1Char('/') + AppInfo::shortName();
}

QString SettingsStore::settingsFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("config.ini"));
}

QString SettingsStore::legacyFile(const QString& programName)
{
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configRoot.isEmpty())
        return {};
    // An empty program name put "config" straight into the configuration folder.
    const QString programFolder =
        programName.isEmpty() ? configRoot : configRoot + QLatin1Char('/') + programName;
    return programFolder + QStringLiteral("/config/config.ini");
}

bool SettingsStore::moveLegacyFile(const QString& legacyPath, const QString& newPath)
{
    const QFileInfo legacy(legacyPath);
    if (legacyPath.isEmpty() || !legacy.isFile() || QFileInfo::exists(newPath))
        return false;
    QFile file(legacyPath);
    if (!file.open(QIODevice::ReadOnly))
        return false; // unreadable: left for the user, the program starts from defaults
    file.close();
    if (!QDir().mkpath(QFileInfo(newPath).path()) || !file.rename(newPath))
        return false;
    // Only folders the move left empty go: "config", then the one named after the program.
    const QString configFolder = legacy.path();
    const QString programFolder = QFileInfo(configFolder).path();
    if (QDir().rmdir(configFolder) &&
        programFolder != QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        QDir().rmdir(programFolder);
    return true;
}

SettingsStore::SettingsStore(QString iniPath) : m_iniPath(std::move(iniPath))
{
}

AppSettings SettingsStore::load() const
{
    AppSettings s;
    const QSettings ini(m_iniPath, QSettings::IniFormat);
    // Oldest first, so that Folder0 ends at the top and a duplicate keeps the spelling read first.
    for (int n = kFolderKeyCount - 1; n >= 0; --n)
        RecentFolders::add(s.recentFolders, readText(ini, folderKey(n)));
    s.lastDestination = readText(ini, singleKey(kLastConvertFolder));
    s.lastAddFolder = readText(ini, singleKey(kLastSelFolder));
    bool isInt = false;
    const int show = readText(ini, singleKey(kIsAlwaysShow)).trimmed().toInt(&isInt);
    s.showCompletion = !isInt || show != 0;
    return s;
}

bool SettingsStore::save(const AppSettings& settings) const
{
    QSettings ini(m_iniPath, QSettings::IniFormat);
    for (int i = 0; i < settings.recentFolders.size(); ++i)
        ini.setValue(folderKey(i), settings.recentFolders.at(i));
    ini.setValue(singleKey(kLastConvertFolder), settings.lastDestination);
    ini.setValue(singleKey(kLastSelFolder), settings.lastAddFolder);
    ini.setValue(singleKey(kIsAlwaysShow),
                 settings.showCompletion ? QStringLiteral("1") : QStringLiteral("0"));
    ini.sync();
    // A malformed file keeps its FormatError from reading, yet is rewritten cleanly.
    return ini.status() != QSettings::AccessError;
}
