/*
 * Lists the PDF files an add command rejected, with the reason for each. FillFileList adds one row
 * per path and records its reason in FKinds at the same index. ApplyTexts fills the reason column
 * from FKinds, and Retranslate calls it again after the designed texts return.
 */
#include "dialogs/UnitImageExistDlg.h"

#include "dialogs/TSkinMessageBox.h"
#include "ui_UnitImageExistDlg.h"

#include <QHeaderView>

TimageExistDlg::TimageExistDlg(QWidget* parent)
    : TLanguageDialog(parent), ui(std::make_unique<Ui::TimageExistDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("imageExistDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QHeaderView* header = ui->lv1->header();
    header->setSectionsClickable(false);
    // The path takes what the reason leaves; a cut path keeps its start and its name, and the
    // tooltip shows it whole.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->lv1->setTextElideMode(Qt::ElideMiddle);
    connect(ui->btn_Ok, &QPushButton::clicked, this, [this] { done(mrOk); });
}

TimageExistDlg::~TimageExistDlg() = default;

void TimageExistDlg::Initialize(const QString& skinName)
{
    // The skin name has no effect.
    Q_UNUSED(skinName);
}

void TimageExistDlg::FillFileList(const QStringList& existFiles, const QStringList& invalidFiles,
                                  const QStringList& InvalidPassword)
{
    // The order of the groups fixes the row order: existing, then invalid, then wrong password.
    const struct
    {
        const QStringList& paths;
        RejectKind kind;
    } groups[] = {
        {existFiles, ExistingPdf}, {invalidFiles, InvalidPdf}, {InvalidPassword, InvalidPasswordPdf}};
    for (const auto& group : groups) {
        for (const QString& path : group.paths) {
            auto* item = new QTreeWidgetItem(ui->lv1);
            item->setText(0, path);
            // The whole path stays readable in the tooltip when the column cuts it.
            item->setToolTip(0, path);
            // FKinds grows with the rows, so row i's reason is FKinds[i]; a second call appends
            // after the first rows.
            FKinds.append(group.kind);
        }
    }
    ApplyTexts();
    SendLanguageChanged();
}

QString TimageExistDlg::KindText(RejectKind kind)
{
    switch (kind) {
    case ExistingPdf:
        return tr("Existing pdf");
    case InvalidPdf:
        return tr("Invalid pdf");
    case InvalidPasswordPdf:
        return tr("Invalid password");
    }
    // A value outside the three kinds leaves the cell empty.
    return {};
}

void TimageExistDlg::ApplyTexts()
{
    // Exactly one row gets the singular heading; otherwise the designed heading stays.
    if (FKinds.size() == 1)
        ui->lbl_fileList->setText(tr("Can't add this pdf to pdf list."));
    // Bound by both counts, so a mismatch between rows and kinds cannot index past either.
    for (int i = 0; i < FKinds.size() && i < ui->lv1->topLevelItemCount(); ++i)
        ui->lv1->topLevelItem(i)->setText(1, KindText(FKinds.at(i)));
}

void TimageExistDlg::Retranslate()
{
    ui->retranslateUi(this);
    ApplyTexts();
}
