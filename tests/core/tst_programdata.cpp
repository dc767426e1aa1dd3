// Reading the program data file.

#include "AppInfo.h"
#include "ProgramInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_programdata : public QObject
{
    Q_OBJECT

private slots:
    // Each row feeds ProgramInfo::fromLines the given lines and names the app name and help
    // address expected; an empty expectation means the field stays empty.
    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("helpUrl");

        QTest::newRow("with the section line")
            << QStringList{"[Settings]", "AppName=X", "AppHelpURL=h"} << "X"
            << "h";
        QTest::newRow("without the section line") << QStringList{"AppName=X", "AppHelpURL=h"} << "X"
                                                  << "h";
        // Keys must match exactly: a space before the equals sign makes the key "AppName " and
        // other letter case makes "appname", so neither fills a field.
        QTest::newRow("blanks around the equals sign match no key") << QStringList{"AppName = X"} << ""
                                                                    << "";
        QTest::newRow("other letter case matches no key") << QStringList{"appname=X"} << ""
                                                          << "";
        // Only the first equals sign splits key from value, so the query's own equals signs stay
        // in the value.
        QTest::newRow("value keeps everything after the first equals sign")
            << QStringList{"AppHelpURL=https://a.example/?q=1&r=2"} << ""
            << "https://a.example/?q=1&r=2";
        // A repeated key overwrites the value read earlier.
        QTest::newRow("the later of two lines wins") << QStringList{"AppName=One", "AppName=Two"} << "Two"
                                                     << "";
        // Section lines do not filter anything: AppName under [Other] is still read, and an
        // unknown key and a blank line are ignored.
        QTest::newRow("other sections play no part")
            << QStringList{"[Other]", "AppName=Y", "Unknown=1", ""} << "Y"
            << "";
        // A bare key with no equals sign still sets its field, here clearing the Z read on the
        // line before.
        QTest::newRow("a line without equals sign sets an empty value")
            << QStringList{"AppName=Z", "AppName"} << ""
            << "";
        // Values are neither trimmed nor unescaped: the edge spaces, the quotes and the
        // backslash-t come back exactly as written.
        QTest::newRow("values are verbatim") << QStringList{"AppName= \"quoted\"\\t "} << " \"quoted\"\\t "
                                             << "";
    }
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, appName);
        QFETCH(QString, helpUrl);
        const ProgramInfo info = ProgramInfo::fromLines(lines);
        QCOMPARE(info.appName, appName);
        QCOMPARE(info.appHelpURL, helpUrl);
    }

    void everyKeyFillsItsField()
    {
        // Each key's value is its position in the expected list. AppFeedbackURL, AppFAQUR and
        // AppDownloadFAQUR must fill feedbackURL, faqUrl and downloadFaqUrl, while AppFAQURL and
        // FeedbackURL, valued "no", must fill no field, or some field would read "no".
        const QStringList lines = {
            "AppName=1",       "AppVerName=2",        "VersionInfo=3",  "VersionBuild=4",
            "AppCopyright=5",  "AppPublisher=6",      "AppHelpURL=7",   "AppPublisherURL=8",
            "AppSupportURL=9", "AppUpdatesURL=10",    "SupportMail=11", "AppFeedbackURL=12",
            "AppFAQUR=13",     "AppDownloadFAQUR=14", "AppFAQURL=no",   "FeedbackURL=no"};
        const ProgramInfo info = ProgramInfo::fromLines(lines);
        // The fields are listed in the same order as the keys, so position i holds the text of i +
        // 1 when each key reaches its own field.
        const QStringList got = {
            info.appName,      info.appVerName,  info.versionInfo,     info.versionBuild,  info.appCopyright,
            info.appPublisher, info.appHelpURL,  info.appPublisherURL, info.appSupportURL, info.appUpdatesURL,
            info.supportMail,  info.feedbackURL, info.faqUrl,          info.downloadFaqUrl};
        QStringList expected;
        for (int i = 1; i <= 14; ++i)
            expected << QString::number(i);
        QCOMPARE(got, expected);
    }

    void lineEndsAndEncoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("const.dat"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Mixes CRLF and LF line ends; the bytes after "Crlf " are the UTF-8 form of the character
        // compared below.
        f.write("[Settings]\r\nAppName=Crlf \xe6\x97\xa5\r\nAppHelpURL=u\nAppSupportURL=s\r\n");
        f.close();
        const std::optional<ProgramInfo> info = ProgramInfo::fromFile(path);
        QVERIFY(info);
        // The expected text shows that the trailing carriage return is stripped and the bytes are
        // read as UTF-8.
        QCOMPARE(info->appName, QStringLiteral("Crlf 日"));
        QCOMPARE(info->appHelpURL, QStringLiteral("u"));
        QCOMPARE(info->appSupportURL, QStringLiteral("s"));
        // A missing file and a path that is a directory both give an empty optional rather than
        // empty fields.
        QVERIFY(!ProgramInfo::fromFile(dir.filePath(QStringLiteral("missing.dat"))));
        QVERIFY(!ProgramInfo::fromFile(dir.path())); // a folder of that name
    }

    // The file the program ships fills every field the program uses.
    void shippedFile()
    {
        // ORVANE_BIN_DIR is defined by the build, so this reads the data file copied into the
        // build tree.
        const std::optional<ProgramInfo> read =
            ProgramInfo::fromFile(QStringLiteral(ORVANE_BIN_DIR "/data/const.dat"));
        QVERIFY(read);
        const ProgramInfo& info = *read;
        for (const QString& value :
             {info.appName, info.versionInfo, info.versionBuild, info.appCopyright, info.appHelpURL,
              info.appPublisherURL, info.appSupportURL, info.feedbackURL})
            QVERIFY(!value.isEmpty());
        // Checks that the help address parses as a URL, not that it can be reached.
        QVERIFY(QUrl(info.appHelpURL).isValid());
        // The window's title and the data file name the program alike.
        QCOMPARE(info.appName, AppInfo::title());
    }
};

QTEST_GUILESS_MAIN(tst_programdata)
#include "tst_programdata.moc"
