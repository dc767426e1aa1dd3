#pragma once

#include <QDialog>

// Base of the program's dialogs: opens centred on its parent's window and re-translates itself
// whenever Qt reports a language change.
class RetranslatableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RetranslatableDialog(QWidget* parent = nullptr);

protected:
    // ui->retranslateUi(this), then the texts the dialog sets in code.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
