#pragma once

#include "ConversionJob.h"
#include "RetranslatableDialog.h"

#include <QString>
#include <memory>

class QFontMetrics;

namespace Ui
{
class ExistingImageDialog;
}

// Asks what to do with an existing output file; answer() tells which button closed it.
class ExistingImageDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit ExistingImageDialog(QWidget* parent = nullptr);
    ~ExistingImageDialog() override;

    // `tip` is shown above the name (translated when the language knows it); `applyToAll` shows the
    // "Apply to all" box, which always starts unchecked.
    void prepare(const QString& tip, bool applyToAll);
    // Shows `fileName` in at most two lines of the label, the second ending in "..." when it is cut.
    void setFileName(const QString& fileName);
    bool applyToAll() const;
    // The button that closed the dialog; closing it any other way counts as Cancel.
    ExistingImageAnswer answer() const
    {
        return m_answer;
    }
    // Closes the dialog with `answer`.
    void finish(ExistingImageAnswer answer);

    // The two-line form of `fileName` for a label `width` pixels wide drawn with `fm`.
    static QString shortenToTwoLines(const QString& fileName, const QFontMetrics& fm, int width);

protected:
    void retranslate() override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::ExistingImageDialog> ui;
    QString m_tip;
    QString m_shown;
    ExistingImageAnswer m_answer = ExistingImageAnswer::Cancel;
};
