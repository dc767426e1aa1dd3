#pragma once

#include "PdfIntake.h"
#include "RetranslatableDialog.h"

#include <QStringList>
#include <QVector>
#include <memory>

namespace Ui
{
class RejectedFilesDialog;
}

// Lists the PDF files an add command could not take, each with the reason.
class RejectedFilesDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    enum RejectKind { ExistingPdf, MissingFile, InvalidPdf, NoPages, PasswordNotGiven, PasswordSkipped };

    explicit RejectedFilesDialog(QWidget* parent = nullptr);
    ~RejectedFilesDialog() override;

    // One row per path, grouped by reason in the order of RejectKind.
    void setFiles(const IntakeRejects& rejects);

protected:
    void retranslate() override;

private:
    static QString kindText(RejectKind kind);
    void applyTexts();

    std::unique_ptr<Ui::RejectedFilesDialog> m_ui;
    QVector<RejectKind> m_kinds;
};
