#pragma once

// Shared by the window-level conversion and settings tests: a driver that answers the modal dialogs of
// a run (they block in exec() inside the window's handlers, so they are answered from a timer), and the
// steps of a conversion on the real main window.

#include "CompletionDialog.h"
#include "ExistingImageDialog.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "PasswordPrompt.h"
#include "ProgressDialog.h"
#include "RenderClient.h"
#include "TestSupport.h"
#include "WindowParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace convtest
{

using testsupport::Corpus;
using testsupport::HaveCorpus;

// What the program needs around a window in a test: its language files, the interpreter helper, and a
// configuration folder of the test's own (never the user's).
inline void PrepareEnvironment(const QString& home)
{
    qputenv("HOME", QFile::encodeName(home));
    QStandardPaths::setTestModeEnabled(true);
    LanguageManager::instance().setFolder(QStringLiteral(ORVANE_BIN_DIR "/Langs"));
    RenderClient::setDefaultHelperPath(QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render"));
}

// Every window of a test starts from no settings file.
inline void ResetSettings()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).removeRecursively();
}

// The set-up each window test case shares: one home folder for the whole case, a fresh scratch folder
// for each test function, which starts with no settings file and no queued message-box answers and
// leaves no modal widget behind. The test's own slots call these (QVERIFY the bools), so that a skip
// or failure stays in the slot that reports it.
class WindowTestCase
{
public:
    bool PrepareHome() // initTestCase
    {
        if (!FHome.isValid())
            return false;
        PrepareEnvironment(FHome.path());
        return true;
    }

    bool StartTest() // init
    {
        FTmp = std::make_unique<QTemporaryDir>();
        if (!FTmp->isValid())
            return false;
        MessageBox::resetTestHooks();
        ResetSettings();
        return true;
    }

    void EndTest() // cleanup
    {
        while (QWidget* w = QApplication::activeModalWidget())
            w->close();
        MessageBox::resetTestHooks();
    }

    QString Home() const
    {
        return FHome.path();
    }
    // The scratch folder of the running test function, or a path in it.
    QString Tmp(const QString& name = QString()) const
    {
        return name.isEmpty() ? FTmp->path() : FTmp->filePath(name);
    }

private:
    QTemporaryDir FHome;
    std::unique_ptr<QTemporaryDir> FTmp;
};

// The completion dialog's text for `converted` of `total` files.
inline QString Completed(int converted, int total)
{
    return QString::number(converted) + QLatin1Char('/') + QString::number(total) +
           QStringLiteral(" PDF file(s) converted successfully.");
}

// The report's text for a stopped run: what stopped it (`how`), then `converted` of `total` files
// and the images written.
inline QString Stopped(const QString& how, int converted, int total, int images)
{
    return how + QStringLiteral("\n%1 of %2 PDF %3 converted, %4 %5 written.")
                     .arg(converted)
                     .arg(total)
                     .arg(total == 1 ? "file" : "files")
                     .arg(images)
                     .arg(images == 1 ? "image" : "images");
}

// One expected dialog and what to do with it.
struct DialogStep
{
    QString ObjectName;                // objectName of the dialog
    std::function<void(QDialog*)> Act; // must close the dialog
};

// Polls for visible dialogs and handles them in the order given. A dialog that is not the next one
// expected is recorded and closed, so that no test can hang on it.
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(QObject* parent = nullptr) : QObject(parent)
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
        FTimer.start();
    }

    void Expect(const QString& objectName, std::function<void(QDialog*)> act)
    {
        FSteps.append({objectName, std::move(act)});
    }
    // The same-name question: press `button`, with "Apply to all" ticked or not.
    void ExpectSameName(const QString& button, bool applyToAll = false)
    {
        Expect(QStringLiteral("ExistingImageDialog"), [this, button, applyToAll](QDialog* d) {
            SameNameFiles
                << d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text().remove(QLatin1Char('\n'));
            d->findChild<QCheckBox*>(QStringLiteral("applyToAllCheckBox"))->setChecked(applyToAll);
            d->findChild<QPushButton*>(button)->click();
        });
    }
    // The completion dialog: its text is kept; `button` closes it; `dontShow` ticks the box first.
    void ExpectCompleted(const QString& button = QStringLiteral("noButton"), bool dontShow = false)
    {
        Expect(QStringLiteral("CompletionDialog"), [this, button, dontShow](QDialog* d) {
            CompletedTexts << d->findChild<QLabel*>(QStringLiteral("resultLabel"))->text();
            CompletedTitles << d->windowTitle();
            for (const QString& list :
                 {QStringLiteral("failureList"), QStringLiteral("fontWarningList"), QStringLiteral("noteList")}) {
                auto* widget = d->findChild<QListWidget*>(list);
                QStringList& lines = list == QLatin1String("failureList")       ? CompletedFailures
                                     : list == QLatin1String("fontWarningList") ? CompletedFontWarnings
                                                                                : CompletedNotes;
                for (int i = 0; widget->isVisibleTo(d) && i < widget->count(); ++i)
                    lines << widget->item(i)->text();
            }
            CompletedButtons << d->findChild<QPushButton*>(QStringLiteral("yesButton"))->isVisibleTo(d);
            CompletedNoCaptions << d->findChild<QPushButton*>(QStringLiteral("noButton"))->text();
            if (dontShow)
                d->findChild<QCheckBox*>(QStringLiteral("dontShowAgainCheckBox"))->setChecked(true);
            d->findChild<QPushButton*>(button)->click();
        });
    }

    bool Done() const
    {
        return FSteps.isEmpty();
    }
    void stop()
    {
        FTimer.stop();
    }

    QStringList SameNameFiles;
    QStringList CompletedTexts;
    QStringList CompletedTitles;
    QStringList CompletedFailures;     // lines of the report's list of files not converted
    QStringList CompletedFontWarnings; // lines of its list of substituted fonts
    QStringList CompletedNotes;        // lines of its notes on the images (renderer, damage, page count)
    QList<bool> CompletedButtons;
    QStringList CompletedNoCaptions;
    QStringList Unexpected;
    // Called on every poll before the steps (for actions during a run).
    std::function<void()> OnPoll;

private:
    void Poll()
    {
        if (FBusy)
            return;
        FBusy = true; // an action may open a nested loop that polls again
        if (OnPoll)
            OnPoll();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible() || d->objectName() == QLatin1String("ProgressDialog"))
                continue;
            if (!FSteps.isEmpty() && d->objectName() == FSteps.first().ObjectName) {
                const DialogStep step = FSteps.takeFirst();
                step.Act(d);
            } else {
                Unexpected << d->objectName();
                d->reject();
            }
            break;
        }
        FBusy = false;
    }

    QTimer FTimer;
    QList<DialogStep> FSteps;
    bool FBusy = false;
};

// A main window on the build's program folder, with the controls a conversion uses.
class TWindow
{
public:
    TWindow() : Form(std::make_unique<MainWindow>(nullptr, QStringLiteral(ORVANE_BIN_DIR "/")))
    {
        wparts::pageCounter(Form.get())->setPasswordPrompt(&Passwords);
        Form->resize(700, 600);
        Form->show();
    }

    ~TWindow()
    {
        if (Form) {
            Form->close();
            Form.reset();
        }
    }

    template <typename T> T* Child(const char* name) const
    {
        T* w = Form->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

    // Adds a file the way the add commands do: its pages are counted (a protected file asks for its
    // password) and a row appears. Returns the page count.
    int add(const QString& path)
    {
        const int pages = wparts::pageCounter(Form.get())->countPages(path);
        if (pages >= 0) // an unreadable file or a cancelled password adds no row
            wparts::listModel(Form.get())->append(path, pages);
        return pages;
    }

    void SetPages(int row, const QString& pages)
    {
        wparts::selectRow(Form.get(), row);
        Child<QRadioButton>("somePagesRadio")->click();
        Child<QLineEdit>("pageSelectionEdit")->setText(pages);
    }

    // Format index: 0 jpg, 1 bmp, 2 png, 3 tif.
    void SetOutput(int format, int dpi, const QString& destination)
    {
        Child<QComboBox>("formatCombo")->setCurrentIndex(format);
        Child<QLineEdit>("resolutionEdit")->setText(QString::number(dpi));
        Child<QComboBox>("destinationCombo")->setEditText(destination);
    }

    void Convert()
    {
        Child<QAbstractButton>("convertButton")->click();
    }

    ProgressDialog* Progress() const
    {
        return wparts::progressDialog(Form.get());
    }

    // Waits until the worker has ended (the driver answers whatever it asks meanwhile).
    bool WaitForEnd(int ms = 120000) const
    {
        QElapsedTimer t;
        t.start();
        while (wparts::isConverting(Form.get()) && t.elapsed() < ms)
            QTest::qWait(20);
        return !wparts::isConverting(Form.get());
    }

    testsupport::QueuedPasswordPrompt Passwords;
    std::unique_ptr<MainWindow> Form;
};

// Image files of a folder, sorted by name.
inline QStringList Images(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace convtest
