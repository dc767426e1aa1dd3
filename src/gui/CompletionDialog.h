#pragma once

#include "RetranslatableDialog.h"

#include <QString>
#include <memory>

namespace Ui
{
class CompletionDialog;
}

// Reports the result of a conversion run and offers to open the destination folder:
// Yes gives 6, No (or closing) 7.
class CompletionDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit CompletionDialog(QWidget* parent = nullptr);
    ~CompletionDialog() override;

    void prepare(const QString& skinName, const QString& info);
    // False once "Don't show when conversion completed" is checked.
    bool showNextTime() const;
    // The form for images saved beside their PDFs: no question, one "OK" button that returns No (7).
    void useSingleButton();

protected:
    void retranslate() override;
    void reject() override;

private:
    std::unique_ptr<Ui::CompletionDialog> ui;
    QString FInfo;
    bool FSingleButton = false;
};
