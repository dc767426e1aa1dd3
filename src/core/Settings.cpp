/*
 * Loads and saves the program's settings in an INI file through QSettings, and finds or moves that
 * file. Every value sits under a section of its own name and is read back leniently: text that
 * does not parse, or falls out of range, leaves the AppSettings default in place, so load never
 * fails. save writes each field as text in the form load reads. RecentFolders keeps the folder
 * list newest first, without duplicates that differ only in case.
 */
#include "Settings.h"

#include "AppInfo.h"
#include "ConversionJob.h"
#include "PageRendering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <utility>

namespace
{
// Recent folders share one section, [Folder], with keys Folder0, Folder1 and so on (see
// folderKey).
const QString kFolderSection = QStringLiteral("Folder");
const QString kLastConvertFolder = QStringLiteral("LastConvertFolder");
const QString kLastSelFolder = QStringLiteral("LastSelFolder");
const QString kIsAlwaysShow = QStringLiteral("FIsAlwaysShow");
// Keys added later; a file without them gives the defaults.
const QString kFormat = QStringLiteral("Format");
const QString kResolution = QStringLiteral("Resolution");
const QString kQuality = QStringLiteral("Quality");
const QString kSmoothText = QStringLiteral("SmoothText");
const QString kGray = QStringLiteral("Gray");
const QString kTransparent = QStringLiteral("TransparentBackground");
const QString kMono = QStringLiteral("Mono");
const QString kTiffCompression = QStringLiteral("TiffCompression");
const QString kMultipage = QStringLiteral("MultipageTiff");
const QString kOutputSize = QStringLiteral("OutputSize"); // "resolution" or "size"
const QString kWidth = QStringLiteral("WidthPx");
const QString kHeight = QStringLiteral("HeightPx");
const QString kNamePattern = QStringLiteral("NamePattern");
// Spelled as on the command line (see PageRendering).
const QString kPageBox = QStringLiteral("PageBox");
const QString kAnnotations = QStringLiteral("Annotations");
const QString kRenderer = QStringLiteral("Renderer");
const QString kSameFolder = QStringLiteral("SaveInSameFolder");
const QString kSubfolders = QStringLiteral("IncludeSubfolders");
const QString kLanguage = QStringLiteral("Language");
const QString kSkin = QStringLiteral("Skin");
const QString kGeometry = QStringLiteral("WindowGeometry");
const QString kRenderJobs = QStringLiteral("RenderJobs");
const QString kPageTimeout = QStringLiteral("PageTimeoutSeconds");
// Keys Folder0 .. Folder8 are read.
constexpr int kFolderKeyCount = 9;

// Each value lives in a section of its own name: [Key] Key=value.
QString singleKey(const QString& name)
{
    // kFormat gives "Format/Format", which QSettings stores as Format=... under [Format].
    return name + QLatin1Char('/') + name;
}

QString folderKey(int index)
{
    // Index 3 gives "Folder/Folder3", the key Folder3 in [Folder].
    return kFolderSection + QLatin1Char('/') + kFolderSection + QString::number(index);
}

// QSettings turns an unquoted comma (written by another tool) into a list and trims the parts; a folder
// name may hold commas, so join it back in its usual form. Our own writes quote such values.
QString readText(const QSettings& ini, const QString& key)
{
    const QVariant v = ini.value(key);
    // A value "a,b" comes back as the list ("a", "b") and is returned as "a, b". Spacing that was
    // around the comma is not recovered.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

// A whole number within low..high, or `fallback`.
int readInt(const QSettings& ini, const QString& key, int low, int high, int fallback)
{
    bool isInt = false;
    // Blanks around the number are allowed, so " 300 " reads as 300. "300dpi", an empty value or a
    // number outside low..high gives fallback.
    const int value = readText(ini, key).trimmed().toInt(&isInt);
    return isInt && value >= low && value <= high ? value : fallback;
}

// "1" or "0"; anything else gives `fallback`.
bool readBool(const QSettings& ini, const QString& key, bool fallback)
{
    // Only these exact texts count, after trimming; "true", "yes" or "2" give fallback.
    const QString text = readText(ini, key).trimmed();
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return fallback;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

void RecentFolders::add(QStringList& items, const QString& text)
{
    if (text.isEmpty())
        return;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Matching ignores case, so "/Data" and "/data" count as one folder. The entry already
        // present keeps its spelling and is moved to the front.
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            items.move(i, 0);
            return;
        }
    }
    // A new folder goes to the front, so index 0 is the most recent.
    items.prepend(text);
}

void RecentFolders::addMostRecent(QStringList& items, const QString& text)
{
    add(items, text);
    // add grows the list by at most one. So when items held at most MaxCount before, dropping the
    // entry at MaxCount restores the limit.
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
    // Nothing is moved when there is no legacy file, or when a file or folder already exists at
    // newPath. Settings already in the new place are therefore never overwritten.
    if (legacyPath.isEmpty() || !legacy.isFile() || QFileInfo::exists(newPath))
        return false;
    QFile file(legacyPath);
    if (!file.open(QIODevice::ReadOnly))
        return false; // unreadable: left for the user, the program starts from defaults
    file.close();
    // mkpath creates the new folder with its parents. QFile::rename does not replace an existing
    // target, which the check above already rules out.
    if (!QDir().mkpath(QFileInfo(newPath).path()) || !file.rename(newPath))
        return false;
    // Only folders the move left empty go: "config", then the one named after the program.
    const QString configFolder = legacy.path();
    const QString programFolder = QFileInfo(configFolder).path();
    // QDir::rmdir removes only an empty folder, so a folder still holding other files stays. The
    // comparison keeps the configuration root itself, which is the parent folder when the program
    // name was empty.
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
    // Missing or non-numeric text shows the completion message. Only a number equal to 0 hides it,
    // so "2" also shows it.
    const int show = readText(ini, singleKey(kIsAlwaysShow)).trimmed().toInt(&isInt);
    s.showCompletion = !isInt || show != 0;

    // The text is lowercased, so "PNG" is accepted as "png"; any other text keeps the default
    // format.
    const QString format = readText(ini, singleKey(kFormat)).trimmed().toLower();
    if (QStringList{QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                    QStringLiteral("tif")}
            .contains(format))
        s.format = format;
    // Each number falls back to the AppSettings default already in s when missing or out of range.
    // An old file without these keys therefore keeps the defaults.
    s.dpi = readInt(ini, singleKey(kResolution), kMinDpi, kMaxDpi, s.dpi);
    s.quality = readInt(ini, singleKey(kQuality), kMinQuality, kMaxQuality, s.quality);
    s.antialias = readBool(ini, singleKey(kSmoothText), s.antialias);
    s.grayscale = readBool(ini, singleKey(kGray), s.grayscale);
    s.transparentBackground = readBool(ini, singleKey(kTransparent), s.transparentBackground);
    s.monochrome = readBool(ini, singleKey(kMono), s.monochrome);
    const QString compression = readText(ini, singleKey(kTiffCompression)).trimmed().toLower();
    if (QStringList{QStringLiteral("deflate"), QStringLiteral("lzw"), QStringLiteral("packbits"),
                    QStringLiteral("none")}
            .contains(compression))
        s.tiffCompression = compression;
    s.multipage = readBool(ini, singleKey(kMultipage), s.multipage);
    // This is compared without lowercasing: only "size" selects pixel dimensions, while "Size",
    // "resolution" or anything else means resolution.
    s.sizeInPixels = readText(ini, singleKey(kOutputSize)).trimmed() == QLatin1String("size");
    // A side of 0 is accepted here; only both at 0 is rejected below.
    s.widthPx = readInt(ini, singleKey(kWidth), 0, kMaxOutputPixels, s.widthPx);
    s.heightPx = readInt(ini, singleKey(kHeight), 0, kMaxOutputPixels, s.heightPx);
    if (s.widthPx == 0 && s.heightPx == 0)
        s.sizeInPixels = false; // a size bounding nothing is no size
    const QString pattern = readText(ini, singleKey(kNamePattern));
    // The pattern is taken untrimmed, and one that NamePattern::check rejects leaves the default.
    if (NamePattern::check(pattern) == NamePattern::Error::None)
        s.namePattern = pattern;
    const auto choice = [&ini](const QString& key) { return readText(ini, singleKey(key)).trimmed().toLower(); };
    // Each name lookup returns an empty optional for an unknown name, which value_or turns back
    // into the current default.
    s.pageBox = PageRendering::pageBoxNamed(choice(kPageBox)).value_or(s.pageBox);
    s.annotations = PageRendering::annotationsNamed(choice(kAnnotations)).value_or(s.annotations);
    s.renderer = PageRendering::rendererNamed(choice(kRenderer)).value_or(s.renderer);
    s.sameFolder = readBool(ini, singleKey(kSameFolder), s.sameFolder);
    s.addSubfolders = readBool(ini, singleKey(kSubfolders), s.addSubfolders);
    s.language = readText(ini, singleKey(kLanguage)).trimmed();
    // Only "silver" selects the silver skin. save writes "system" otherwise, which reads back as
    // false.
    s.silverSkin = readText(ini, singleKey(kSkin)).trimmed() == QLatin1String("silver");
    // An absent key gives an empty array.
    s.windowGeometry = QByteArray::fromBase64(readText(ini, singleKey(kGeometry)).toLatin1());
    // Numbers out of range are taken at the nearest bound: a large limit means "large", not "none".
    bool isNumber = false;
    const int jobs = readText(ini, singleKey(kRenderJobs)).trimmed().toInt(&isNumber);
    // For example, 0 or -3 keeps the default job count, and a value above kMaxRenderJobs is taken
    // as kMaxRenderJobs.
    if (isNumber && jobs > 0)
        s.renderJobs = qMin(jobs, kMaxRenderJobs);
    const int timeout = readText(ini, singleKey(kPageTimeout)).trimmed().toInt(&isNumber);
    // As with the jobs, 0, a negative or a non-numeric value keeps the default timeout, and larger
    // values are clamped to kMaxPageTimeoutSeconds.
    if (isNumber && timeout > 0)
        s.pageTimeoutSeconds = qMin(timeout, kMaxPageTimeoutSeconds);
    return s;
}

bool SettingsStore::save(const AppSettings& settings) const
{
    QSettings ini(m_iniPath, QSettings::IniFormat);
    // Folders are written as Folder0 upward in list order, the order load rebuilds by reading
    // Folder8 down to Folder0.
    for (int i = 0; i < settings.recentFolders.size(); ++i)
        ini.setValue(folderKey(i), settings.recentFolders.at(i));
    ini.setValue(singleKey(kLastConvertFolder), settings.lastDestination);
    ini.setValue(singleKey(kLastSelFolder), settings.lastAddFolder);
    // Written as 1 or 0, which load reads back; any nonzero number would also read as shown.
    ini.setValue(singleKey(kIsAlwaysShow),
                 settings.showCompletion ? QStringLiteral("1") : QStringLiteral("0"));
    // Written as held; load takes it back only if it is one of the four known formats.
    ini.setValue(singleKey(kFormat), settings.format);
    ini.setValue(singleKey(kResolution), QString::number(settings.dpi));
    ini.setValue(singleKey(kQuality), QString::number(settings.quality));
    ini.setValue(singleKey(kSmoothText), boolText(settings.antialias));
    ini.setValue(singleKey(kGray), boolText(settings.grayscale));
    ini.setValue(singleKey(kTransparent), boolText(settings.transparentBackground));
    ini.setValue(singleKey(kMono), boolText(settings.monochrome));
    ini.setValue(singleKey(kTiffCompression), settings.tiffCompression);
    ini.setValue(singleKey(kMultipage), boolText(settings.multipage));
    ini.setValue(singleKey(kOutputSize),
                 settings.sizeInPixels ? QStringLiteral("size") : QStringLiteral("resolution"));
    ini.setValue(singleKey(kWidth), QString::number(settings.widthPx));
    ini.setValue(singleKey(kHeight), QString::number(settings.heightPx));
    ini.setValue(singleKey(kNamePattern), settings.namePattern);
    ini.setValue(singleKey(kPageBox), PageRendering::name(settings.pageBox));
    ini.setValue(singleKey(kAnnotations), PageRendering::name(settings.annotations));
    ini.setValue(singleKey(kRenderer), PageRendering::name(settings.renderer));
    ini.setValue(singleKey(kSameFolder), boolText(settings.sameFolder));
    ini.setValue(singleKey(kSubfolders), boolText(settings.addSubfolders));
    ini.setValue(singleKey(kLanguage), settings.language);
    ini.setValue(singleKey(kSkin), settings.silverSkin ? QStringLiteral("silver") : QStringLiteral("system"));
    // The geometry bytes go through Base64 so the binary data survives as INI text.
    ini.setValue(singleKey(kGeometry), QString::fromLatin1(settings.windowGeometry.toBase64()));
    ini.setValue(singleKey(kRenderJobs), QString::number(settings.renderJobs));
    ini.setValue(singleKey(kPageTimeout), QString::number(settings.pageTimeoutSeconds));
    // sync writes the changes to disk now and updates status(), which the result below depends on.
    ini.sync();
    // A malformed file keeps its FormatError from reading, yet is rewritten cleanly.
    return ini.status() != QSettings::AccessError;
}
