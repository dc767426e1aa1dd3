#pragma once

#include "RetranslatableDialog.h"

#include <QString>
#include <memory>

namespace Ui
{
class CompletionDialog;
}

// Reports the result of a conversion run and offers to open the destination folder: Yes accepts,
// No and closing reject.
class CompletionDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit CompletionDialog(QWidget* parent = nullptr);
    ~CompletionDialog() override;

    void prepare(const QString& info);
    // False once "Don't show when conversion completed" is checked.
    bool showNextTime() const;
    // The form for images saved beside their PDFs: no question, one "OK" button that rejects.
    void useSingleButton();

protected:
    void retranslate() override;

private:
    std::unique_ptr<Ui::CompletionDialog> m_ui;
    QString m_info;
    bool m_singleButton = false;
};
