#pragma once

#include "PageSelection.h"
#include "RetranslatableDialog.h"

#include <memory>

namespace Ui
{
class PagePickerDialog;
}
class PageThumbnailModel;
class ThumbnailRenderer;

// Chooses the pages of one PDF by sight: a grid of page thumbnails drawn in the background, selected
// with the mouse or the keys. The window reads the choice after OK.
class PagePickerDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit PagePickerDialog(QWidget* parent = nullptr);
    ~PagePickerDialog() override;

    // Shows the pages of `path`, opened with `password` (the one that opened it for the list; empty
    // for none). Returns at once: the pages are read by a helper process, and documentOpened() tells
    // whether they could be. False at once when it is not a readable file.
    bool setDocument(const QString& path, const QString& password = QString());
    // Selects the pages `pages` takes (every page for "All Pages") and shows the first of them; before
    // the pages are known, as soon as they are.
    void setSelection(const PageSelection& pages);
    // Every page selected is "All Pages"; otherwise the selected pages as page-field text.
    PageSelection selection() const;
    // The selected page numbers, ascending.
    QVector<int> selectedPages() const;
    int pageCount() const;
    ThumbnailRenderer* renderer() const
    {
        return m_renderer;
    }

signals:
    // The document of setDocument() could be read (the pages are shown), or not.
    void documentOpened(bool readable);

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private:
    void selectionChanged();

    std::unique_ptr<Ui::PagePickerDialog> m_ui;
    ThumbnailRenderer* m_renderer;
    PageThumbnailModel* m_model = nullptr;
    QString m_path;
    PageSelection m_pendingSelection;
    bool m_selectionPending = false;
};
