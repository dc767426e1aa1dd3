#pragma once

#include "support/TLanguageDialog.h"

#include <QStringList>
#include <QVector>
#include <memory>

namespace Ui
{
class TimageExistDlg;
}

// Lists the PDF files an add command could not take, each with the reason.
class TimageExistDlg : public TLanguageDialog
{
    Q_OBJECT
public:
    enum RejectKind { ExistingPdf, InvalidPdf, InvalidPasswordPdf };

    explicit TimageExistDlg(QWidget* parent = nullptr);
    ~TimageExistDlg() override;

    void Initialize(const QString& skinName);
    // One row per path: the existing ones first, then the unreadable ones, then those whose
    // password prompt was cancelled.
    void FillFileList(const QStringList& existFiles, const QStringList& invalidFiles,
                      const QStringList& InvalidPassword);

protected:
    void Retranslate() override;

private:
    static QString KindText(RejectKind kind);
    void ApplyTexts();

    std::unique_ptr<Ui::TimageExistDlg> ui;
    QVector<RejectKind> FKinds;
};
