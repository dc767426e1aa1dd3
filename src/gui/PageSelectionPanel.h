#pragma once

#include "PageSelection.h"

#include <QValidator>
#include <QWidget>
#include <memory>

namespace Ui
{
class PageSelectionPanel;
}

// Lets through what can still become a page text: digits, blanks, separators that follow a page
// ("3," and "2-" are on the way; ",," and "-," never are) and the letters of the word "last".
class PageSelectionValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The pages of the selected file: every page, or a typed list, or pages picked from thumbnails.
// It edits nothing itself: it shows what it is given and says what the user chose.
class PageSelectionPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PageSelectionPanel(QWidget* parent = nullptr);
    ~PageSelectionPanel() override;

    // Shows a row's pages. For every page the field keeps `lastList`, the row's last list, for when
    // the user comes back to it.
    void showSelection(const PageSelection& pages, const PageSelection& lastList);
    // No row is selected: the controls are off and show nothing of an earlier row.
    void showNoRow();
    // The choice as the controls show it.
    PageSelection selection() const;
    bool isAllPages() const;
    QString text() const;
    // Replaces the field's text without reporting an edit (a text put right after a check).
    void setText(const QString& text);

signals:
    // The user chose every page or a list (`typing` false), or typed in the field (true).
    void selectionEdited(const PageSelection& pages, bool typing);
    // The user left the field for another control of the window (not a menu or another window).
    void fieldLeft();
    void pickPagesRequested();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateField();
    void report(bool typing);

    std::unique_ptr<Ui::PageSelectionPanel> ui;
    // The controls are being set to show a row: their signals report nothing.
    bool m_showing = false;
};
