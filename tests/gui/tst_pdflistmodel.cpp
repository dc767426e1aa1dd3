// The file list's model on its own: it owns the rows, keeps Qt's model rules, sorts with its tie rules.

#include "PdfListModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each test function gets a fresh temporary directory, model and model tester from init; the
// previous ones are released when init replaces them.
class TestPdfListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsAndCells();
    void sortKeepsTieRules_data();
    void sortKeepsTieRules();

private:
    // Creates a file of the given byte length so the size column has a real size to read; if that
    // fails, it only warns and still returns the path.
    QString makeFile(const QString& name, qint64 size)
    {
        const QString path = m_dir->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            qWarning("cannot make %s", qPrintable(path));
        return path;
    }
    // Returns the names in the model's current row order, used to check sorting.
    QStringList names() const
    {
        QStringList out;
        for (const PdfListEntry& entry : m_model->entries())
            out << entry.name;
        return out;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdfListModel> m_model;
    // Declared after m_model, so it is destroyed first and never checks a model that is already
    // gone.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestPdfListModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = std::make_unique<PdfListModel>();
    // The tester checks Qt's model rules on each change the model signals and reports any breach
    // as a QtTest failure.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestPdfListModel::rowsAndCells()
{
    const QString a = makeFile(QStringLiteral("a.PDF"), 3000);
    const QString b = makeFile(QStringLiteral("b.pdf"), 10);
    m_model->append(a, 7);
    m_model->append(b, 2);
    QCOMPARE(m_model->rowCount(), 2);
    QVERIFY(m_model->contains(a));
    // Path lookup is case-sensitive: A.PDF in the same folder does not match a.PDF.
    QVERIFY(!m_model->contains(m_dir->filePath(QStringLiteral("A.PDF"))));

    const auto cell = [this](int row, int column) { return m_model->index(row, column).data().toString(); };
    // The name column shows the file a.PDF as a.pdf.
    QCOMPARE(cell(0, PdfListModel::NameColumn), QStringLiteral("a.pdf"));
    // 3000 bytes / 1024 = 2.9297, shown with two decimals as 2.93 kB.
    QCOMPARE(cell(0, PdfListModel::SizeColumn), QStringLiteral("2.93 kB"));
    QCOMPARE(cell(0, PdfListModel::PageCountColumn), QStringLiteral("7"));
    QCOMPARE(cell(0, PdfListModel::PagesColumn), QStringLiteral("All Pages"));
    // Every cell of a row shows the full path on hover.
    for (int column = 0; column < m_model->columnCount(); ++column)
        QCOMPARE(m_model->index(0, column).data(Qt::ToolTipRole).toString(), a);

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Choosing pages 2, 1 for row 1 emits one dataChanged, and the cell shows the pages in the
    // order given.
    m_model->setPages(1, PageSelection::parse(QStringLiteral("2, 1")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cell(1, PdfListModel::PagesColumn), QStringLiteral("2, 1"));
    m_model->setPages(1, PageSelection::parse(QStringLiteral("2, 1"))); // the same choice: no change
    QCOMPARE(changed.size(), 1);

    m_model->remove(0);
    QCOMPARE(names(), QStringList{QStringLiteral("b.pdf")});
    // An out-of-range row is ignored, and nothing is removed.
    m_model->remove(5); // no such row
    QCOMPARE(m_model->count(), 1);
    m_model->clear();
    QVERIFY(m_model->isEmpty());
}

void TestPdfListModel::sortKeepsTieRules_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // Rows in: a.pdf (5000 B, 3 pages), A.pdf (5000, 3), b.pdf (1000, 9), ab.pdf (9000, 1).
    // Equal keys keep their order (letter case aside for names), whichever way the sort goes.
    QTest::newRow("name up") << 0 << true << QStringList{"a.pdf", "A.pdf", "ab.pdf", "b.pdf"};
    // Descending order still puts a.pdf before A.pdf: ties keep their insertion order instead of
    // being reversed.
    QTest::newRow("name down") << 0 << false << QStringList{"b.pdf", "ab.pdf", "a.pdf", "A.pdf"};
    QTest::newRow("size up") << 1 << true << QStringList{"b.pdf", "a.pdf", "A.pdf", "ab.pdf"};
    QTest::newRow("size down") << 1 << false << QStringList{"ab.pdf", "a.pdf", "A.pdf", "b.pdf"};
    QTest::newRow("pages up") << 2 << true << QStringList{"ab.pdf", "a.pdf", "A.pdf", "b.pdf"};
    QTest::newRow("pages down") << 2 << false << QStringList{"b.pdf", "a.pdf", "A.pdf", "ab.pdf"};
    // Sorting on the selected-pages column leaves the insertion order as it is.
    QTest::newRow("selected pages do not sort")
        << 3 << true << QStringList{"a.pdf", "A.pdf", "b.pdf", "ab.pdf"};
}

void TestPdfListModel::sortKeepsTieRules()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    // A.pdf goes in a subfolder so it cannot clash with a.pdf on a file system that ignores case.
    QDir(m_dir->path()).mkpath(QStringLiteral("upper"));
    m_model->append(makeFile(QStringLiteral("a.pdf"), 5000), 3);
    m_model->append(makeFile(QStringLiteral("upper/A.pdf"), 5000), 3);
    m_model->append(makeFile(QStringLiteral("b.pdf"), 1000), 9);
    m_model->append(makeFile(QStringLiteral("ab.pdf"), 9000), 1);
    // Only a.pdf gets a page choice, so the check below can tell whether that choice moved with
    // its row.
    m_model->setPages(0, PageSelection::parse(QStringLiteral("2")));

    m_model->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QCOMPARE(names(), expected);
    // The page choice travels with its file.
    for (const PdfListEntry& entry : m_model->entries())
        QCOMPARE(entry.pages.isAllPages(), entry.path != m_dir->filePath(QStringLiteral("a.pdf")));
}

QTEST_MAIN(TestPdfListModel)
#include "tst_pdflistmodel.moc"
