#pragma once

#include "PdfIntake.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>

class PageCounter;
class PdfListModel;
class ProgressDialog;
class QThread;

// One add command at a time, without blocking the window: folders are searched on a thread of
// their own, then the files are counted and listed a few at a time between events, under the
// progress dialog (modal, its gauge live and its Cancel heard).
class FileAdder : public QObject
{
    Q_OBJECT
public:
    // `counter` must outlive the adder.
    FileAdder(PdfListModel* model, PageCounter* counter, QObject* parent = nullptr);
    ~FileAdder() override;

    // The dialog that shows the add; created by the caller, shared with the runs.
    void setProgressDialog(ProgressDialog* dialog);

    // Starts an add: the files as given, then the PDF files under the folders (sub-folders too when
    // `subfolders`). False when an add is under way.
    bool start(const QStringList& files, const QStringList& folders, bool subfolders);
    bool isRunning() const;
    PageCounter* pageCounter() const;

signals:
    // The add is over. `completed` is false when the user cancelled it; what was listed stays.
    void finished(bool completed, const IntakeRejects& rejects);

private:
    void searchDone();
    void countSome();
    void finish(bool completed);
    bool cancelled() const;

    PdfListModel* m_model;
    PageCounter* m_counter;
    QPointer<ProgressDialog> m_progress;
    std::unique_ptr<PdfIntake> m_intake;
    QThread* m_search = nullptr;
    std::atomic_bool m_cancel{false};
    QStringList m_queue;
    QStringList m_found; // written by the search thread until it ends
    QSet<QString> m_listed;
    qsizetype m_next = 0;
    bool m_running = false;
};
