// A full disk never leaves an image behind under its name, in any format: a disk with no room, one
// with room for part of the image (short writes), and one that is full for 2 ms at a time while the
// image is written. Each page either fails with "no space left" and leaves nothing, or is whole.
// Needs a small tmpfs: runs as root, skips otherwise.

#include "ImageCheck.h"
#include "RenderClient.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::Corpus;
using testsupport::HaveCorpus;

namespace
{

const QString kHelper = QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render");

// A tmpfs of `kilobytes` mounted at `folder` for the life of the object.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 kilobytes) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const
    {
        return m_mounted;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Entries of `folder`, hidden ones included.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool whole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !ImageCheck::isComplete(file.handle()))
        return false;
    file.close();
    return QImageReader(path).canRead();
}

} // namespace

class TestDiskFull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noRoom_data();
    void noRoom();
    void fullForMoments_data();
    void fullForMoments();

private:
    RenderRequest request(const QString& format, const QString& colour, const QString& folder) const;
    qint64 imageBytes(const RenderRequest& request);
    QTemporaryDir m_dir;
};

void TestDiskFull::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    if (geteuid() != 0)
        QSKIP("Mounting a small tmpfs needs root.");
}

RenderRequest TestDiskFull::request(const QString& format, const QString& colour, const QString& folder) const
{
    RenderRequest r;
    r.pdfPath = Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"));
    r.page = 3;
    r.resolution = 100;
    r.outputPath = folder + QStringLiteral("/page.") + format;
    r.image.format = format;
    if (colour == QLatin1String("gray"))
        r.image.colour = RenderProtocol::Colour::Gray;
    else if (colour == QLatin1String("mono"))
        r.image.colour = RenderProtocol::Colour::Mono;
    // 1-bit pages are small: a higher resolution gives them a few pages of disk.
    if (colour == QLatin1String("mono"))
        r.resolution = 300;
    else if (colour == QLatin1String("pages")) // a multi-page TIFF
        r.morePages = {1, 2};
    return r;
}

// Size of the image the request gives on a disk with room.
qint64 TestDiskFull::imageBytes(const RenderRequest& request)
{
    RenderRequest r = request;
    r.outputPath = m_dir.filePath(QFileInfo(request.outputPath).fileName());
    r.replace = true;
    RenderClient client(kHelper);
    if (!client.render(r).ok())
        return -1;
    return QFileInfo(r.outputPath).size();
}

void TestDiskFull::noRoom_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("room"); // kilobytes short of the image's size; -1: a disk already full
    for (const char* format : {"png", "jpg", "bmp", "tif"}) {
        QTest::addRow("%s no room", format) << format << "rgb" << -1;
        QTest::addRow("%s short write", format) << format << "rgb" << 12;
    }
    QTest::newRow("png 1-bit short write") << "png" << "mono" << 8;
    QTest::newRow("tif 1-bit short write") << "tif" << "mono" << 8;
    QTest::newRow("tif gray no room") << "tif" << "gray" << -1;
    QTest::newRow("tif pages short write") << "tif" << "pages" << 12;
}

void TestDiskFull::noRoom()
{
    QFETCH(QString, format);
    QFETCH(QString, colour);
    QFETCH(int, room);
    const QString folder = m_dir.filePath(QStringLiteral("disk"));
    RenderRequest r = request(format, colour, folder);
    qint64 kilobytes = 64;
    if (room >= 0) {
        const qint64 bytes = imageBytes(r);
        QVERIFY(bytes > 0);
        kilobytes = std::max<qint64>(4, bytes / 1024 - room);
        QVERIFY(kilobytes * 1024 < bytes - 4096);
    }
    SmallDisk disk(folder, kilobytes);
    QVERIFY(disk.mounted());
    if (room < 0) {
        // Another file has taken every byte.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }
    RenderClient client(kHelper);
    const RenderResult result = client.render(r);
    QVERIFY2(!result.ok(), "a page was reported written on a disk without room for it");
    QCOMPARE(result.systemError, ENOSPC);
    QCOMPARE(entriesOf(folder), room < 0 ? QStringList{QStringLiteral("filler")} : QStringList());
}

void TestDiskFull::fullForMoments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("colour");
    for (const char* format : {"png", "jpg", "bmp", "tif"})
        QTest::addRow("%s", format) << format << "rgb";
    QTest::newRow("tif 1-bit") << "tif" << "mono";
}

void TestDiskFull::fullForMoments()
{
    QFETCH(QString, format);
    QFETCH(QString, colour);
    const QString folder = m_dir.filePath(QStringLiteral("moments"));
    RenderRequest r = request(format, colour, folder);
    const qint64 bytes = imageBytes(r);
    QVERIFY(bytes > 0);
    SmallDisk disk(folder, bytes / 1024 * 2 + 256);
    QVERIFY(disk.mounted());

    // Something else takes every free byte for 2 ms, then lets go for a moment, again and again.
    std::atomic<bool> done{false};
    const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
    std::thread hog([&] {
        std::vector<char> block(64 * 1024, 'x');
        int round = 0;
        while (!done.load()) {
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (::ftruncate(fd, 0) != 0) {
            }
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * (++round % 4)));
        }
        ::unlink(filler.constData());
    });
    const auto stopHog = qScopeGuard([&] {
        done.store(true);
        hog.join();
    });

    RenderClient client(kHelper);
    int failed = 0;
    int written = 0;
    for (int i = 0; i < 8; ++i) {
        r.outputPath = folder + QStringLiteral("/page%1.").arg(i) + format;
        const RenderResult result = client.render(r);
        if (result.ok()) {
            QVERIFY2(whole(r.outputPath), qPrintable(r.outputPath + QStringLiteral(" was named but is not whole")));
            ++written;
        } else {
            QCOMPARE(result.systemError, ENOSPC);
            QVERIFY(!QFile::exists(r.outputPath));
            ++failed;
        }
    }
    qInfo("%d written, %d refused for want of room", written, failed);
    // No hidden or partial file stays behind either way.
    for (const QString& entry : entriesOf(folder))
        QVERIFY2(entry == QLatin1String("filler") || entry.startsWith(QLatin1String("page")), qPrintable(entry));
}

QTEST_GUILESS_MAIN(TestDiskFull)
#include "tst_diskfull.moc"
