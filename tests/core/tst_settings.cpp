// config.ini reading and writing, and the recent-destinations rules.

#include "ConversionJob.h"
#include "PageRendering.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Builds the stem plus an index from 0: numbered("/d", 3) gives "/d0", "/d1", "/d2", the same
// values the Folder0, Folder1 ... rows use.
QStringList numbered(const QString& stem, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << stem + QString::number(i);
    return out;
}

// Truncate replaces whatever an earlier use left at that path. A failed QVERIFY or QCOMPARE here
// returns from this helper only, though the failure is still recorded for the running test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), bytes.size());
}

// An absent or unreadable file gives an empty array, so the callers' contains() checks fail and
// print the empty text instead of stopping the run.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_settings : public QObject
{
    Q_OBJECT

private:
    // Holds every ini file the tests write; the folder and its files are removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Only ever increases, so each freshIni() call in the run gives a new name: c1.ini, c2.ini and
    // so on.
    int m_count = 0;
    // A fresh file name per use: QSettings caches files by name within a process.
    QString freshIni()
    {
        return m_dir.filePath(QStringLiteral("c%1.ini").arg(++m_count));
    }

private slots:
    void initTestCase()
    {
        // Redirects QStandardPaths to test locations under a .qttest folder, so nothing here reads
        // or writes the user's real configuration; locations() checks this.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // Each row gives a list, the text to add, which of the two add functions to call, and the list
    // expected afterwards.
    void addRule_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mru");
        QTest::addColumn<QStringList>("after");

        const QStringList eight = numbered(QStringLiteral("/d"), 8);
        const QStringList nine = numbered(QStringLiteral("/d"), 9);

        // An empty text leaves the list unchanged even through addMostRecent.
        QTest::newRow("empty text ignored") << QStringList{"/a"} << QString() << true << QStringList{"/a"};
        QTest::newRow("new text on top")
            << QStringList{"/a", "/b"} << "/c" << false << QStringList{"/c", "/a", "/b"};
        // A case-insensitive match moves the stored entry to the top with its stored spelling,
        // /Out/X rather than the typed /out/x, and adds nothing.
        QTest::newRow("other case moves the entry as written")
            << QStringList{"/a", "/Out/X", "/b"} << "/out/x" << true << QStringList{"/Out/X", "/a", "/b"};
        // Eight entries plus a new one: the new one goes on top and /d7 falls off, leaving eight.
        QTest::newRow("ninth new folder drops the oldest")
            << eight << "/new" << true << (QStringList{"/new"} + eight.mid(0, 7));
        // With nine entries read from a file, the expected list drops /d7, the entry at index 7,
        // and keeps /d8, so the length stays nine rather than falling to eight.
        QTest::newRow("nine from the file stay nine after a new one")
            << nine << "/new" << true << (QStringList{"/new"} + nine.mid(0, 7) + QStringList{"/d8"});
        // Moving a known entry instead leaves eight: "/D4" matches /d4, which goes on top as
        // stored, and the last entry, /d8, is removed.
        QTest::newRow("nine from the file and a known one: the ninth goes")
            << nine << "/D4" << true << QStringList{"/d4", "/d0", "/d1", "/d2", "/d3", "/d5", "/d6", "/d7"};
        // RecentFolders::add puts the text on top and removes nothing, so nine entries become ten.
        QTest::newRow("the list's own add never cuts")
            << nine << "/new" << false << (QStringList{"/new"} + nine);
    }

    void addRule()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(bool, mru);
        QFETCH(QStringList, after);
        // Both functions change the list in place, which is why before is the value compared
        // afterwards.
        if (mru)
            RecentFolders::addMostRecent(before, text);
        else
            RecentFolders::add(before, text);
        QCOMPARE(before, after);
    }

    // Each row is the raw file content and the recent folders, last destination and completion
    // flag that load() must give for it.
    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("lastConvert");
        QTest::addColumn<bool>("alwaysShow");

        // An empty file gives the defaults: no folders, no destination, and completion shown.
        QTest::newRow("empty file") << QByteArray() << QStringList() << QString() << true;
        // Bytes that form no valid section or key must still load without error and give the same
        // defaults.
        QTest::newRow("garbage") << QByteArray("\x01\x02\xff\xfe[[[==\n]]\n=\n\x7f", 15) << QStringList()
                                 << QString() << true;
        // Entries follow the key numbers, not their order in the file, and missing numbers leave
        // no gap: Folder0, Folder2, Folder5 give /a, /c, /f.
        QTest::newRow("Folder0 is the top, holes skipped")
            << QByteArray("[Folder]\nFolder2=/c\nFolder0=/a\nFolder5=/f\n") << QStringList{"/a", "/c", "/f"}
            << QString() << true;
        // Duplicates are matched without regard to case and only one is kept: the expected list
        // has /OUT, the spelling under Folder3, in the top place, then /x.
        QTest::newRow("same folder twice keeps the spelling read first")
            << QByteArray("[Folder]\nFolder0=/out\nFolder1=/x\nFolder3=/OUT\n") << QStringList{"/OUT", "/x"}
            << QString() << true;
        // Ten keys are written but only Folder0 to Folder8 are expected back, so /d9 is not read.
        QTest::newRow("nine keys give nine entries")
            << QByteArray("[Folder]\nFolder0=/d0\nFolder1=/d1\nFolder2=/d2\nFolder3=/d3\nFolder4=/d4\n"
                          "Folder5=/d5\nFolder6=/d6\nFolder7=/d7\nFolder8=/d8\nFolder9=/d9\n")
            << numbered(QStringLiteral("/d"), 9) << QString() << true;
        // Only the value 0 turns the completion flag off; the rows that follow show a negative
        // number, a word and an empty value all leaving it on.
        QTest::newRow("show off") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=0\n") << QStringList()
                                  << QString() << false;
        QTest::newRow("show any non-zero")
            << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=-3\n") << QStringList() << QString() << true;
        QTest::newRow("show not a number")
            << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=off\n") << QStringList() << QString() << true;
        QTest::newRow("show empty") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=\n") << QStringList()
                                    << QString() << true;
        // Each key is read only from a section of its own name, such as LastConvertFolder under
        // [LastConvertFolder]; the same keys under [General] give nothing.
        QTest::newRow("key in the wrong section is not read")
            << QByteArray("[General]\nLastConvertFolder=/x\nFolder0=/y\n") << QStringList() << QString()
            << true;
        // QSettings would read an unquoted comma as a list separator; the value must still come
        // back as one string, comma and space included.
        QTest::newRow("unquoted comma from another tool")
            << QByteArray("[LastConvertFolder]\nLastConvertFolder=/tmp/a, b\n") << QStringList()
            << QStringLiteral("/tmp/a, b") << true;
    }

    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, folders);
        QFETCH(QString, lastConvert);
        QFETCH(bool, alwaysShow);

        const QString ini = freshIni();
        writeFile(ini, content);
        const AppSettings s = SettingsStore(ini).load();
        QCOMPARE(s.recentFolders, folders);
        QCOMPARE(s.lastDestination, lastConvert);
        // No row writes LastSelFolder, so the last add folder is always expected empty.
        QCOMPARE(s.lastAddFolder, QString());
        QCOMPARE(s.showCompletion, alwaysShow);
    }

    void missingOrUnreadableFileGivesDefaults()
    {
        // A path inside a folder that does not exist gives the defaults instead of an error.
        const AppSettings missing = SettingsStore(m_dir.filePath(QStringLiteral("none/config.ini"))).load();
        QVERIFY(missing.recentFolders.isEmpty());
        QVERIFY(missing.showCompletion);

        // A folder where the file should be cannot be read or written, even by root.
        const QString dirAsFile = freshIni();
        // mkpath makes a directory exactly where the ini file would go.
        QVERIFY(QDir().mkpath(dirAsFile));
        SettingsStore cfg(dirAsFile);
        const AppSettings s = cfg.load();
        QVERIFY(s.recentFolders.isEmpty());
        QVERIFY(s.lastDestination.isEmpty());
        QVERIFY(s.showCompletion);
        // save() reports through its return value that the file could not be written.
        QVERIFY(!cfg.save(s));
    }

    // Each value holds characters that the QSettings ini format treats specially: commas,
    // backslashes, non-ASCII text, quotes, semicolons, equals and hash signs, edge spaces, and a
    // leading @ as used for stored variants.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("/home/u/Pictures");
        QTest::newRow("comma") << QStringLiteral("/tmp/a,b, c");
        QTest::newRow("backslashes and tab-like text") << QStringLiteral("C:\\new\\tab\\t");
        QTest::newRow("non-ASCII") << QStringLiteral("/tmp/ünïcödé/日本語");
        QTest::newRow("quotes, semicolon, equals") << QStringLiteral("/tmp/\"q\";x=y #z");
        QTest::newRow("leading and trailing spaces") << QStringLiteral("  /tmp/sp  ");
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
    }

    void roundTrip()
    {
        QFETCH(QString, folder);
        const QString ini = freshIni();
        AppSettings s;
        // The same text goes into the list, the last destination and, with a suffix, the last add
        // folder, so all three keys are checked with it.
        s.recentFolders = QStringList{folder, QStringLiteral("/other")};
        s.lastDestination = folder;
        s.lastAddFolder = folder + QStringLiteral("/sel");
        // false differs from the default true, so reading it back shows the flag was written
        // rather than defaulted.
        s.showCompletion = false;
        QVERIFY(SettingsStore(ini).save(s));

        const AppSettings back = SettingsStore(ini).load();
        QCOMPARE(back.recentFolders, s.recentFolders);
        QCOMPARE(back.lastDestination, s.lastDestination);
        QCOMPARE(back.lastAddFolder, s.lastAddFolder);
        QCOMPARE(back.showCompletion, false);
    }

    // Each option key read on its own: good values are taken, bad ones give the default, and a file
    // written before the key existed (no key) gives the default as well.
    void optionKey_data()
    {
        // The key is both the section and the key name in the file, and it also selects which
        // loaded field is compared.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written"); // empty: no such key in the file
        // The expected value as text; booleans appear as "0" or "1" because the test converts them
        // with QString::number.
        QTest::addColumn<QString>("read");

        // Rows with an empty written value show each default: mono off, deflate, jpg, 300 dpi,
        // quality 80, smoothing on, no language, 0 render jobs, crop box, screen annotations and
        // the automatic renderer.
        QTest::newRow("mono missing") << "Mono" << "" << "0";
        QTest::newRow("mono on") << "Mono" << "1" << "1";
        QTest::newRow("tiff compression missing") << "TiffCompression" << "" << "deflate";
        // Text choices are matched without regard to case and read back in lower case: LZW gives
        // lzw, and Media below gives media.
        QTest::newRow("tiff compression lzw") << "TiffCompression" << "LZW" << "lzw";
        QTest::newRow("tiff compression unknown") << "TiffCompression" << "jpeg" << "deflate";
        QTest::newRow("multipage missing") << "MultipageTiff" << "" << "0";
        QTest::newRow("multipage on") << "MultipageTiff" << "1" << "1";
        QTest::newRow("format missing") << "Format"
                                        << ""
                                        << "jpg";
        QTest::newRow("format png") << "Format"
                                    << "png"
                                    << "png";
        QTest::newRow("format unknown") << "Format"
                                        << "gif"
                                        << "jpg";
        QTest::newRow("resolution missing") << "Resolution"
                                            << ""
                                            << "300";
        // kMaxDpi itself is accepted, while 0 and kMaxDpi + 1 both fall back to 300 rather than
        // being clamped to a bound.
        QTest::newRow("resolution highest")
            << "Resolution" << QString::number(kMaxDpi) << QString::number(kMaxDpi);
        QTest::newRow("resolution 0") << "Resolution"
                                      << "0"
                                      << "300";
        QTest::newRow("resolution too high") << "Resolution" << QString::number(kMaxDpi + 1) << "300";
        QTest::newRow("quality missing") << "Quality"
                                         << ""
                                         << "80";
        // Quality 1 is accepted; 0 falls back to 80.
        QTest::newRow("quality 1") << "Quality"
                                   << "1"
                                   << "1";
        QTest::newRow("quality 0") << "Quality"
                                   << "0"
                                   << "80";
        QTest::newRow("smooth missing: on") << "SmoothText"
                                            << ""
                                            << "1";
        QTest::newRow("smooth off") << "SmoothText"
                                    << "0"
                                    << "0";
        QTest::newRow("gray on") << "Gray"
                                 << "1"
                                 << "1";
        QTest::newRow("transparent on") << "TransparentBackground"
                                        << "1"
                                        << "1";
        QTest::newRow("same folder missing") << "SaveInSameFolder"
                                             << ""
                                             << "0";
        QTest::newRow("same folder on") << "SaveInSameFolder"
                                        << "1"
                                        << "1";
        QTest::newRow("sub-folders on") << "IncludeSubfolders"
                                        << "1"
                                        << "1";
        // A boolean that is not a number reads as off here, unlike FIsAlwaysShow, where any value
        // but 0 reads as on.
        QTest::newRow("sub-folders garbage") << "IncludeSubfolders"
                                             << "yes"
                                             << "0";
        QTest::newRow("language missing") << "Language"
                                          << ""
                                          << "";
        QTest::newRow("language") << "Language"
                                  << "zh_CN"
                                  << "zh_CN";
        QTest::newRow("width") << "WidthPx"
                               << "1920"
                               << "1920";
        // A width above kMaxOutputPixels reads as 0, not as the bound.
        QTest::newRow("width too large") << "WidthPx" << QString::number(kMaxOutputPixels + 1) << "0";
        QTest::newRow("name pattern") << "NamePattern"
                                      << "{page:3}-{name}"
                                      << "{page:3}-{name}";
        // A pattern with no page field is expected back as "{name}_{page}".
        QTest::newRow("name pattern without page") << "NamePattern"
                                                   << "{name}"
                                                   << "{name}_{page}";
        QTest::newRow("render jobs missing: one per core") << "RenderJobs"
                                                           << ""
                                                           << "0";
        QTest::newRow("render jobs") << "RenderJobs"
                                     << "3"
                                     << "3";
        // An over-large job count is held to kMaxRenderJobs, while a negative one reads as 0, the
        // per-core default.
        QTest::newRow("render jobs held to the bound") << "RenderJobs"
                                                       << "100000" << QString::number(kMaxRenderJobs);
        QTest::newRow("render jobs negative") << "RenderJobs"
                                              << "-2"
                                              << "0";
        QTest::newRow("page time limit") << "PageTimeoutSeconds"
                                         << "90"
                                         << "90";
        // A time limit that is not a number reads as 0.
        QTest::newRow("page time limit not a number") << "PageTimeoutSeconds"
                                                      << "soon"
                                                      << "0";
        QTest::newRow("page area missing: crop") << "PageBox" << "" << "crop";
        QTest::newRow("page area media") << "PageBox" << "Media" << "media";
        QTest::newRow("page area unknown") << "PageBox" << "paper" << "crop";
        QTest::newRow("annotations missing: screen") << "Annotations" << "" << "screen";
        QTest::newRow("annotations none") << "Annotations" << "none" << "none";
        QTest::newRow("annotations unknown") << "Annotations" << "all" << "screen";
        QTest::newRow("renderer missing: auto") << "Renderer" << "" << "auto";
        QTest::newRow("renderer poppler") << "Renderer" << "poppler" << "poppler";
        QTest::newRow("renderer unknown") << "Renderer" << "mupdf" << "auto";
    }

    void optionKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, written);
        QFETCH(QString, read);
        const QString ini = freshIni();
        // An older file: only the keys it always had, plus the one under test.
        QByteArray text = "[Folder]\nFolder0=/a\n[FIsAlwaysShow]\nFIsAlwaysShow=0\n";
        // The key under test goes into a section of its own name after the two old sections; with
        // an empty value the file has no such key at all.
        if (!written.isEmpty())
            text += "[" + key.toUtf8() + "]\n" + key.toUtf8() + "=" + written.toUtf8() + "\n";
        writeFile(ini, text);
        const AppSettings s = SettingsStore(ini).load();
        // Maps each key name to the loaded field as text; QString::number turns booleans into 0 or
        // 1, and PageRendering::name turns the enum choices into the names the rows list.
        const QMap<QString, QString> values = {
            {"Format", s.format},
            {"Resolution", QString::number(s.dpi)},
            {"Quality", QString::number(s.quality)},
            {"SmoothText", QString::number(s.antialias)},
            {"Gray", QString::number(s.grayscale)},
            {"TransparentBackground", QString::number(s.transparentBackground)},
            {"Mono", QString::number(s.monochrome)},
            {"TiffCompression", s.tiffCompression},
            {"MultipageTiff", QString::number(s.multipage)},
            {"SaveInSameFolder", QString::number(s.sameFolder)},
            {"IncludeSubfolders", QString::number(s.addSubfolders)},
            {"Language", s.language},
            {"WidthPx", QString::number(s.widthPx)},
            {"NamePattern", s.namePattern},
            {"RenderJobs", QString::number(s.renderJobs)},
            {"PageTimeoutSeconds", QString::number(s.pageTimeoutSeconds)},
            {"PageBox", PageRendering::name(s.pageBox)},
            {"Annotations", PageRendering::name(s.annotations)},
            {"Renderer", PageRendering::name(s.renderer)},
        };
        // A row whose key is not in the map fails here with that key as the message, instead of
        // being compared with an empty string.
        QVERIFY2(values.contains(key), qPrintable(key));
        QCOMPARE(values.value(key), read);
        // The keys the file always had still read as before.
        QCOMPARE(s.recentFolders, QStringList{QStringLiteral("/a")});
        // FIsAlwaysShow=0 in the old part of the file must still turn the flag off after the new
        // section is added.
        QVERIFY(!s.showCompletion);
    }

    // Values such as 150 dpi, quality 55, packbits and the Bleed box differ from the defaults
    // shown in optionKey_data, so a field that is not saved or not read comes back as its default
    // and fails its comparison.
    void optionsRoundTrip()
    {
        const QString ini = freshIni();
        AppSettings s;
        s.format = QStringLiteral("tif");
        s.dpi = 150;
        s.quality = 55;
        s.antialias = false;
        s.grayscale = true;
        s.transparentBackground = true;
        s.monochrome = true;
        s.tiffCompression = QStringLiteral("packbits");
        s.multipage = true;
        s.sizeInPixels = true;
        s.widthPx = 800;
        s.heightPx = 0;
        s.namePattern = QStringLiteral("{name} p{page:2}");
        s.sameFolder = true;
        s.addSubfolders = true;
        s.language = QStringLiteral("zh_CN");
        // The geometry is binary data with bytes outside printable text, checking that such a
        // value survives the ini file unchanged.
        s.windowGeometry = QByteArray("\x01\x02geometry\xff", 12);
        s.renderJobs = 2;
        s.pageTimeoutSeconds = 30;
        s.pageBox = PageBox::Bleed;
        s.annotations = AnnotationMode::Print;
        s.renderer = RendererChoice::Ghostscript;
        QVERIFY(SettingsStore(ini).save(s));
        const AppSettings back = SettingsStore(ini).load();
        QCOMPARE(back.format, s.format);
        QCOMPARE(back.dpi, s.dpi);
        QCOMPARE(back.quality, s.quality);
        QCOMPARE(back.antialias, s.antialias);
        QCOMPARE(back.grayscale, s.grayscale);
        QCOMPARE(back.transparentBackground, s.transparentBackground);
        QCOMPARE(back.monochrome, s.monochrome);
        QCOMPARE(back.tiffCompression, s.tiffCompression);
        QCOMPARE(back.multipage, s.multipage);
        QCOMPARE(back.sizeInPixels, s.sizeInPixels);
        QCOMPARE(back.widthPx, s.widthPx);
        QCOMPARE(back.heightPx, s.heightPx);
        QCOMPARE(back.namePattern, s.namePattern);
        QCOMPARE(back.sameFolder, s.sameFolder);
        QCOMPARE(back.addSubfolders, s.addSubfolders);
        QCOMPARE(back.language, s.language);
        QCOMPARE(back.windowGeometry, s.windowGeometry);
        QCOMPARE(back.renderJobs, s.renderJobs);
        QCOMPARE(back.pageTimeoutSeconds, s.pageTimeoutSeconds);
        QCOMPARE(back.pageBox, s.pageBox);
        QCOMPARE(back.annotations, s.annotations);
        QCOMPARE(back.renderer, s.renderer);
    }

    void saveWritesTheListedKeysAndKeepsOlderOnes()
    {
        const QString ini = freshIni();
        // The file already holds four folder keys and an unrelated [Other] section.
        writeFile(ini, "[Folder]\nFolder0=/z0\nFolder1=/z1\nFolder2=/z2\nFolder8=/z8\n[Other]\nKeep=1\n");
        AppSettings s;
        s.recentFolders = QStringList{QStringLiteral("/a"), QStringLiteral("/b")};
        // Only two folders are saved, so Folder0 and Folder1 are overwritten with /a and /b while
        // Folder2 and Folder8 stay in the file.
        QVERIFY(SettingsStore(ini).save(s));

        const QByteArray text = readFile(ini);
        // Empty strings are still written for both destination keys, each under its own section,
        // and the completion flag is written as 1 from its default.
        QVERIFY2(text.contains("[LastConvertFolder]\nLastConvertFolder=\n"), text.constData());
        QVERIFY2(text.contains("[LastSelFolder]\nLastSelFolder=\n"), text.constData());
        QVERIFY2(text.contains("[FIsAlwaysShow]\nFIsAlwaysShow=1\n"), text.constData());
        // Sections the settings do not know are kept through a save.
        QVERIFY2(text.contains("Keep=1"), text.constData());
        // Folder2 and Folder8 come back at the next start, below the saved ones.
        QCOMPARE(SettingsStore(ini).load().recentFolders,
                 (QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/z2"),
                              QStringLiteral("/z8")}));
    }

    void saveEmptyListWritesNoFolderKey()
    {
        const QString ini = freshIni();
        AppSettings s;
        s.lastDestination = QStringLiteral("/docs/");
        // The recent list is left empty here.
        QVERIFY(SettingsStore(ini).save(s));
        const QByteArray text = readFile(ini);
        // An empty list writes no [Folder] section at all, not an empty one.
        QVERIFY2(!text.contains("[Folder]"), text.constData());
        // The trailing slash is stored as given.
        QVERIFY2(text.contains("LastConvertFolder=/docs/"), text.constData());
    }

    void locations()
    {
        // In test mode this base lies under a .qttest folder.
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY2(base.contains(QStringLiteral(".qttest")), qPrintable(base)); // never the user's own folder
        // The default folder is the config base plus the program's folder name; settingsFile()
        // appends config.ini to whatever folder it is given.
        QCOMPARE(SettingsStore::defaultFolder(), base + QStringLiteral("/orvane"));
        QCOMPARE(SettingsStore::settingsFile(QStringLiteral("/x/orvane")),
                 QStringLiteral("/x/orvane/config.ini"));
        // legacyFile() nests config/config.ini under the given name inside the config base; an
        // empty name drops that level without leaving a doubled slash.
        QCOMPARE(SettingsStore::legacyFile(QStringLiteral("Orvane X")),
                 base + QStringLiteral("/Orvane X/config/config.ini"));
        QCOMPARE(SettingsStore::legacyFile(QString()), base + QStringLiteral("/config/config.ini"));
    }

    void defaultFolderFollowsXdg_data()
    {
        QTest::addColumn<bool>("xdgSet");
        QTest::newRow("XDG_CONFIG_HOME set") << true;
        QTest::newRow("only HOME") << false;
    }

    // Test mode is turned off so QStandardPaths reads HOME and XDG_CONFIG_HOME; the scope guard
    // puts both variables and test mode back when the function returns, also after a failed
    // QCOMPARE.
    void defaultFolderFollowsXdg()
    {
        QFETCH(bool, xdgSet);
        const QByteArray home = qgetenv("HOME");
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        // Whether the variable was set is kept apart from its value, so one set to an empty string
        // is restored as set rather than removed.
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (hadXdg)
                qputenv("XDG_CONFIG_HOME", xdg);
            else
                qunsetenv("XDG_CONFIG_HOME");
            QStandardPaths::setTestModeEnabled(true);
        });
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        if (xdgSet)
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
        else
            qunsetenv("XDG_CONFIG_HOME");
        // With XDG_CONFIG_HOME set, the folder goes under it; otherwise it goes under
        // HOME/.config, the standard fallback.
        QCOMPARE(
            SettingsStore::defaultFolder(),
            m_dir.filePath(xdgSet ? QStringLiteral("xdg/orvane") : QStringLiteral("home/.config/orvane")));
    }
};

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
