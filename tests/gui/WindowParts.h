#pragma once

// The main window's parts as a test reaches them: by objectName, through the panels' and objects'
// own interfaces (the window has no test-only members).

#include "ConversionController.h"
#include "FileAdder.h"
#include "FileListPanel.h"
#include "MainWindow.h"
#include "OutputOptionsPanel.h"
#include "PageSelectionPanel.h"
#include "PdfListModel.h"
#include "ProgressDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include "MessageBox.h"
#include "PageCounter.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace wparts
{

template <typename T> T* part(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("the window has no %s", name);
    return found;
}

inline FileListPanel* fileList(const QWidget* w)
{
    return part<FileListPanel>(w, "fileListPanel");
}

inline PdfListModel* listModel(const QWidget* w)
{
    return fileList(w)->model();
}

inline const QList<PdfListEntry>& entries(const QWidget* w)
{
    return listModel(w)->entries();
}

inline int currentRow(const QWidget* w)
{
    return fileList(w)->currentRow();
}

inline void selectRow(const QWidget* w, int row)
{
    fileList(w)->selectRow(row);
}

inline FileAdder* adder(const QWidget* w)
{
    return part<FileAdder>(w, "fileAdder");
}

inline PageCounter* pageCounter(const QWidget* w)
{
    return adder(w)->pageCounter();
}

inline bool isAdding(const QWidget* w)
{
    return adder(w)->isRunning();
}

inline ProgressDialog* progressDialog(const QWidget* w)
{
    return w->findChild<ProgressDialog*>();
}

inline OutputOptionsPanel* outputOptions(const QWidget* w)
{
    return part<OutputOptionsPanel>(w, "outputOptionsPanel");
}

// From the start of a run until its end has been reported, Convert is off.
inline bool isConverting(const QWidget* w)
{
    return !part<QAction>(w, "actionConvert")->isEnabled();
}

// The job of the last run started; null before the first.
inline const ConversionJob* lastJob(const QWidget* w)
{
    auto* conversion = w->findChild<ConversionController*>(QStringLiteral("conversion"));
    return conversion ? &conversion->job() : nullptr;
}

// A program folder of the test's own with the build's program data, or with `constDat` as its
// data/const.dat (empty: none), for windows that must see other program data.
inline QString programFolder(const QTemporaryDir& dir, const QByteArray& constDat)
{
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    QDir(dir.path()).mkpath(QStringLiteral("skin"));
    QFile::copy(QStringLiteral(ORVANE_BIN_DIR "/skin/2010Silver_Aero.skn"), dir.filePath(QStringLiteral("skin/2010Silver_Aero.skn")));
    if (!constDat.isEmpty()) {
        QFile f(dir.filePath(QStringLiteral("data/const.dat")));
        if (f.open(QIODevice::WriteOnly))
            f.write(constDat);
    }
    return dir.path() + QLatin1Char('/');
}

inline QByteArray buildConstDat()
{
    QFile f(QStringLiteral(ORVANE_BIN_DIR "/data/const.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts a run that lasts: every page of a long corpus document at a low resolution into `folder`.
// False when it did not start.
inline bool startLongRun(QWidget* w, const QString& folder)
{
    const QString pdf = QStringLiteral(ORVANE_CORPUS_DIR "/GeoTopo-komprimiert.pdf");
    const int pages = pageCounter(w)->countPages(pdf);
    if (pages <= 0)
        return false;
    listModel(w)->append(pdf, pages);
    QDir().mkpath(folder);
    part<QComboBox>(w, "destinationCombo")->setEditText(folder);
    part<QRadioButton>(w, "resolutionRadio")->setChecked(true);
    part<QLineEdit>(w, "resolutionEdit")->setText(QStringLiteral("10"));
    part<QAbstractButton>(w, "convertButton")->click();
    return isConverting(w);
}

// Stops a run through Convert > Stop and waits for its end, closing the report.
inline bool stopRun(QWidget* w)
{
    // The report blocks in exec(): a timer closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* report = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            report->reject();
    });
    closer.start(20);
    MessageBox::queueAnswers({QMessageBox::Yes});
    part<QAction>(w, "actionStop")->trigger();
    for (int waited = 0; isConverting(w) && waited < 60000; waited += 20)
        QTest::qWait(20);
    return !isConverting(w);
}

} // namespace wparts
