#pragma once

#include "support/TLanguageDialog.h"

#include <QString>
#include <memory>

namespace Ui
{
class TconvertCompletedDlg;
}

// Reports the result of a conversion run and offers to open the destination folder:
// Yes gives 6, No (or closing) 7.
class TconvertCompletedDlg : public TLanguageDialog
{
    Q_OBJECT
public:
    explicit TconvertCompletedDlg(QWidget* parent = nullptr);
    ~TconvertCompletedDlg() override;

    void Initialize(const QString& skinName, const QString& info);
    // False once "Don't show when conversion completed" is checked.
    bool AlwaysShow() const;
    // The form for images saved beside their PDFs: no question, one "OK" button that returns No (7).
    void UseSingleButtonForm();

protected:
    void Retranslate() override;
    void reject() override;

private:
    std::unique_ptr<Ui::TconvertCompletedDlg> ui;
    QString FInfo;
    bool FSingleButton = false;
};
