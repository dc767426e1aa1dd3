#pragma once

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
    enum RejectKind { ExistingPdf, InvalidPdf, InvalidPasswordPdf };

    explicit RejectedFilesDialog(QWidget* parent = nullptr);
    ~RejectedFilesDialog() override;

    // One row per path: the existing ones first, then the unreadable ones, then those whose
    // password prompt was cancelled.
    void setFiles(const QStringList& existingFiles, const QStringList& invalidFiles,
                  const QStringList& passwordFiles);

protected:
    void retranslate() override;

private:
    static QString kindText(RejectKind kind);
    void applyTexts();

    std::unique_ptr<Ui::RejectedFilesDialog> m_ui;
    QVector<RejectKind> m_kinds;
};
