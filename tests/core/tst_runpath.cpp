// Every program's dynamic section, in the build tree and installed: a run path may only name folders
// relative to the program itself ($ORIGIN), never an empty entry or a relative folder, which the
// loader would read against the working folder (a library lying next to a PDF would be loaded).

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QString kBuildBin = QStringLiteral(ORVANE_BIN_DIR);

// The programs the build makes and installs; any other program found beside them is checked too.
const QStringList kPrograms = {QStringLiteral("orvane"), QStringLiteral("orvane-cli"),
                               QStringLiteral("orvane-gs-render"), QStringLiteral("orvane-thumbnailer")};

bool isElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f" "ELF", 4);
}

} // namespace

class tst_runpath : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_prefix;
    QString m_installedDir;
    QString m_readelf;

private slots:
    void initTestCase()
    {
        m_readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (m_readelf.isEmpty())
            QSKIP("readelf (binutils) is not installed");
        QVERIFY(m_prefix.isValid());
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty())
            return; // the build tree is still checked
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, {QStringLiteral("--install"), QFileInfo(kBuildBin).path(), QStringLiteral("--prefix"),
                              m_prefix.path()});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        // Wherever the install rules put the programs.
        const QFileInfo cli(m_prefix.filePath(QStringLiteral("bin/orvane-cli")));
        m_installedDir = QFileInfo(cli.canonicalFilePath()).path();
        QVERIFY2(!m_installedDir.isEmpty(), "orvane-cli is not installed");
    }

    void runPathNamesOnlyTheProgramsFolder_data()
    {
        QTest::addColumn<QString>("program");
        QStringList names = kPrograms;
        // Whatever else the build put beside them (a new helper, a benchmark) is checked as well.
        for (const QString& name : QDir(kBuildBin).entryList(QDir::Files | QDir::Executable, QDir::Name)) {
            if (!names.contains(name) && isElf(QDir(kBuildBin).filePath(name)))
                names.append(name);
        }
        for (const QString& name : names)
            QTest::newRow(qPrintable(QStringLiteral("build tree: ") + name)) << kBuildBin + QLatin1Char('/') + name;
        for (const QString& name : kPrograms) {
            QTest::newRow(qPrintable(QStringLiteral("installed: ") + name))
                << (m_installedDir.isEmpty() ? QString() : m_installedDir + QLatin1Char('/') + name);
        }
    }

    void runPathNamesOnlyTheProgramsFolder()
    {
        QFETCH(QString, program);
        if (program.isEmpty())
            QSKIP("cmake is not on PATH: nothing installed");
        QVERIFY2(isElf(program), qPrintable(program));
        QProcess readelf;
        readelf.start(m_readelf, {QStringLiteral("-d"), QStringLiteral("-W"), program});
        QVERIFY(readelf.waitForFinished(60000));
        QCOMPARE(readelf.exitCode(), 0);
        const QString section = QString::fromUtf8(readelf.readAllStandardOutput());
        QVERIFY2(section.contains(QStringLiteral("(NEEDED)")), qPrintable(section));
        // "(RUNPATH)  Library runpath: [a:b]" and the older RPATH alike.
        static const QRegularExpression runPath(QStringLiteral("\\((?:RPATH|RUNPATH)\\).*\\[(.*)\\]"));
        QRegularExpressionMatchIterator it = runPath.globalMatch(section);
        while (it.hasNext()) {
            const QString entries = it.next().captured(1);
            for (const QString& entry : entries.split(QLatin1Char(':'))) {
                const bool fromOrigin = entry == QLatin1String("$ORIGIN") ||
                                        entry.startsWith(QLatin1String("$ORIGIN/")) ||
                                        entry == QLatin1String("${ORIGIN}") ||
                                        entry.startsWith(QLatin1String("${ORIGIN}/"));
                QVERIFY2(fromOrigin, qPrintable(QStringLiteral("%1: run path [%2]").arg(program, entries)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_runpath)
#include "tst_runpath.moc"
