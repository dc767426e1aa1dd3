#include "AppInfo.h"

#include <QtTest>

class tst_appinfo : public QObject
{
    Q_OBJECT
private slots:
    void title()
    {
        QCOMPARE(AppInfo::title(), QStringLiteral("Orvane VUV ar Uvu Duriravuv"));
    }
};

QTEST_GUILESS_MAIN(tst_appinfo)
#include "tst_appinfo.moc"
