#pragma once

#include "RetranslatableDialog.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>

struct ConversionJob;

class QLabel;
class QProgressBar;

namespace Ui
{
class ProgressDialog;
}

// The one modeless progress window of the program. It serves conversion runs (where a stop must be
// confirmed and the run is held meanwhile) and add commands (where Cancel only raises the flag that the
// command polls).
class ProgressDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;

    // Prepares the dialog for one operation: `convert` says whether it serves a conversion run.
    // Clears the stop request, shows `text` as caption and text, sets the gauge to 0..total.
    void prepare(int total, const QString& text, bool convert);

    // The user asked to stop (and confirmed it, in a conversion).
    bool isCancelled() const;
    bool servesConversion() const
    {
        return m_servesConversion;
    }

    // Adds `inc` to the gauge and repaints label and gauge at once (the add commands run on the
    // window thread between event pumps).
    void step(int inc);

    // The files of the conversion run just prepared, so the text names the page under way
    // ("Converting report.pdf, page 12 of 117").
    void setRunFiles(const ConversionJob& job);

    // The gauge, for callers that set its range or value directly.
    QProgressBar* progressBar() const;
    QLabel* messageLabel() const;
public slots:
    void requestCancel();
    // The run's progress: pages done so far.
    void setProgress(int value);
    // A page of the run started and ended (see ConversionWorker). Of the pages under way the one
    // started first is named: the one a run stuck on a page waits for.
    void pageStarted(int fileIndex, int page);
    void pageEnded(int fileIndex, int page);

signals:
    // A confirmed stop (conversion) or a Cancel press (add command).
    void cancelRequested();
    // A conversion's stop question opens and closes: the run is to be held meanwhile. A confirmed
    // stop comes between the two, as cancelRequested().
    void pauseRequested();
    void resumeRequested();

protected:
    void retranslate() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* ownerWindow() const;
    // The operation's text, or the page under way of a conversion run.
    void showText();

    struct RunFile
    {
        QString name;       // the PDF's file name
        int pageCount = 0;
        bool oneImage = false; // a multi-page TIFF: its pages are drawn as one
    };

    std::unique_ptr<Ui::ProgressDialog> ui;
    bool m_cancelled = false;
    bool m_servesConversion = false;
    bool m_asking = false;
    QString m_text;
    bool m_prepared = false;
    QVector<RunFile> m_runFiles;
    QVector<std::pair<int, int>> m_underWay; // (file, page) in the order they started
    std::pair<int, int> m_shown{-1, 0};      // the page named; kept between two pages
};
