#pragma once

#include "RetranslatableDialog.h"

#include <QString>
#include <memory>

class QFontMetrics;

namespace Ui
{
class ExistingImageDialog;
}

// Asks what to do with an existing output file. Modal results are the worker's answer codes.
class ExistingImageDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    enum Answer : int {
        AnswerOverwrite = 1, // OK
        AnswerCancel = 2,    // stop the run
        AnswerRename = 4,    // Retry
        AnswerSkip = 5       // Ignore
    };

    explicit ExistingImageDialog(QWidget* parent = nullptr);
    ~ExistingImageDialog() override;

    // `tip` is shown above the name (translated when the language knows it); `applyToAll` shows the
    // "Apply to all" box, which always starts unchecked.
    void prepare(const QString& tip, bool applyToAll);
    // Shows `fileName` in at most two lines of the label, the second ending in "..." when it is cut.
    void setFileName(const QString& fileName);
    bool applyToAll() const;

    // The two-line form of `fileName` for a label `width` pixels wide drawn with `fm`.
    static QString shortenToTwoLines(const QString& fileName, const QFontMetrics& fm, int width);

protected:
    void retranslate() override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::ExistingImageDialog> ui;
    QString FTip;
    QString FShown;
};
