/*
 * A dialog base that re-translates itself once per language switch: changeEvent passes a
 * LanguageChange on to WMLanguageChanged only while the manager's switch count differs from the
 * one last handled, and WMLanguageChanged runs the dialog's Retranslate through LangVCL, warning
 * with the manager's error when that fails.
 */
#include "support/TLanguageDialog.h"

#include "support/TLanguageManager.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

TLanguageDialog::TLanguageDialog(QWidget* parent)
    : QDialog(parent)
{
}

void TLanguageDialog::WMLanguageChanged()
{
    TLanguageManager& manager = LanguageManager();
    // Marked first: events that arrive while the warning box below runs its own loop are the
    // same switch and must not report it again.
    m_translatedSwitch = manager.SwitchCount();
    if (manager.LangVCL(this, [this] { Retranslate(); }))
        return;

    // The warning names the language and then this dialog's object and class name, so the form
    // that failed to re-translate can be told apart.
    const QString text = manager.LanguageName() + QStringLiteral(" (") + manager.LanguageCode()
                         + QStringLiteral("): [") + objectName() + QStringLiteral(" (")
                         + QString::fromLatin1(metaObject()->className()) + QStringLiteral(")] ")
                         + manager.LastError();
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(WarningBoxName));
    box.setDefaultButton(QMessageBox::Ok);
    // The box's OK caption comes from the active language through the manager.
    box.button(QMessageBox::Ok)->setText(manager.MsgDlgCaption(QStringLiteral("lng_MsgBtnOK")));
    box.exec();
}

void TLanguageDialog::SendLanguageChanged()
{
    // Skips the switch-count test in changeEvent, so the dialog re-translates even when the
    // current switch was already handled.
    WMLanguageChanged();
}

void TLanguageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_translatedSwitch != LanguageManager().SwitchCount())
        WMLanguageChanged();
    QDialog::changeEvent(event);
}
