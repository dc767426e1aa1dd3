#pragma once

#include "support/TLanguageDialog.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QUrl;
struct TProgramInfo;

namespace Ui
{
class TFormAboutDlg;
}

// Program name, version, copyright, home page and support address from the program data.
class TFormAboutDlg : public TLanguageDialog
{
    Q_OBJECT
public:
    explicit TFormAboutDlg(QWidget* parent = nullptr);
    ~TFormAboutDlg() override;

    // Fills the texts from `programInfo`; false (and nothing changed) without one.
    bool Initialize(const TProgramInfo* programInfo, const QString& skinName);

    // The link target of a link label or the program image; empty when it has none.
    static QString LinkTarget(const QLabel* label);

    // For tests: replaces the desktop's URL opener (null restores it).
    static void SetUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

protected:
    void Retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLink(QLabel* label, const QString& target, bool showText);
    void ApplyTexts();

    std::unique_ptr<Ui::TFormAboutDlg> ui;
    bool FInitialized = false;
    QString FAppName;
    QString FVersionInfo;
    QString FVersionBuild;
    QString FCopyright;
};
