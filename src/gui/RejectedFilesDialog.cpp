/*
 * Fills a modal two-column list of rejected PDF paths and their reasons. setFiles adds the rows
 * group by group and records each row's kind in m_kinds at the same position, so applyTexts can
 * rewrite the reason column by row index. retranslate resets the form's texts, then runs
 * applyTexts again to put back the texts set in code.
 */
#include "RejectedFilesDialog.h"

#include "ui_RejectedFilesDialog.h"

#include <QHeaderView>

RejectedFilesDialog::RejectedFilesDialog(QWidget* parent)
    : RetranslatableDialog(parent), m_ui(std::make_unique<Ui::RejectedFilesDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QHeaderView* header = m_ui->rejectedList->header();
    header->setSectionsClickable(false);
    // The path takes what the reason leaves; a cut path keeps its start and its name, and the
    // tooltip shows it whole.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_ui->rejectedList->setTextElideMode(Qt::ElideMiddle);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

RejectedFilesDialog::~RejectedFilesDialog() = default;

void RejectedFilesDialog::setFiles(const IntakeRejects& rejects)
{
    // Each group pairs one of the caller's lists, held by reference for this call only, with the
    // kind its rows get.
    const struct
    {
        const QStringList& paths;
        RejectKind kind;
    } groups[] = {{rejects.alreadyListed, ExistingPdf},          {rejects.missing, MissingFile},
                  {rejects.unreadable, InvalidPdf},              {rejects.noPages, NoPages},
                  {rejects.passwordCancelled, PasswordNotGiven}, {rejects.passwordSkipped, PasswordSkipped}};
    for (const auto& group : groups) {
        for (const QString& path : group.paths) {
            auto* item = new QTreeWidgetItem(m_ui->rejectedList);
            item->setText(0, path);
            // The whole path stays readable in the tooltip when the column cuts it.
            item->setToolTip(0, path);
            // m_kinds grows in step with the list's items, so entry i holds the reason of row i.
            m_kinds.append(group.kind);
        }
    }
    applyTexts();
}

QString RejectedFilesDialog::kindText(RejectKind kind)
{
    switch (kind) {
    case ExistingPdf:
        return tr("Existing PDF");
    case MissingFile:
        return tr("File not found");
    case InvalidPdf:
        return tr("Invalid PDF");
    case NoPages:
        return tr("No pages");
    case PasswordNotGiven:
        return tr("No password given");
    case PasswordSkipped:
        return tr("Skipped (password)");
    }
    // Reached only for a value outside the enum; the reason cell is then left empty.
    return {};
}

void RejectedFilesDialog::applyTexts()
{
    // For a single file the intro reads in the singular; otherwise the form's own intro stays,
    // which retranslateUi sets again before this runs.
    if (m_kinds.size() == 1)
        m_ui->introLabel->setText(tr("This PDF file could not be added:"));
    // Both bounds are checked, so m_kinds and the items are never read past the shorter of the
    // two.
    for (int i = 0; i < m_kinds.size() && i < m_ui->rejectedList->topLevelItemCount(); ++i)
        m_ui->rejectedList->topLevelItem(i)->setText(1, kindText(m_kinds.at(i)));
}

void RejectedFilesDialog::retranslate()
{
    m_ui->retranslateUi(this);
    applyTexts();
}
