/*
 * Shows the pages of one PDF as thumbnails and converts between the grid's selection and
 * PageSelection. setDocument hands the file to the renderer, replaces the thumbnail model and
 * connects the new selection model. When the renderer's opened signal arrives, the model is
 * refreshed and any selection asked for earlier is applied. setSelection stores its request and
 * waits while the renderer is not yet opened. selectionChanged keeps the count label and the
 * buttons in step after every change of document, selection or language.
 */
#include "PagePickerDialog.h"

#include "PageThumbnailModel.h"
#include "ThumbnailRenderer.h"
#include "ui_PagePickerDialog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelection>
#include <QScreen>
#include <QShowEvent>

PagePickerDialog::PagePickerDialog(QWidget* parent)
    : RetranslatableDialog(parent), m_ui(std::make_unique<Ui::PagePickerDialog>()),
      m_renderer(new ThumbnailRenderer(this))
{
    m_ui->setupUi(this);
    setModal(true);
    connect(m_ui->selectAllButton, &QPushButton::clicked, m_ui->pageGrid, &QAbstractItemView::selectAll);
    connect(m_ui->selectNoneButton, &QPushButton::clicked, m_ui->pageGrid,
            &QAbstractItemView::clearSelection);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_renderer, &ThumbnailRenderer::opened, this, [this](bool readable) {
        // The pages are known now.
        if (m_model)
            m_model->refresh();
        // A selection requested before the pages were known is applied now; on an unreadable
        // document it is not applied.
        if (readable && m_selectionPending)
            setSelection(m_pendingSelection);
        selectionChanged();
        emit documentOpened(readable);
    });
    // Closing kills the helpers at once, whatever page they are stuck in.
    connect(this, &QDialog::finished, m_renderer, &ThumbnailRenderer::stopDrawing);
    selectionChanged();
}

PagePickerDialog::~PagePickerDialog() = default;

bool PagePickerDialog::setDocument(const QString& path, const QString& password)
{
    m_path = path;
    // Thumbnails in device pixels, so that they stay sharp on a high-density screen.
    const qreal ratio = std::max<qreal>(1.0, qApp->devicePixelRatio());
    m_renderer->setThumbnailSize(m_ui->pageGrid->thumbnailSize() * ratio);
    const bool opened = m_renderer->open(path, password);
    // The view lets go of its model before the old model is deleted, so it never holds a deleted
    // one.
    m_ui->pageGrid->setModel(nullptr);
    delete m_model;
    m_model = new PageThumbnailModel(m_renderer, this);
    m_ui->pageGrid->setModel(m_model);
    // Each model brings a new selection model, so the connection is made again every time.
    connect(m_ui->pageGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PagePickerDialog::selectionChanged);
    m_ui->fileLabel->setText(QFileInfo(path).fileName());
    m_ui->fileLabel->setToolTip(path);
    selectionChanged();
    return opened;
}

int PagePickerDialog::pageCount() const
{
    return m_renderer->pageCount();
}

void PagePickerDialog::setSelection(const PageSelection& pages)
{
    if (!m_model)
        return;
    // Pending while the renderer is not opened; the opened handler calls this again with the
    // stored pages.
    m_selectionPending = !m_renderer->isOpened();
    m_pendingSelection = pages;
    if (m_selectionPending)
        return;
    // Runs of pages as ranges, so that a selection of thousands of pages is one step for the view.
    QItemSelection selection;
    const QVector<int> chosen = pages.pagesFor(pageCount());
    // Consecutive pages are merged into one range: pages 1, 2, 3, 7 give rows 0–2 and row 6.
    for (qsizetype i = 0; i < chosen.size();) {
        qsizetype j = i;
        while (j + 1 < chosen.size() && chosen.at(j + 1) == chosen.at(j) + 1)
            ++j;
        selection.select(m_model->index(chosen.at(i) - 1), m_model->index(chosen.at(j) - 1));
        i = j + 1;
    }
    QItemSelectionModel* model = m_ui->pageGrid->selectionModel();
    // The current page is the first chosen one, or page 1 when none is chosen.
    const QModelIndex first = chosen.isEmpty() ? m_model->index(0) : m_model->index(chosen.first() - 1);
    // NoUpdate leaves the selection to the select() below; currentChanged also resets the grid's
    // anchor, which setAnchor then sets explicitly.
    model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    m_ui->pageGrid->setAnchor(first);
    m_ui->pageGrid->scrollTo(first, QAbstractItemView::PositionAtTop);
}

QVector<int> PagePickerDialog::selectedPages() const
{
    QVector<int> pages;
    if (!m_model)
        return pages;
    for (const QModelIndex& index : m_ui->pageGrid->selectionModel()->selectedIndexes())
        pages.append(index.row() + 1);
    // selectedIndexes comes in no fixed order, so the pages are sorted.
    std::sort(pages.begin(), pages.end());
    return pages;
}

PageSelection PagePickerDialog::selection() const
{
    const QVector<int> pages = selectedPages();
    // The non-empty check keeps a document of zero pages with nothing selected from counting as
    // all pages.
    if (!pages.isEmpty() && pages.size() == pageCount())
        return PageSelection();
    // Other choices go through their page-field text and are parsed back.
    return PageSelection::parse(PageSelection::textFor(pages));
}

void PagePickerDialog::selectionChanged()
{
    const int selected =
        m_model ? static_cast<int>(m_ui->pageGrid->selectionModel()->selectedIndexes().size()) : 0;
    m_ui->selectionLabel->setText(tr("Selected pages: %1 of %2").arg(selected).arg(pageCount()));
    // A choice of no page would leave nothing to convert.
    m_ui->okButton->setEnabled(selected > 0);
    m_ui->selectNoneButton->setEnabled(selected > 0);
    m_ui->selectAllButton->setEnabled(selected < pageCount());
}

void PagePickerDialog::showEvent(QShowEvent* event)
{
    RetranslatableDialog::showEvent(event);
    // Larger than a small main window, centring alone could push the title bar off the screen.
    if (event->spontaneous() || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height()) {
        // The client size is shrunk by the frame's extra so that the whole frame fits the
        // available area.
        resize(size().boundedTo(area.size() - (frame.size() - size())));
        frame = frameGeometry();
    }
    // The clamp keeps the frame inside the area; when it is still larger, the left and top edges
    // stay on screen, so the title bar stays reachable.
    const QPoint topLeft(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)),
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
    if (topLeft != frame.topLeft())
        move(topLeft);
}

void PagePickerDialog::retranslate()
{
    m_ui->retranslateUi(this);
    // retranslateUi puts back the form's own text, so the file name is set again.
    m_ui->fileLabel->setText(QFileInfo(m_path).fileName());
    selectionChanged();
}
