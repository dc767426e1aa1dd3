// Every window, in every language: no access key (Alt+letter) leads to two places, and every control
// a keyboard reaches has a name a screen reader can say.

#include "AboutDialog.h"
#include "CompletionDialog.h"
#include "ExistingImageDialog.h"
#include "FolderPickerDialog.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "PagePickerDialog.h"
#include "PasswordDialog.h"
#include "ProgressDialog.h"
#include "RejectedFilesDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{
const QString kBin = QStringLiteral(ORVANE_BIN_DIR);

// The access key of a text ("Add &Folder" gives F), or a null character.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i; // a literal ampersand
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return {};
}

// Where each key leads in a window: its buttons, its labels with a buddy, its group boxes, and the
// titles of its menu bar. Menus are checked apart: their keys only count while they are open.
QMultiMap<QChar, QString> windowKeys(const QWidget* window)
{
    QMultiMap<QChar, QString> keys;
    const auto note = [&keys](const QString& text, const QString& where) {
        const QChar key = accessKey(text);
        if (!key.isNull())
            keys.insert(key, where + QStringLiteral(" \"") + text + QLatin1Char('"'));
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(window))
            note(b->text(), b->objectName());
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() && l->isVisibleTo(window))
            note(l->text(), l->objectName());
    }
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (g->isVisibleTo(window))
            note(g->title(), g->objectName());
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        for (const QAction* a : main->menuBar()->actions())
            note(a->text(), QStringLiteral("menu"));
    }
    return keys;
}

QStringList clashes(const QMultiMap<QChar, QString>& keys)
{
    QStringList out;
    for (const QChar key : keys.uniqueKeys()) {
        const QList<QString> places = keys.values(key);
        if (places.size() > 1)
            out << QString(key) + QStringLiteral(": ") + places.join(QStringLiteral(", "));
    }
    return out;
}

// Controls a keyboard reaches that say nothing by themselves: they need an accessible name or a
// label that names them.
QStringList unnamed(const QWidget* window)
{
    QSet<const QWidget*> labelled;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy())
            labelled.insert(l->buddy());
    }
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const bool silent = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                            qobject_cast<const QComboBox*>(w) || qobject_cast<const QSlider*>(w) ||
                            qobject_cast<const QAbstractItemView*>(w);
        if (!silent || !w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus)
            continue;
        // The editor inside a spin box or a combo box speaks for its box.
        if (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ||
            qobject_cast<const QComboBox*>(w->parentWidget()))
            continue;
        if (w->accessibleName().isEmpty() && !labelled.contains(w))
            out << w->objectName();
    }
    return out;
}
} // namespace

class tst_accesskeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        LanguageManager::instance().setFolder(kBin + QStringLiteral("/Langs"));
    }

    void cleanup()
    {
        LanguageManager::instance().setLanguage(QStringLiteral("en"));
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char* language : {"en", "zh_CN"}) {
            for (const char* window : {"MainWindow", "ProgressDialog", "ExistingImageDialog", "FolderPickerDialog",
                                       "CompletionDialog", "RejectedFilesDialog", "AboutDialog", "PasswordDialog",
                                       "PagePickerDialog"})
                QTest::addRow("%s %s", window, language) << QString::fromLatin1(language) << QString::fromLatin1(window);
        }
    }

    void everyWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QVERIFY(LanguageManager::instance().setLanguage(language));
        const std::map<QString, std::function<QWidget*()>> make = {
            {QStringLiteral("MainWindow"), [] { return new MainWindow(nullptr, kBin); }},
            {QStringLiteral("ProgressDialog"), [] { return new ProgressDialog; }},
            {QStringLiteral("ExistingImageDialog"), [] { return new ExistingImageDialog; }},
            {QStringLiteral("FolderPickerDialog"), [] { return new FolderPickerDialog; }},
            {QStringLiteral("CompletionDialog"), [] { return new CompletionDialog; }},
            {QStringLiteral("RejectedFilesDialog"), [] { return new RejectedFilesDialog; }},
            {QStringLiteral("AboutDialog"), [] { return new AboutDialog; }},
            {QStringLiteral("PasswordDialog"), [] { return new PasswordDialog; }},
            {QStringLiteral("PagePickerDialog"), [] { return new PagePickerDialog; }},
        };
        std::unique_ptr<QWidget> w(make.at(window)());
        QCoreApplication::sendPostedEvents(); // the language change reaches it
        const QStringList twice = clashes(windowKeys(w.get()));
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
        // Each menu on its own.
        for (const QMenu* menu : w->findChildren<QMenu*>()) {
            QMultiMap<QChar, QString> keys;
            for (const QAction* a : menu->actions()) {
                const QChar key = accessKey(a->text());
                if (!key.isNull())
                    keys.insert(key, a->text());
            }
            const QStringList inMenu = clashes(keys);
            QVERIFY2(inMenu.isEmpty(), qPrintable(menu->objectName() + QStringLiteral(": ") + inMenu.join("; ")));
        }
        const QStringList silent = unnamed(w.get());
        QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + silent.join(", ")));
    }
};

QTEST_MAIN(tst_accesskeys)
#include "tst_accesskeys.moc"
