/*
 * Tests the password dialog both on its own and through its callers. On its own: layout, masking,
 * the 255-character limit, and an edit emptied by each Prepare. Through callers: how OK and Cancel
 * reach TPasswordDlgPrompt::Ask, a real encrypted PDF that TQXPdfProcess asks about three times,
 * and button captions that follow an installed translator. Ask and GetPageCount block inside a
 * modal loop, so answerNextDialog arms a 20 ms timer that acts on the dialog once it is up.
 */
#include "dialogs/UnitPasswordDlg.h"
#include "pdf/UnitPdfProcess.h"
#include "support/UnitVad2EzozMsg.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {
// Types `text` character by character; QTest::keyClicks takes Latin-1 only.
void typeText(QWidget* w, const QString& text)
{
    // Each UTF-16 unit is sent as the event's text with an unknown key, so the edit inserts it as
    // typed, accented and CJK characters included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class tst_PasswordDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layoutAndMasking();
    void takesAtMost255Characters();
    void editStartsEmptyEachTime();
    void buttons_data();
    void buttons();
    void realDialogThroughPageCount();
    void buttonsFollowLanguage();

private:
    // Runs `answer` on the next modal password dialog once it is up.
    void answerNextDialog(std::function<void(TPasswordDlg*)> answer);
    QLineEdit* edit(TPasswordDlg& dlg) { return dlg.findChild<QLineEdit*>(QStringLiteral("edt_Password")); }

    // Raised once for each dialog answered; realDialogThroughPageCount resets it and then checks
    // that the password was asked exactly three times.
    int m_answered = 0;
};

void tst_PasswordDlg::initTestCase()
{
    // These globals feed the prompt. realDialogThroughPageCount expects PasswordContentMsg
    // followed by the file name and " .".
    PasswordTitleMsg = QStringLiteral("Password");
    PasswordContentMsg = QStringLiteral("Please enter the password of ");
}

void tst_PasswordDlg::cleanup()
{
    // A failed check must not leave a modal dialog blocking the next test.
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

void tst_PasswordDlg::answerNextDialog(std::function<void(TPasswordDlg*)> answer)
{
    // Parented to the test object, so a timer whose dialog never appears is still deleted with it.
    auto timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this, timer, answer] {
        // A tick that finds no modal widget, a modal widget of another type, or a dialog not yet
        // shown does nothing and waits for the next tick.
        auto dlg = qobject_cast<TPasswordDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        // The timer fires once per dialog. deleteLater defers deletion until this slot, run from
        // the timer's own signal, has returned.
        timer->deleteLater();
        timer->stop();
        ++m_answered;
        answer(dlg);
    });
    timer->start();
}

void tst_PasswordDlg::layoutAndMasking()
{
    TPasswordDlg dlg;
    dlg.Prepare(QStringLiteral("Caption"), QStringLiteral("Please enter the password of a very long file name.pdf ."));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QCOMPARE(dlg.objectName(), QStringLiteral("TPasswordDlg"));
    QVERIFY(dlg.isModal());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Caption"));
    auto label = dlg.findChild<QLabel*>(QStringLiteral("lbl_Prompt"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->text(), QStringLiteral("Please enter the password of a very long file name.pdf ."));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btn_OK")));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btn_Cancel")));

    QLineEdit* e = edit(dlg);
    QVERIFY(e);
    const QString typed = QStringLiteral("Straße {x} 日本");
    typeText(e, typed);
    // Entry returns exactly what was typed, spaces and braces included.
    QCOMPARE(dlg.Entry(), typed);
    // What is typed never shows.
    QCOMPARE(e->echoMode(), QLineEdit::Password);
    QVERIFY(!e->displayText().contains(QStringLiteral("Stra")));
    // The masked display has one character per typed unit: 13 here, none of them the typed
    // letters.
    QCOMPARE(e->displayText().size(), typed.size());
}

void tst_PasswordDlg::takesAtMost255Characters()
{
    TPasswordDlg dlg;
    dlg.Prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    dlg.show();
    // é is one UTF-16 unit. Of the 300 typed, the first 255 are kept and the other 45 are dropped.
    typeText(edit(dlg), QString(300, u'é'));
    QCOMPARE(dlg.Entry(), QString(255, u'é'));
}

void tst_PasswordDlg::editStartsEmptyEachTime()
{
    TPasswordDlg dlg;
    dlg.Prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    typeText(edit(dlg), QStringLiteral("first"));
    // Preparing the same dialog again must clear what the first use left in the edit.
    dlg.Prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    QCOMPARE(dlg.Entry(), QString());
}

void tst_PasswordDlg::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << "btn_OK" << true;
    QTest::newRow("Cancel") << "btn_Cancel" << false;
}

void tst_PasswordDlg::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);

    TPasswordDlgPrompt prompt;
    // Runs from the timer while Ask is blocked. Typing, then clicking the chosen button, ends the
    // modal loop and lets Ask return.
    answerNextDialog([button](TPasswordDlg* dlg) {
        typeText(dlg->findChild<QLineEdit*>(QStringLiteral("edt_Password")), QStringLiteral("pw {1}"));
        dlg->findChild<QPushButton*>(button)->click();
    });
    // The preset value shows that Cancel leaves the caller's string alone, while OK replaces it
    // with what was typed.
    QString entry = QStringLiteral("unchanged");
    QCOMPARE(prompt.Ask(QStringLiteral("Caption"), QStringLiteral("Prompt"), entry), accepted);
    QCOMPARE(entry, accepted ? QStringLiteral("pw {1}") : QStringLiteral("unchanged"));
}

void tst_PasswordDlg::realDialogThroughPageCount()
{
    const QString path = QStringLiteral(ORVANE_CORPUS_DIR "/libreoffice-writer-password.pdf");
    if (!QFile::exists(path))
        QSKIP("The real-PDF corpus (ORVANE_CORPUS_DIR) is not available");

    // The PDF process gets a shown window as its parent widget.
    QWidget window;
    window.show();
    TQXPdfProcess proc(&window);
    // Wrong, then empty, then right: the box comes back empty every time.
    const QStringList entries = {QStringLiteral("wrong"), QString(), QStringLiteral("openpassword")};
    QStringList seenPrompts;
    QStringList seenEdits;
    // answer(i) handles the i-th dialog. It arms the wait for dialog i+1 before pressing Return,
    // so the poll is already running when the next try opens the dialog again.
    std::function<void(int)> answer = [&](int i) {
        answerNextDialog([&, i](TPasswordDlg* dlg) {
            seenPrompts.append(dlg->findChild<QLabel*>(QStringLiteral("lbl_Prompt"))->text());
            // Read before typing: this is what the edit holds when the dialog arrives, expected
            // empty all three times.
            seenEdits.append(dlg->Entry());
            if (i + 1 < entries.size())
                answer(i + 1);
            typeText(dlg->findChild<QLineEdit*>(QStringLiteral("edt_Password")), entries.at(i));
            QTest::keyClick(dlg->findChild<QLineEdit*>(QStringLiteral("edt_Password")), Qt::Key_Return);
        });
    };
    m_answered = 0;
    answer(0);
    QCOMPARE(proc.GetPageCount(path), 1);
    QCOMPARE(m_answered, 3);
    QCOMPARE(seenEdits, QStringList(3, QString()));
    // Each prompt is the content message, then the file name without its folder, then " .".
    QCOMPARE(seenPrompts, QStringList(3, PasswordContentMsg + QStringLiteral("libreoffice-writer-password.pdf .")));
    // The password that finally opened the file is remembered for its path.
    QCOMPARE(proc.GetPswByFilename(path), QStringLiteral("openpassword"));

    // Cancel ends the count with -2.
    answerNextDialog([](TPasswordDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click(); });
    // This count asks again; clicking Cancel makes GetPageCount return -2.
    QCOMPARE(proc.GetPageCount(path), -2);
}

void tst_PasswordDlg::buttonsFollowLanguage()
{
    QTranslator chinese;
    // The .qm file is a build product, so if it is missing the test skips instead of failing.
    if (!chinese.load(QStringLiteral(ORVANE_BIN_DIR "/Langs/zh_CN.qm")))
        QSKIP("Langs/zh_CN.qm has not been built");
    TPasswordDlg dlg;
    dlg.Prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    auto ok = dlg.findChild<QPushButton*>(QStringLiteral("btn_OK"));
    auto cancel = dlg.findChild<QPushButton*>(QStringLiteral("btn_Cancel"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    QVERIFY(QCoreApplication::installTranslator(&chinese));
    // Installing a translator posts a LanguageChange event that the dialog handles later, hence
    // the wait of up to 2000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(ok->text(), QStringLiteral("确定"), 2000);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    // The caller's caption and prompt stay.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Caption"));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lbl_Prompt"))->text(), QStringLiteral("Prompt"));

    QCoreApplication::removeTranslator(&chinese);
    // Removing the translator brings the untranslated English captions back.
    QTRY_COMPARE_WITH_TIMEOUT(ok->text(), QStringLiteral("OK"), 2000);
}

QTEST_MAIN(tst_PasswordDlg)
#include "tst_passworddlg.moc"
