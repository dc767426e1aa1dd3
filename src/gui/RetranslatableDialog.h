#pragma once

#include <QDialog>

// Base of every dialog: re-translates itself on QEvent::LanguageChange and when it is prepared
// for showing (applyLanguage), and reports a failed re-translation in a warning box.
class RetranslatableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RetranslatableDialog(QWidget* parent = nullptr);

    // Re-translate now: retranslate() through the language manager; on failure one warning box
    // titled with the dialog's caption.
    void applyLanguage();

    // objectName of the warning box that reports a failed re-translation.
    static constexpr const char* WarningBoxName = "LanguageWarningBox";

protected:
    // ui->retranslateUi(this), then the texts the dialog sets in code.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;

private:
    // The language switch this dialog last translated itself for: Qt delivers several
    // LanguageChange events per switch (one per translator replaced, and again through the
    // parent window), but the dialog runs once per switch.
    int m_translatedSwitch = -1;
};
