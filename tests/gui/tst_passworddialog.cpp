/*
 * Drives the modal password dialog from outside: a polling timer waits until the dialog is the
 * active modal widget, then types into it or clicks it while the code under test is blocked
 * waiting for an answer. The single-widget checks use a bare PasswordDialog. The button checks go
 * through PasswordDialogPrompt, and the corpus checks run a real protected PDF through PageCounter
 * and PdfIntake, which ask repeated questions. m_answered counts the dialogs a timer has handled
 * and is reset before each run that checks it. cleanup closes any modal widget a failed check left
 * open.
 */
#include "PageCounter.h"
#include "PasswordDialog.h"
#include "PdfIntake.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace
{
// Types `text` character by character; QTest::keyClicks takes Latin-1 only.
void typeText(QWidget* w, const QString& text)
{
    // Each character goes as its own key event that carries the text with Qt::Key_unknown, so the
    // edit inserts it as typed; this lets the tests enter ß, braces and CJK characters.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

// Each slot builds its own dialog or prompt. A slot that opens a modal dialog must arm
// answerNextDialog before the blocking call, or nothing closes the dialog.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void layoutAndMasking();
    void takesAtMost255Characters();
    void editStartsEmptyEachTime();
    void buttons_data();
    void buttons();
    void realDialogThroughPageCount();
    void wrongPasswordThenSkipAll();
    void buttonsFollowLanguage();

private:
    // Runs `answer` on the next modal password dialog once it is up.
    void answerNextDialog(std::function<void(PasswordDialog*)> answer);
    // Finds the password edit by object name and returns null if the dialog has none, which
    // layoutAndMasking checks before using it.
    QLineEdit* edit(PasswordDialog& dlg)
    {
        return dlg.findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    }

    // Raised once per dialog handled by a timer from answerNextDialog; tests set it to zero before
    // the run whose count they compare.
    int m_answered = 0;
};

void TestPasswordDialog::cleanup()
{
    // A failed check must not leave a modal dialog blocking the next test.
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

void TestPasswordDialog::answerNextDialog(std::function<void(PasswordDialog*)> answer)
{
    // The timer is parented to the test object and fires every 20 ms, also inside a modal dialog's
    // nested event loop, so it can act while the caller is blocked.
    auto timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this, timer, answer] {
        auto dlg = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        // A tick that comes before the dialog is up, or while some other modal widget is active,
        // does nothing, and the timer keeps polling.
        if (!dlg || !dlg->isVisible())
            return;
        // The timer removes itself on the first dialog it finds, so one call answers exactly one
        // dialog; several answers need one call each.
        timer->deleteLater();
        timer->stop();
        ++m_answered;
        // The callback runs after this timer has stopped, so if the callback leads to another
        // dialog, this timer cannot answer that dialog too.
        answer(dlg);
    });
    timer->start();
}

void TestPasswordDialog::layoutAndMasking()
{
    PasswordDialog dlg;
    dlg.prepare(QStringLiteral("Caption"),
                QStringLiteral("Please enter the password of a very long file name.pdf."));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QCOMPARE(dlg.objectName(), QStringLiteral("PasswordDialog"));
    QVERIFY(dlg.isModal());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Caption"));
    auto label = dlg.findChild<QLabel*>(QStringLiteral("promptLabel"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->text(), QStringLiteral("Please enter the password of a very long file name.pdf."));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("okButton")));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("cancelButton")));

    QLineEdit* e = edit(dlg);
    QVERIFY(e);
    // Mixes Latin-1, braces and CJK characters to check that entry() returns exactly what was
    // typed.
    const QString typed = QStringLiteral("Straße {x} 日本");
    typeText(e, typed);
    QCOMPARE(dlg.entry(), typed);
    // What is typed never shows.
    QCOMPARE(e->echoMode(), QLineEdit::Password);
    QVERIFY(!e->displayText().contains(QStringLiteral("Stra")));
    // Password echo shows one mask character per typed character: the 13 characters typed give a
    // 13-character display.
    QCOMPARE(e->displayText().size(), typed.size());
}

void TestPasswordDialog::takesAtMost255Characters()
{
    PasswordDialog dlg;
    dlg.prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    dlg.show();
    // 300 characters é are typed, each one UTF-16 unit; the edit keeps the first 255 and drops the
    // other 45.
    typeText(edit(dlg), QString(300, u'é'));
    QCOMPARE(dlg.entry(), QString(255, u'é'));
}

void TestPasswordDialog::editStartsEmptyEachTime()
{
    PasswordDialog dlg;
    dlg.prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    typeText(edit(dlg), QStringLiteral("first"));
    // A second prepare on the same dialog must clear the edit, so text from an earlier question
    // never carries into the next one.
    dlg.prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    QCOMPARE(dlg.entry(), QString());
}

// One row per button, pairing the button's object name with the Answer that askPassword must
// return.
void TestPasswordDialog::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<PasswordPrompt::Answer>("answer");
    QTest::newRow("OK") << "okButton" << PasswordPrompt::Answer::Entered;
    QTest::newRow("Cancel") << "cancelButton" << PasswordPrompt::Answer::Cancelled;
    QTest::newRow("Skip All") << "skipAllButton" << PasswordPrompt::Answer::SkipAll;
}

void TestPasswordDialog::buttons()
{
    QFETCH(QString, button);
    QFETCH(PasswordPrompt::Answer, answer);
    // Only OK counts as accepted; Cancel and Skip All both leave the entry untouched and make the
    // short form return false.
    const bool accepted = answer == PasswordPrompt::Answer::Entered;

    PasswordDialogPrompt prompt;
    // Types a password that holds a space and braces, then clicks this row's button; the same
    // callback answers both questions below.
    const auto typeAndClick = [button](PasswordDialog* dlg) {
        typeText(dlg->findChild<QLineEdit*>(QStringLiteral("passwordEdit")), QStringLiteral("pw {1}"));
        dlg->findChild<QPushButton*>(button)->click();
    };
    answerNextDialog(typeAndClick);
    QString entry = QStringLiteral("unchanged");
    // askPassword blocks in the modal dialog until the armed timer clicks. entry starts as
    // "unchanged" so that any write on Cancel or Skip All would show.
    QCOMPARE(prompt.askPassword({QStringLiteral("Caption"), QStringLiteral("Prompt"), false}, entry), answer);
    QCOMPARE(entry, accepted ? QStringLiteral("pw {1}") : QStringLiteral("unchanged"));
    // The short form knows only OK and the rest.
    answerNextDialog(typeAndClick);
    // By now entry may hold the password typed in the first call, so only the boolean result is
    // compared here.
    QCOMPARE(prompt.ask(QStringLiteral("Caption"), QStringLiteral("Prompt"), entry), accepted);
}

void TestPasswordDialog::realDialogThroughPageCount()
{
    const QString path = QStringLiteral(ORVANE_CORPUS_DIR "/libreoffice-writer-password.pdf");
    if (!QFile::exists(path))
        QSKIP("The real-PDF corpus (ORVANE_CORPUS_DIR) is not available");

    QWidget window;
    window.setGeometry(120, 90, 760, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PasswordDialogPrompt prompt(&window);
    // PageCounter asks through this prompt whenever the file needs a password; the prompt was
    // given the window, and the offsets below check placement against it.
    PageCounter proc(&prompt);
    // Wrong, then empty, then right: the box comes back empty every time.
    const QStringList entries = {QStringLiteral("wrong"), QString(), QStringLiteral("openpassword")};
    QStringList seenPrompts;
    QStringList seenEdits;
    QStringList seenCaptions;
    QList<QPoint> offsets;
    // Recursive: the answer to dialog i arms the answer to dialog i+1 before pressing Return, so
    // the next timer is already polling when a refused entry brings the question back. i is copied
    // and the lists are captured by reference; they stay alive because countPages runs to its end
    // inside this function.
    std::function<void(int)> answer = [&](int i) {
        answerNextDialog([&, i](PasswordDialog* dlg) {
            seenCaptions.append(dlg->windowTitle());
            offsets.append(dlg->frameGeometry().center() - window.frameGeometry().center());
            seenPrompts.append(dlg->findChild<QLabel*>(QStringLiteral("promptLabel"))->text());
            // Read before typing, so each entry here shows what the edit held when the dialog
            // opened.
            seenEdits.append(dlg->entry());
            if (i + 1 < entries.size())
                answer(i + 1);
            typeText(dlg->findChild<QLineEdit*>(QStringLiteral("passwordEdit")), entries.at(i));
            QTest::keyClick(dlg->findChild<QLineEdit*>(QStringLiteral("passwordEdit")), Qt::Key_Return);
        });
    };
    m_answered = 0;
    answer(0);
    // Runs synchronously through all three questions: "wrong" and the empty entry are refused, and
    // "openpassword" opens the one-page file.
    QCOMPARE(proc.countPages(path), 1);
    QCOMPARE(m_answered, 3);
    // All three questions open with an empty edit, although the earlier attempts typed into it.
    QCOMPARE(seenEdits, QStringList(3, QString()));
    QCOMPARE(seenPrompts,
             QStringList(3, QStringLiteral("Please enter the password of libreoffice-writer-password.pdf.")));
    QCOMPARE(seenCaptions, QStringList(3, QStringLiteral("Password Required")));
    // Each box opens centred on the window it belongs to.
    for (const QPoint& offset : offsets)
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    // PageCounter keeps, per path, the password that opened the file.
    QCOMPARE(proc.passwordFor(path), QStringLiteral("openpassword"));

    // Cancel ends the count with -2.
    answerNextDialog(
        [](PasswordDialog* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); });
    // Counting the same path again opens the question again, and cancelling it makes countPages
    // return -2 instead of a page count.
    QCOMPARE(proc.countPages(path), -2);
}

void TestPasswordDialog::wrongPasswordThenSkipAll()
{
    // An add of four files, three protected: a wrong password, then Skip All on the second question.
    const QString source = QStringLiteral(ORVANE_CORPUS_DIR "/libreoffice-writer-password.pdf");
    if (!QFile::exists(source))
        QSKIP("The real-PDF corpus (ORVANE_CORPUS_DIR) is not available");
    // The copies live in a temporary directory that is removed when dir goes out of scope;
    // plain.pdf is the only unprotected file.
    QTemporaryDir dir;
    QStringList files;
    for (const char* name : {"locked1.pdf", "plain.pdf", "locked2.pdf", "locked3.pdf"}) {
        files << dir.filePath(QString::fromLatin1(name));
        // Comparing with a QByteArray compares the text, not the pointer, so only plain.pdf gets
        // the unprotected corpus file.
        QVERIFY(QFile::copy(name == QByteArrayLiteral("plain.pdf")
                                ? QStringLiteral(ORVANE_CORPUS_DIR "/minimal-document.pdf")
                                : source,
                            files.constLast()));
    }

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PasswordDialogPrompt prompt(&window);
    PageCounter counter(&prompt);
    QStringList listed;
    // The callback collects each path the intake lists and ignores the int it also receives.
    PdfIntake intake(counter, {}, [&listed](const QString& path, int) { listed << path; });

    QList<bool> wrongShown;
    QStringList wrongTexts;
    QStringList edits;
    const auto look = [&](PasswordDialog* dlg) {
        // Records whether the wrong-password notice is visible, its text, and the edit content at
        // the moment the dialog is found.
        auto label = dlg->findChild<QLabel*>(QStringLiteral("wrongPasswordLabel"));
        wrongShown << label->isVisible();
        wrongTexts << label->text();
        edits << dlg->entry();
    };
    // The first answer arms the second before pressing Return, so the question that comes back
    // after "wrong" is caught and answered with Skip All.
    answerNextDialog([&](PasswordDialog* dlg) {
        look(dlg);
        answerNextDialog([&](PasswordDialog* second) {
            look(second);
            second->findChild<QPushButton*>(QStringLiteral("skipAllButton"))->click();
        });
        typeText(edit(*dlg), QStringLiteral("wrong"));
        QTest::keyClick(edit(*dlg), Qt::Key_Return);
    });
    m_answered = 0;
    QVERIFY(intake.addFiles(files, {}));
    // Only two dialogs appear: after Skip All on the second question for locked1.pdf, locked2.pdf
    // and locked3.pdf are skipped without asking.
    QCOMPARE(m_answered, 2);
    // The notice is hidden on the first question and shown on the repeat that follows a wrong
    // password.
    QCOMPARE(wrongShown, (QList<bool>{false, true}));
    QCOMPARE(wrongTexts.constLast(), QStringLiteral("Wrong password. Try again."));
    QCOMPARE(edits, QStringList(2, QString()));
    QCOMPARE(listed, QStringList{files.at(1)});
    // locked1.pdf, whose question ended with Skip All, is listed as skipped together with the two
    // files never asked about; none counts as cancelled.
    QCOMPARE(intake.rejects().passwordSkipped, (QStringList{files.at(0), files.at(2), files.at(3)}));
    QVERIFY(intake.rejects().passwordCancelled.isEmpty());

    // Skip All ends the questions of that add only: the next add asks again.
    PdfIntake nextAdd(counter, {}, {});
    answerNextDialog(
        [](PasswordDialog* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); });
    // A fresh PdfIntake asks again about the same file, and Cancel now gives PasswordCancelled
    // rather than a skip.
    QCOMPARE(nextAdd.addFile(files.at(2)), PdfIntake::Outcome::PasswordCancelled);
    QCOMPARE(m_answered, 3);
}

void TestPasswordDialog::buttonsFollowLanguage()
{
    QTranslator chinese;
    // The translation is loaded from the build output, and the test is skipped when it has not
    // been built.
    if (!chinese.load(QStringLiteral(ORVANE_BIN_DIR "/Langs/zh_CN.qm")))
        QSKIP("Langs/zh_CN.qm has not been built");
    PasswordDialog dlg;
    dlg.prepare(QStringLiteral("Caption"), QStringLiteral("Prompt"));
    auto ok = dlg.findChild<QPushButton*>(QStringLiteral("okButton"));
    auto cancel = dlg.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    QVERIFY(QCoreApplication::installTranslator(&chinese));
    // Installing a translator posts a LanguageChange to the widgets, so the text is polled for up
    // to 2 seconds rather than read at once.
    QTRY_COMPARE_WITH_TIMEOUT(ok->text(), QStringLiteral("确定"), 2000);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    // Only checked to differ from English, without fixing the translated wording.
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("skipAllButton"))->text() !=
            QStringLiteral("Skip All"));
    // The caller's caption and prompt stay.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Caption"));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("promptLabel"))->text(), QStringLiteral("Prompt"));

    QCoreApplication::removeTranslator(&chinese);
    // Removing the translator posts another LanguageChange, and the buttons go back to English.
    QTRY_COMPARE_WITH_TIMEOUT(ok->text(), QStringLiteral("OK"), 2000);
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
