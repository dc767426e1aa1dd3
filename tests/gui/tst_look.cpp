// The windows follow the desktop's look: its palette, light or dark, unless the silver skin is
// chosen. With ORVANE_SCREENSHOT_DIR set, every window is also saved there in each look and
// language, for a person to look at.

#include "AboutDialog.h"
#include "CompletionDialog.h"
#include "ExistingImageDialog.h"
#include "FolderPickerDialog.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "PagePickerDialog.h"
#include "PasswordDialog.h"
#include "ProgramInfo.h"
#include "ProgressDialog.h"
#include "RejectedFilesDialog.h"
#include "TestSupport.h"
#include "WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{
const QString kBin = QStringLiteral(ORVANE_BIN_DIR);

// Window (45,45,48) has lightness (48+45)/2 ≈ 46 and Base (30,30,32) about 31 on Qt's 0-255 scale,
// well under the limits darkDesktopGivesADarkWindow checks.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(120, 120, 120);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled text is grey in every text role.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}
} // namespace

// cleanup brings back the light palette, no style sheet and English, so each test starts from the
// desktop's default look.
class tst_look : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Removes saved settings, so no language or skin chosen in an earlier run carries over.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).removeRecursively();
        LanguageManager::instance().setFolder(kBin + QStringLiteral("/Langs"));
        // Saved before any test changes the palette, for cleanup to restore.
        m_light = QApplication::palette();
    }

    void cleanup()
    {
        QApplication::setPalette(m_light);
        qApp->setStyleSheet(QString());
        LanguageManager::instance().setLanguage(QStringLiteral("en"));
    }

    void darkDesktopGivesADarkWindow()
    {
        QApplication::setPalette(darkPalette());
        MainWindow w(nullptr, kBin);
        w.resize(800, 560);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // No style sheet means the window follows the desktop palette rather than a skin.
        QVERIFY(qApp->styleSheet().isEmpty());
        // The empty list and the window around it take the desktop's dark colours.
        auto* list = w.findChild<QTableView*>(QStringLiteral("fileList"));
        const QImage inside = list->viewport()->grab().toImage();
        // A pixel near the lower left corner of the empty list must be dark; on failure its colour
        // is printed.
        QVERIFY2(inside.pixelColor(4, inside.height() - 4).lightness() < 80,
                 qPrintable(inside.pixelColor(4, inside.height() - 4).name()));
        const QImage whole = w.grab().toImage();
        // A pixel at the right edge, half-way down, shows the window background.
        QVERIFY(whole.pixelColor(whole.width() - 3, whole.height() / 2).lightness() < 100);
    }

    void optionsFitWithoutScrolling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("zh_CN") << "zh_CN";
    }

    void optionsFitWithoutScrolling()
    {
        // On a screen with room the options column shows whole at the window's first size.
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance().setLanguage(language));
        MainWindow w(nullptr, kBin);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* options = w.findChild<QScrollArea*>(QStringLiteral("optionsScrollArea"));
        // If the scroll area may shrink below its content's preferred height, the column cannot be
        // shown whole.
        if (options->minimumHeight() < options->widget()->sizeHint().height())
            QSKIP("the screen is too low for the whole column: it scrolls by design");
        // Retried because the layout settles after the window is shown; a maximum of 0 means
        // nothing to scroll.
        QTRY_COMPARE(options->verticalScrollBar()->maximum(), 0);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("language");
        // Three looks times two languages give six rows, named like "dark zh_CN".
        for (const char* look : {"light", "dark", "silver"})
            for (const char* language : {"en", "zh_CN"})
                QTest::addRow("%s %s", look, language) << QString::fromLatin1(look) << QString::fromLatin1(language);
    }

    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set ORVANE_SCREENSHOT_DIR to save the windows");
        QFETCH(QString, look);
        QFETCH(QString, language);
        QDir().mkpath(folder);
        // The dark palette is set before the window exists; the silver skin is chosen from the
        // window's menu afterwards.
        if (look == QLatin1String("dark"))
            QApplication::setPalette(darkPalette());
        MainWindow w(nullptr, kBin);
        // The window starts in the language it kept (none here: the system's); the menu chooses.
        w.findChild<QAction*>(QStringLiteral("Language_") + language)->trigger();
        if (look == QLatin1String("silver"))
            w.findChild<QAction*>(QStringLiteral("actionSkinSilver"))->trigger();
        const QString corpus = QStringLiteral(ORVANE_CORPUS_DIR "/");
        for (const char* name : {"minimal-document.pdf", "GeoTopo-komprimiert.pdf", "ünïcödé-日本語-habibi.pdf"}) {
            const QString path = corpus + QString::fromUtf8(name);
            const int pages = wparts::pageCounter(&w)->countPages(path);
            // A file whose count is not positive is left out of the list.
            if (pages > 0)
                wparts::listModel(&w)->append(path, pages);
        }
        wparts::selectRow(&w, 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        // E.g. "-dark-en-x1.png"; the scale factor comes from QT_SCALE_FACTOR, 1 when unset.
        const QString suffix = QLatin1Char('-') + look + QLatin1Char('-') + language +
                               QStringLiteral("-x") + qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")) +
                               QStringLiteral(".png");
        // Shows the window, lets it paint for 50 ms, saves the grab and hides it again before the
        // next one.
        const auto save = [&](QWidget* window, const QString& name) {
            window->show();
            QCoreApplication::processEvents();
            QTest::qWait(50);
            window->grab().save(folder + QLatin1Char('/') + name + suffix);
            window->hide();
        };
        save(&w, QStringLiteral("MainWindow"));
        {
            ProgressDialog d(&w);
            d.prepare(117, QCoreApplication::translate("MainWindow", "Converting..."), true);
            d.setProgress(40);
            save(&d, QStringLiteral("ProgressDialog"));
        }
        {
            ExistingImageDialog d(&w);
            d.prepare(QStringLiteral("The file already exists"), true);
            d.setFileName(QStringLiteral("/home/user/Pictures/GeoTopo-komprimiert_12.png"));
            save(&d, QStringLiteral("ExistingImageDialog"));
        }
        {
            FolderPickerDialog d(&w);
            d.configure(ShowTraverseBox | ShowNewFolderButton | ShowOkButton | ShowCancelButton, QString(), true);
            d.setCurrentPath(QDir::tempPath());
            save(&d, QStringLiteral("FolderPickerDialog"));
        }
        {
            CompletionDialog d(&w);
            d.prepare(QStringLiteral("2/3"));
            d.setFailures({corpus + QStringLiteral("truncated-lorem-ipsum.pdf: the document could not be opened")});
            d.setNotes({corpus + QStringLiteral("report.pdf: drawn by poppler, the fallback renderer: pages 2-3"),
                        corpus + QStringLiteral("report.pdf: the PDF is damaged; page 4 may be incomplete")});
            d.setFontWarnings({corpus + QStringLiteral("report.pdf: Helvetica, Times-Roman")});
            save(&d, QStringLiteral("CompletionDialog"));
        }
        {
            CompletionDialog d(&w);
            d.prepare(QCoreApplication::translate("MainWindow", "The conversion was stopped.") + QLatin1Char('\n') + QStringLiteral("0 / 1"));
            d.setStopped(true);
            d.useSingleButton();
            save(&d, QStringLiteral("CompletionDialogStopped"));
        }
        {
            // A question with verbs, grabbed while it waits for its answer.
            QTimer::singleShot(100, &w, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    box->grab().save(folder + QStringLiteral("/MessageBox") + suffix);
                    box->close();
                }
            });
            MessageBox::ask(&w, QCoreApplication::translate("ProgressDialog", "Are you sure you want to stop the conversion?"),
                            MessageType::Confirmation, QCoreApplication::translate("ProgressDialog", "&Stop"),
                            QCoreApplication::translate("ProgressDialog", "&Continue"), QMessageBox::No);
        }
        {
            RejectedFilesDialog d(&w);
            IntakeRejects rejects;
            rejects.alreadyListed = {corpus + QStringLiteral("minimal-document.pdf")};
            rejects.missing = {corpus + QStringLiteral("gone.pdf")};
            rejects.unreadable = {corpus + QStringLiteral("smile-png-renamed.pdf")};
            rejects.passwordSkipped = {corpus + QStringLiteral("libreoffice-writer-password.pdf")};
            d.setFiles(rejects);
            save(&d, QStringLiteral("RejectedFilesDialog"));
        }
        {
            AboutDialog d(&w);
            const std::optional<ProgramInfo> info = ProgramInfo::fromFile(kBin + QStringLiteral("/data/const.dat"));
            // Without readable program info the dialog is saved unprepared.
            if (info)
                d.prepare(&*info);
            save(&d, QStringLiteral("AboutDialog"));
        }
        {
            PasswordDialog d(&w);
            d.prepare(QStringLiteral("libreoffice-writer-password.pdf"), QStringLiteral("libreoffice-writer-password.pdf"), true);
            save(&d, QStringLiteral("PasswordDialog"));
        }
        {
            PagePickerDialog d(&w);
            if (d.setDocument(corpus + QStringLiteral("GeoTopo-komprimiert.pdf"))) {
                d.show();
                // Waits only when the document opened; otherwise the empty picker is saved.
                QTest::qWait(1500); // thumbnails arrive
            }
            save(&d, QStringLiteral("PagePickerDialog"));
        }
    }

private:
    // The application palette before any test changed it.
    QPalette m_light;
};

QTEST_MAIN(tst_look)
#include "tst_look.moc"
