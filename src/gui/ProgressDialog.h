#pragma once

#include "RetranslatableDialog.h"

#include <QPointer>
#include <QString>
#include <memory>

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

    // The gauge, for callers that set its range or value directly.
    QProgressBar* progressBar() const;
    QLabel* messageLabel() const;
public slots:
    void requestCancel();
    // The run's progress: pages done so far.
    void setProgress(int value);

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

    std::unique_ptr<Ui::ProgressDialog> ui;
    bool m_cancelled = false;
    bool m_servesConversion = false;
    bool m_asking = false;
    QString m_text;
    bool m_prepared = false;
};
