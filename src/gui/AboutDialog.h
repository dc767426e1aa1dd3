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
    bool prepare(const ProgramInfo* programInfo);

    // The link target of a link label or the program image; empty when it has none.
    static QString linkTarget(const QLabel* label);

    // For tests: replaces the desktop's URL opener (null restores it).
    static void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

protected:
    void retranslate() override;

private:
    static void setLink(QLabel* label, const QString& target, const QString& content);
    static void openLink(const QString& link);
    void applyTexts();

    std::unique_ptr<Ui::AboutDialog> m_ui;
    bool m_prepared = false;
    QString m_appName;
    QString m_versionInfo;
    QString m_versionBuild;
    QString m_copyright;
};
