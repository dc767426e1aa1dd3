#pragma once

#include "CancelSource.h"
#include "RetranslatableDialog.h"

#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class PauseGate;

namespace Ui
{
class ProgressDialog;
}

// The one modeless progress window of the program. It serves conversion runs (where a stop must be
// confirmed and the worker is held at its pause gate meanwhile) and add commands (where Cancel only
// raises the flag that the command polls).
class ProgressDialog : public RetranslatableDialog, public CancelSource
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;

    // Prepares the dialog for one operation: `convert` says whether it serves a conversion run.
    // Clears the stop request, shows `str` as caption and text, sets the gauge to 0..count.
    void prepare(int count, const QString& str, bool convert);

    // The user asked to stop (and confirmed it, in a conversion). Safe to call from the worker.
    bool isCancelled() const override;
    bool servesConversion() const
    {
        return bConvert;
    }

    // Adds `inc` to the gauge and repaints label and gauge at once (the add commands run on the
    // window thread between event pumps).
    void step(int inc);

    // The gauge, for callers that set its range or value directly.
    QProgressBar* progressBar() const;
    QLabel* messageLabel() const;

    // The gate of the current conversion run: closed while the stop question is open. May be null.
    void setPauseGate(PauseGate* gate);

public slots:
    void requestCancel();
    // The worker's progress (pages done), delivered by a queued connection.
    void setProgress(int value);

signals:
    // A confirmed stop (conversion) or a Cancel press (add command).
    void cancelRequested();

protected:
    void retranslate() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* ownerWindow() const;

    std::unique_ptr<Ui::ProgressDialog> ui;
    std::atomic<bool> bCancel{false};
    bool bConvert = false;
    bool bAsking = false;
    QString FText;
    bool FPrepared = false;
    PauseGate* FGate = nullptr;
};
