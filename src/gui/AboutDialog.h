#pragma once

#include "RetranslatableDialog.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QUrl;
struct ProgramInfo;

namespace Ui
{
class AboutDialog;
}

// Program name, version, copyright, home page and support address from the program data.
class AboutDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Fills the texts from `programInfo`; false (and nothing changed) without one.
    bool prepare(const ProgramInfo* programInfo, const QString& skinName);

    // The link target of a link label or the program image; empty when it has none.
    static QString linkTarget(const QLabel* label);

    // For tests: replaces the desktop's URL opener (null restores it).
    static void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

protected:
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLink(QLabel* label, const QString& target, bool showText);
    void applyTexts();

    std::unique_ptr<Ui::AboutDialog> ui;
    bool FInitialized = false;
    QString FAppName;
    QString FVersionInfo;
    QString FVersionBuild;
    QString FCopyright;
};
