#pragma once

// Shared by the tests of the ways files enter the main window (the add commands, drops, the command
// line): corpus paths, a password prompt that cancels, the window's list, and modal dialogs answered
// from a timer (they block in exec() inside the window's calls).

#include "MainWindow.h"
#include "WindowParts.h"
#include "RejectedFilesDialog.h"
#include "PasswordPrompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace addtest
{

inline const QString Corpus = QStringLiteral(ORVANE_CORPUS_DIR);

inline QString corpus(const char* name)
{
    return Corpus + QLatin1Char('/') + QString::fromUtf8(name);
}

// Answers every password question with Cancel and counts the questions.
class CancelPrompt : public PasswordPrompt
{
public:
    bool ask(const QString&, const QString&, QString&) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

// One row of the rejected-PDF report: path and type.
using ReportRows = QList<QPair<QString, QString>>;

// The paths in the window's list, in order.
inline QStringList listedPaths(MainWindow* form)
{
    QStringList paths;
    for (const PdfListEntry& entry : wparts::entries(form))
        paths.append(entry.path);
    return paths;
}

// Runs `act` on the first modal dialog of type T that opens within 20 s; returns a flag that tells
// whether it ran. The polling timer belongs to `context`.
template <typename T> std::shared_ptr<bool> onModal(QObject* context, std::function<void(T*)> act)
{
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act, ran] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            *ran = true;
            act(dlg);
        }
    });
    timer->start();
    QTimer::singleShot(20000, timer, &QTimer::stop);
    return ran;
}

// Catches the rejected-PDF report when it opens: its rows, then OK.
inline std::shared_ptr<ReportRows> catchReport(QObject* context)
{
    auto rows = std::make_shared<ReportRows>();
    onModal<RejectedFilesDialog>(context, [rows](RejectedFilesDialog* dlg) {
        auto* lv = dlg->findChild<QTreeWidget*>(QStringLiteral("rejectedList"));
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            rows->append({lv->topLevelItem(i)->text(0), lv->topLevelItem(i)->text(1)});
        dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    return rows;
}

// Closes modal dialogs a failed test left open (a bounded number, so cleanup cannot hang).
inline void closeModals()
{
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) {
        QApplication::activeModalWidget()->close();
        QCoreApplication::processEvents();
    }
}

} // namespace addtest
