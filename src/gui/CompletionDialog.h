#pragma once

#include "RetranslatableDialog.h"

#include <QString>
#include <QStringList>
#include <memory>

class QListWidget;

namespace Ui
{
class CompletionDialog;
}

// Reports the result of a conversion run and offers to open the destination folder: Open Folder
// accepts, Close and closing reject.
class CompletionDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit CompletionDialog(QWidget* parent = nullptr);
    ~CompletionDialog() override;

    void prepare(const QString& info);
    // A run that was stopped is titled so.
    void setStopped(bool stopped);
    // False once "Don't show this report again" is checked.
    bool showNextTime() const;
    // The form for images saved beside their PDFs: no question, one "OK" button that rejects.
    void useSingleButton();
    // One line per file whose fonts were substituted (see FontCheck::warningLine), listed under the
    // result; none hides the list.
    void setFontWarnings(const QStringList& lines);
    // What the user should know about the images of a file, one line each ("report.pdf: the PDF is
    // damaged; page 3 may be incomplete"); none hides the list.
    void setNotes(const QStringList& lines);
    // One line per file that was not converted, with the reason ("report.pdf: disk full at page 3");
    // none hides the list.
    void setFailures(const QStringList& lines);

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private:
    static void fillList(QListWidget* list, QWidget* label, const QStringList& lines);
    static void fitList(QListWidget* list);

    std::unique_ptr<Ui::CompletionDialog> m_ui;
    QString m_info;
    bool m_singleButton = false;
    bool m_stopped = false;
};
