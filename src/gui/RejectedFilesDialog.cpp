#include "RejectedFilesDialog.h"

#include "MessageBox.h"
#include "ui_RejectedFilesDialog.h"

#include <QHeaderView>

RejectedFilesDialog::RejectedFilesDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::RejectedFilesDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("imageExistDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QHeaderView* header = ui->rejectedList->header();
    header->setSectionsClickable(false);
    // The path takes what the reason leaves; a cut path keeps its start and its name, and the
    // tooltip shows it whole.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->rejectedList->setTextElideMode(Qt::ElideMiddle);
    connect(ui->okButton, &QPushButton::clicked, this, [this] { done(mrOk); });
}

RejectedFilesDialog::~RejectedFilesDialog() = default;

void RejectedFilesDialog::prepare(const QString& skinName)
{
    Q_UNUSED(skinName);
}

void RejectedFilesDialog::setFiles(const QStringList& existFiles, const QStringList& invalidFiles,
                                  const QStringList& InvalidPassword)
{
    const struct
    {
        const QStringList& paths;
        RejectKind kind;
    } groups[] = {
        {existFiles, ExistingPdf}, {invalidFiles, InvalidPdf}, {InvalidPassword, InvalidPasswordPdf}};
    for (const auto& group : groups) {
        for (const QString& path : group.paths) {
            auto* item = new QTreeWidgetItem(ui->rejectedList);
            item->setText(0, path);
            // The whole path stays readable in the tooltip when the column cuts it.
            item->setToolTip(0, path);
            FKinds.append(group.kind);
        }
    }
    applyTexts();
    applyLanguage();
}

QString RejectedFilesDialog::kindText(RejectKind kind)
{
    switch (kind) {
    case ExistingPdf:
        return tr("Existing pdf");
    case InvalidPdf:
        return tr("Invalid pdf");
    case InvalidPasswordPdf:
        return tr("Invalid password");
    }
    return {};
}

void RejectedFilesDialog::applyTexts()
{
    if (FKinds.size() == 1)
        ui->introLabel->setText(tr("Can't add this pdf to pdf list."));
    for (int i = 0; i < FKinds.size() && i < ui->rejectedList->topLevelItemCount(); ++i)
        ui->rejectedList->topLevelItem(i)->setText(1, kindText(FKinds.at(i)));
}

void RejectedFilesDialog::retranslate()
{
    ui->retranslateUi(this);
    applyTexts();
}
