#include "RetranslatableDialog.h"

#include "LanguageManager.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

RetranslatableDialog::RetranslatableDialog(QWidget* parent)
    : QDialog(parent)
{
}

void RetranslatableDialog::applyLanguage()
{
    LanguageManager& manager = LanguageManager::instance();
    // Marked first: events that arrive while the warning box below runs its own loop are the
    // same switch and must not report it again.
    m_translatedSwitch = manager.switchCount();
    if (manager.retranslateForm(this, [this] { retranslate(); }))
        return;

    const QString text = manager.languageName() + QStringLiteral(" (") + manager.languageCode()
                         + QStringLiteral("): [") + objectName() + QStringLiteral(" (")
                         + QString::fromLatin1(metaObject()->className()) + QStringLiteral(")] ")
                         + manager.lastError();
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(WarningBoxName));
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(manager.buttonCaption(QStringLiteral("lng_MsgBtnOK")));
    box.exec();
}

void RetranslatableDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_translatedSwitch != LanguageManager::instance().switchCount())
        applyLanguage();
    QDialog::changeEvent(event);
}
