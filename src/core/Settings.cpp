#include "Settings.h"

#include "FileUtils.h"

#include <QSettings>
#include <QVariant>
#include <utility>

namespace
{
const QString kFolderSection = QStringLiteral("Folder");
const QString kLastConvertFolder = QStringLiteral("LastConvertFolder");
const QString kLastSelFolder = QStringLiteral("LastSelFolder");
const QString kIsAlwaysShow = QStringLiteral("FIsAlwaysShow");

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

QString SettingsStore::fallbackAppName()
{
    return QStringLiteral("Orvane VUV ar UVU Duriravuv");
}

QString SettingsStore::settingsFolder(const std::optional<QString>& appName)
{
    const QString configRoot = standardFolder(CSIDL_APPDATA);
    if (configRoot.isEmpty())
        return {}; // never fall back to a folder relative to wherever the program was started
    // An empty program name puts "config" straight into the configuration folder.
    return withTrailingSlash(configRoot + appName.value_or(fallbackAppName())) + QStringLiteral("config");
}

QString SettingsStore::settingsFile(const QString& folder)
{
    return withTrailingSlash(folder) + QStringLiteral("config.ini");
}

SettingsStore::SettingsStore(QString iniPath) : FIniPath(std::move(iniPath))
{
}

AppSettings SettingsStore::load() const
{
    AppSettings s;
    const QSettings ini(FIniPath, QSettings::IniFormat);
    // Oldest first, so that Folder0 ends at the top and a duplicate keeps the spelling read first.
    for (int n = FolderKeyCount - 1; n >= 0; --n)
        RecentFolders::add(s.Folders, readText(ini, folderKey(n)));
    s.lastDestination = readText(ini, singleKey(kLastConvertFolder));
    s.lastAddFolder = readText(ini, singleKey(kLastSelFolder));
    bool isInt = false;
    const int show = readText(ini, singleKey(kIsAlwaysShow)).trimmed().toInt(&isInt);
    s.showCompletion = !isInt || show != 0;
    return s;
}

bool SettingsStore::save(const AppSettings& settings) const
{
    QSettings ini(FIniPath, QSettings::IniFormat);
    for (int i = 0; i < settings.Folders.size(); ++i)
        ini.setValue(folderKey(i), settings.Folders.at(i));
    ini.setValue(singleKey(kLastConvertFolder), settings.lastDestination);
    ini.setValue(singleKey(kLastSelFolder), settings.lastAddFolder);
    ini.setValue(singleKey(kIsAlwaysShow), settings.showCompletion ? QStringLiteral("1") : QStringLiteral("0"));
    ini.sync();
    // A malformed file keeps its FormatError from reading, yet is rewritten cleanly.
    return ini.status() != QSettings::AccessError;
}
