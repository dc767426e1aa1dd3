// Help and version of the window program answer on a machine without any display.
#include "AppInfo.h"

#include <QProcess>
#include <QtTest>

class tst_startoptions : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Each row checks only a substring of stdout: the help text lists the options and the file
        // usage, and the version text starts with the title and major version.
        QTest::newRow("--help") << QStringList{"--help"} << "--version";
        QTest::newRow("-h with a file") << QStringList{"some.pdf", "-h"} << "[files...]";
        QTest::newRow("--version") << QStringList{"--version"} << AppInfo::title() + " 1.";
        QTest::newRow("-v") << QStringList{"-v"} << AppInfo::title() + " 1.";
    }

    void answersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QProcess orvane;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An empty platform picks the desktop default, so success shows that help and version are
        // answered before any display is opened.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString()); // the desktop default, which needs a display
        orvane.setProcessEnvironment(env);
        orvane.start(QStringLiteral(ORVANE_BIN_DIR "/orvane"), arguments);
        QVERIFY(orvane.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(orvane.readAllStandardOutput());
        // On failure, stderr becomes the test message.
        QVERIFY2(orvane.exitStatus() == QProcess::NormalExit && orvane.exitCode() == 0,
                 orvane.readAllStandardError().constData());
        QVERIFY2(out.contains(expected), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(tst_startoptions)
#include "tst_startoptions.moc"
