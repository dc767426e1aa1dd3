/*
 * Runs the page-selection controls: an All Pages / Some Pages radio pair, a text field checked on
 * every keystroke, and a button that asks for the page picker. Text and radios set by the program
 * go through m_showing, so that only the user's typing and clicks emit selectionEdited, which
 * tells typing apart from radio clicks. The field is enabled only for Some Pages and only while
 * the radios themselves are enabled. Leaving the field for another control emits fieldLeft.
 */
#include "PageSelectionPanel.h"

#include "ui_PageSelectionPanel.h"

#include <QFocusEvent>

namespace
{
// Whether `part`, one side of a range with blanks trimmed, can still become a page.
bool isPagePrefix(const QString& part)
{
    // Any case-insensitive prefix of "last" passes, so "L", "la" and "LAST" can all still become
    // the word; an empty part also passes, because digits stays true, and validate then judges it
    // by its position.
    static const QString kLast = QStringLiteral("last");
    bool digits = true;
    for (const QChar c : part)
        digits = digits && c >= u'0' && c <= u'9';
    return digits || kLast.startsWith(part, Qt::CaseInsensitive);
}
} // namespace

QValidator::State PageSelectionValidator::validate(QString& input, int&) const
{
    const QStringList items = input.split(QLatin1Char(','));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringList sides = items.at(i).split(QLatin1Char('-'));
        // More than one '-' in an item can never become a range.
        if (sides.size() > 2)
            return Invalid;
        for (qsizetype s = 0; s < sides.size(); ++s) {
            const QString side = sides.at(s).trimmed();
            if (!isPagePrefix(side))
                return Invalid;
            // A separator needs a page before it: ",", "-" and "3,,", "3,-" never become a text.
            if (side.isEmpty() && s == 0 && (sides.size() == 2 || i < items.size() - 1))
                return Invalid;
            // An open end such as "3-" is allowed only in the last item, where typing can still
            // complete it.
            if (side.isEmpty() && s == 1 && i < items.size() - 1)
                return Invalid;
        }
    }
    const QString trimmed = input.trimmed();
    // Every text that passed the prefix checks stays Intermediate until PageSelection accepts the
    // whole of it; an empty field is Intermediate too, so it can be cleared.
    if (trimmed.isEmpty() || !PageSelection::parse(input).isValid())
        return Intermediate;
    return Acceptable;
}

PageSelectionPanel::PageSelectionPanel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PageSelectionPanel>())
{
    ui->setupUi(this);
    // The validator is parented to the field; the event filter watches it for losing focus.
    ui->pageSelectionEdit->setValidator(new PageSelectionValidator(ui->pageSelectionEdit));
    ui->pageSelectionEdit->installEventFilter(this);
    connect(ui->allPagesRadio, &QRadioButton::clicked, this, [this] {
        // The field keeps a list to come back to.
        if (ui->pageSelectionEdit->text().isEmpty())
            setText(kDefaultPagesText);
        updateField();
        // false: a radio click, not typing.
        report(false);
    });
    connect(ui->somePagesRadio, &QRadioButton::clicked, this, [this] {
        updateField();
        report(false);
    });
    connect(ui->pageSelectionEdit, &QLineEdit::textChanged, this, [this] {
        // Text set by the program, or typed while All Pages is chosen, is not reported.
        if (!m_showing && !isAllPages())
            report(true);
    });
    connect(ui->pickPagesButton, &QPushButton::clicked, this, &PageSelectionPanel::pickPagesRequested);
}

PageSelectionPanel::~PageSelectionPanel() = default;

void PageSelectionPanel::showSelection(const PageSelection& pages, const PageSelection& lastList)
{
    // Under All Pages the field holds the last list, so switching to Some Pages brings it back.
    QString text = pages.isAllPages() ? lastList.text() : pages.text();
    if (pages.isAllPages() && text.isEmpty())
        text = kDefaultPagesText;
    m_showing = true;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->allPagesRadio, ui->somePagesRadio, ui->pickPagesButton})
        w->setEnabled(true);
    (pages.isAllPages() ? ui->allPagesRadio : ui->somePagesRadio)->setChecked(true);
    ui->pageSelectionEdit->setText(text);
    m_showing = false;
    // Runs after m_showing is cleared; updateField emits nothing.
    updateField();
}

void PageSelectionPanel::showNoRow()
{
    m_showing = true;
    ui->allPagesRadio->setChecked(true);
    ui->pageSelectionEdit->clear();
    // With no row chosen every control is turned off and the field is emptied.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->allPagesRadio, ui->somePagesRadio, ui->pickPagesButton})
        w->setEnabled(false);
    m_showing = false;
    updateField();
}

PageSelection PageSelectionPanel::selection() const
{
    return isAllPages() ? PageSelection() : PageSelection::parse(ui->pageSelectionEdit->text());
}

bool PageSelectionPanel::isAllPages() const
{
    return ui->allPagesRadio->isChecked();
}

QString PageSelectionPanel::text() const
{
    return ui->pageSelectionEdit->text();
}

void PageSelectionPanel::setText(const QString& text)
{
    m_showing = true;
    ui->pageSelectionEdit->setText(text);
    m_showing = false;
}

void PageSelectionPanel::updateField()
{
    // somePagesRadio's enabled state tells whether a row is shown, since showNoRow turns it off.
    const bool able = !isAllPages() && ui->somePagesRadio->isEnabled();
    ui->pageSelectionEdit->setEnabled(able);
    ui->pageSyntaxLabel->setEnabled(able);
}

void PageSelectionPanel::report(bool typing)
{
    emit selectionEdited(selection(), typing);
}

void PageSelectionPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

bool PageSelectionPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->pageSelectionEdit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the field for another control, not for a menu or another window.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !isAllPages())
            emit fieldLeft();
    }
    // The event is not consumed, so the field still handles its own focus-out.
    return QWidget::eventFilter(watched, event);
}
