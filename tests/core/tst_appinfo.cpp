/*
 * Checks the fixed names the application reports, and that the Linux desktop entry, the metainfo
 * template and the icon under dist/linux in the source tree are all named by the desktop id.
 */
#include "AppInfo.h"

#include <QtTest>

class tst_appinfo : public QObject
{
    Q_OBJECT
private slots:
    void names()
    {
        QCOMPARE(AppInfo::title(), QStringLiteral("Orvane VUV ar Uvu Duriravuv"));
        QCOMPARE(AppInfo::shortName(), QStringLiteral("orvane"));
        QCOMPARE(AppInfo::desktopId(), QStringLiteral("io.github.orvane.Orvane"));
    }

    // The desktop entry and the icons that ship carry the same id.
    void desktopFilesUseTheId()
    {
        // ORVANE_SOURCE_DIR must be a string literal defined by the build, because it is joined to
        // the path by literal concatenation at compile time.
        const QString dist = QStringLiteral(ORVANE_SOURCE_DIR "/dist/linux/");
        QVERIFY(QFileInfo::exists(dist + AppInfo::desktopId() + QStringLiteral(".desktop")));
        QVERIFY(QFileInfo::exists(dist + AppInfo::desktopId() + QStringLiteral(".metainfo.xml.in")));
        QVERIFY(QFileInfo::exists(dist + QStringLiteral("icons/") + AppInfo::desktopId() +
                                  QStringLiteral(".svg")));
    }
};

QTEST_GUILESS_MAIN(tst_appinfo)
#include "tst_appinfo.moc"
