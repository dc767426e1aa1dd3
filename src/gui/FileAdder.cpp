/*
 * Adds files to the PDF list one command at a time without blocking the window. start() resets the
 * shared state and builds a PdfIntake that checks paths against m_listed and appends accepted
 * files to the model. With folders, a thread fills m_found and polls m_cancel; its queued finished
 * signal runs searchDone, which appends the found files to the queue. countSome then takes the
 * queue in slices of about kSliceMs between events, and finish() hides the dialog, collects the
 * rejects and emits finished.
 */
#include "FileAdder.h"

#include "PageCounter.h"
#include "PdfListModel.h"
#include "ProgressDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace
{
// Files are counted in slices this long, so that the window and the gauge keep up.
constexpr int kSliceMs = 30;
} // namespace

FileAdder::FileAdder(PdfListModel* model, PageCounter* counter, QObject* parent)
    : QObject(parent), m_model(model), m_counter(counter)
{
}

FileAdder::~FileAdder()
{
    // Raising the flag first lets the search's continue-predicate end its walk, so the wait below
    // returns soon rather than after the whole folder tree.
    m_cancel = true;
    if (m_search) {
        m_search->wait();
        delete m_search;
    }
}

void FileAdder::setProgressDialog(ProgressDialog* dialog)
{
    m_progress = dialog;
    // Cancel only raises the flag; countSome and the search thread poll it, so the add stops at
    // the next file or folder step.
    connect(dialog, &ProgressDialog::cancelRequested, this, [this] {
        if (m_running)
            m_cancel = true;
    });
}

bool FileAdder::isRunning() const
{
    return m_running;
}

PageCounter* FileAdder::pageCounter() const
{
    return m_counter;
}

bool FileAdder::start(const QStringList& files, const QStringList& folders, bool subfolders)
{
    if (m_running)
        return false;
    m_running = true;
    m_cancel = false;
    // The given files go first; folder results are appended only later, in searchDone.
    m_queue = files;
    m_found.clear();
    m_next = 0;
    m_listed.clear();
    // Seeded from the rows already shown; the intake's first callback answers from this set.
    for (const PdfListEntry& entry : m_model->entries())
        m_listed.insert(entry.path);
    m_intake = std::make_unique<PdfIntake>(
        *m_counter, [this](const QString& path) { return m_listed.contains(path); },
        [this](const QString& path, int pageCount) {
            // Recording each path as it is listed means a path met twice in one run, such as given
            // as a file and also found under a folder, already shows as listed the second time.
            m_listed.insert(path);
            m_model->append(path, pageCount);
        });

    if (m_progress) {
        // Modal while files are counted: the list, Remove All, Convert and closing wait for the end.
        m_progress->prepare(static_cast<int>(files.size()), tr("Loading PDF files, please wait..."), false);
        if (!folders.isEmpty())
            m_progress->progressBar()->setRange(0, 0); // searching: no end known yet
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->show();
    }
    if (folders.isEmpty()) {
        QTimer::singleShot(0, this, &FileAdder::countSome);
        return true;
    }
    // The thread writes only m_found and reads only the atomic m_cancel; the main thread touches
    // m_found again only in searchDone, after the thread has finished.
    m_search = QThread::create([this, folders, subfolders] {
        PdfIntake::findPdfFiles(folders, subfolders, m_found, [this] { return !m_cancel; });
    });
    // Queued, so searchDone runs on the adder's thread and not on the search thread.
    connect(m_search, &QThread::finished, this, &FileAdder::searchDone, Qt::QueuedConnection);
    m_search->start();
    return true;
}

void FileAdder::searchDone()
{
    // The finished signal comes as the thread ends; waiting makes sure it has fully stopped before
    // it is deleted.
    m_search->wait();
    delete m_search;
    m_search = nullptr;
    if (cancelled()) {
        finish(false);
        return;
    }
    m_queue += m_found;
    m_found.clear();
    if (m_progress) {
        QProgressBar* gauge = m_progress->progressBar();
        gauge->setRange(0, static_cast<int>(m_queue.size()));
        gauge->setValue(0);
    }
    countSome();
}

void FileAdder::countSome()
{
    QElapsedTimer slice;
    slice.start();
    while (m_next < m_queue.size()) {
        if (cancelled()) {
            finish(false);
            return;
        }
        const PdfIntake::Outcome outcome = m_intake->addFile(m_queue.at(m_next++));
        // A file counts on the gauge when it was listed or its password was asked.
        if (m_progress &&
            (outcome == PdfIntake::Outcome::Taken || outcome == PdfIntake::Outcome::PasswordCancelled))
            m_progress->progressBar()->setValue(m_progress->progressBar()->value() + 1);
        // Checked after each file, so every call lists at least one file; a single file taking 50
        // ms ends its slice alone, then the zero timer lets the event loop run first.
        if (slice.elapsed() >= kSliceMs) {
            QTimer::singleShot(0, this, &FileAdder::countSome);
            return;
        }
    }
    // A cancel that arrived during the last file still reports the run as not completed.
    finish(!cancelled());
}

bool FileAdder::cancelled() const
{
    return m_cancel || (m_progress && m_progress->isCancelled());
}

void FileAdder::finish(bool completed)
{
    if (m_progress) {
        m_progress->hide();
        m_progress->setWindowModality(Qt::NonModal);
    }
    // The rejects are read before the intake is destroyed; with no intake an empty set is
    // reported.
    const IntakeRejects rejects = m_intake ? m_intake->rejects() : IntakeRejects();
    m_intake.reset();
    m_queue.clear();
    m_running = false;
    emit finished(completed, rejects);
}
