/*
 * Checks FolderPickerDialog and pickFolder. initTestCase points HOME at a temporary folder, so the
 * fallback Pictures folder is under the test's control. Some tests drive a dialog shown directly.
 * Others call pickFolder, which blocks while its dialog runs modally. For those, whenShown polls
 * every 10 ms for the modal dialog, runs the action once, and closes whatever is open after 10
 * seconds. cleanup closes leftover modal widgets and unmounts any tmpfs recorded in m_mount, so a
 * failed test cannot leave a dialog or a mount behind.
 */
#include "FolderPickerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <unistd.h>

class TestFolderPickerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newFolderNaming();
    void newFolderCommitsEditInProgress();
    void buttonsFollowSelection();
    void newFolderDisabledOnReadOnlyFolder();
    void startFolder_data();
    void startFolder();
    void okReturnsFolderAndTraverse_data();
    void okReturnsFolderAndTraverse();
    void escapeClosesWithoutChange();

private:
    // Runs `act` on the dialog once it is shown modally.
    void whenShown(const std::function<void(FolderPickerDialog*)>& act);

    // A temporary folder that serves as HOME for the whole run. It is removed when the test object
    // goes.
    QTemporaryDir m_home;
    // The path of Pictures under m_home. startFolder creates or removes it for each data row.
    QString m_pictures;
    // Not empty only while the read-only test has a tmpfs mounted on it.
    QString m_mount;
};

void TestFolderPickerDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The fallback folder is the pictures folder of a home of our own.
    qputenv("HOME", m_home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    m_pictures = QDir(m_home.path()).filePath(QStringLiteral("Pictures"));
}

void TestFolderPickerDialog::cleanup()
{
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
    if (!m_mount.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mount});
        m_mount.clear();
    }
}

void TestFolderPickerDialog::whenShown(const std::function<void(FolderPickerDialog*)>& act)
{
    // Polling is needed because pickFolder blocks and only shows its dialog afterwards. The timer
    // is parented to the test object, so it does not outlive it.
    auto* timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [timer, act] {
        if (auto* dlg = qobject_cast<FolderPickerDialog*>(QApplication::activeModalWidget())) {
            // The timer is stopped and scheduled for deletion before act runs, so act runs only
            // once even if it spins an event loop.
            timer->stop();
            timer->deleteLater();
            act(dlg);
        }
    });
    timer->start();
    // Never wait for ever: give up after a while and close whatever is open.
    QTimer::singleShot(10000, timer, [timer] {
        timer->stop();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
}

void TestFolderPickerDialog::newFolderNaming()
{
    QTemporaryDir dir;
    // The existing "New Folder" and "New Folder(1)" force the next free name, "New Folder(2)".
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("New Folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("New Folder(1)")));
    FolderPickerDialog dlg;
    dlg.configure(ShowNewFolderButton | ShowOkButton | ShowCancelButton, QStringLiteral("t"), false);
    dlg.show();
    QVERIFY(dlg.setCurrentPath(dir.path()));
    auto* button = dlg.findChild<QPushButton*>("newFolderButton");
    QVERIFY(button->isEnabled());
    button->click();

    const QString created = dir.filePath(QStringLiteral("New Folder(2)"));
    QVERIFY(QFileInfo(created).isDir());
    QCOMPARE(dlg.currentPath(), created);
    // The new folder becomes current and opens in rename mode.
    QVERIFY(dlg.isEditing());
    // Escape ends the edit only: the folder keeps its name and the dialog stays.
    QTest::keyClick(dlg.treeView(), Qt::Key_Escape);
    QVERIFY(!dlg.isEditing());
    QVERIFY(dlg.isVisible());
    QVERIFY(QFileInfo(created).isDir());
}

void TestFolderPickerDialog::newFolderCommitsEditInProgress()
{
    QTemporaryDir dir;
    FolderPickerDialog dlg;
    dlg.configure(ShowNewFolderButton | ShowOkButton | ShowCancelButton, QStringLiteral("t"), false);
    dlg.show();
    QVERIFY(dlg.setCurrentPath(dir.path()));
    auto* button = dlg.findChild<QPushButton*>("newFolderButton");
    // The first click makes "New Folder" and opens its editor. The second click, made while still
    // editing, must first commit the typed name. So the result is one renamed folder, not a second
    // new one.
    button->click();
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("New Folder"))).isDir());
    auto* editor = dlg.treeView()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Scans 2026 – Käse"));
    button->click();
    QVERIFY(!dlg.isEditing());
    // QTRY_VERIFY waits, because the rename may show up on disk only after events have been
    // processed.
    QTRY_VERIFY(QFileInfo(dir.filePath(QStringLiteral("Scans 2026 – Käse"))).isDir());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("New Folder"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void TestFolderPickerDialog::buttonsFollowSelection()
{
    QTemporaryDir dir;
    FolderPickerDialog dlg;
    dlg.configure(14, QStringLiteral("t"), false);
    auto* ok = dlg.findChild<QPushButton*>("okButton");
    auto* newFolder = dlg.findChild<QPushButton*>("newFolderButton");
    QVERIFY(dlg.setCurrentPath(dir.path()));
    QVERIFY(ok->isEnabled());
    QVERIFY(newFolder->isEnabled());
    // Clearing the current index leaves no folder. The current path is then empty and both buttons
    // must turn off.
    dlg.treeView()->setCurrentIndex(QModelIndex());
    QVERIFY(dlg.currentPath().isEmpty());
    QVERIFY(!ok->isEnabled());
    QVERIFY(!newFolder->isEnabled());
}

void TestFolderPickerDialog::newFolderDisabledOnReadOnlyFolder()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(target));
    // As root, permission bits do not stop writes, so a read-only tmpfs is mounted instead, and
    // the test is skipped if mount fails. Otherwise the owner keeps only read and execute rights.
    if (geteuid() == 0) {
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "ro,size=1m", "tmpfs", target}) != 0)
            QSKIP("cannot mount a read-only tmpfs here");
        m_mount = target;
    } else {
        QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
    }
    FolderPickerDialog dlg;
    dlg.configure(14, QStringLiteral("t"), false);
    QVERIFY(dlg.setCurrentPath(target));
    // The button states are read first, because cleanup and the permission reset below change the
    // folder before the checks run.
    const bool okEnabled = dlg.findChild<QPushButton*>("okButton")->isEnabled();
    const bool newFolderEnabled = dlg.findChild<QPushButton*>("newFolderButton")->isEnabled();
    cleanup(); // unmount before the temporary folder goes
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(okEnabled);
    QVERIFY(!newFolderEnabled);
}

void TestFolderPickerDialog::startFolder_data()
{
    QTest::addColumn<QString>("start"); // "<tmp>" stands for a real folder
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain path") << "<tmp>"
                                << "<tmp>";
    QTest::newRow("trailing slash") << "<tmp>/"
                                    << "<tmp>";
    QTest::newRow("several trailing separators") << "<tmp>///"
                                                 << "<tmp>";
    // A backslash is an ordinary name character here, so this folder does not exist and the picker
    // falls back to Pictures.
    QTest::newRow("trailing backslash is part of a name") << "<tmp>/\\"
                                                          << "<pictures>";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("empty: pictures folder") << ""
                                            << "<pictures>";
    QTest::newRow("missing: pictures folder") << "<tmp>/no such folder"
                                              << "<pictures>";
    // Without a pictures folder the home folder, and no pictures folder is made.
    QTest::newRow("empty, no pictures folder: home") << ""
                                                     << "<home>";
}

void TestFolderPickerDialog::startFolder()
{
    QFETCH(QString, start);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    start.replace(QStringLiteral("<tmp>"), dir.path());
    const bool home = expected == QLatin1String("<home>");
    // The home row needs Pictures gone. Every other row needs it present.
    if (home)
        QDir(m_pictures).removeRecursively();
    else
        QDir().mkpath(m_pictures);
    expected.replace(QStringLiteral("<tmp>"), dir.path())
        .replace(QStringLiteral("<pictures>"), m_pictures)
        .replace(QStringLiteral("<home>"), m_home.path());

    QString seen;
    whenShown([&](FolderPickerDialog* dlg) {
        seen = dlg->currentPath();
        dlg->findChild<QPushButton*>("okButton")->click();
    });
    QString path = start;
    bool traverse = false;
    // pickFolder takes the start path and the traverse flag by reference, and returns true when OK
    // is pressed.
    QVERIFY(pickFolder(path, traverse, 13, QStringLiteral("Select A Folder")));
    QCOMPARE(seen, expected);
    QCOMPARE(path, expected);
    // Pictures exists exactly when it was present before, so the picker never creates it.
    QCOMPARE(QFileInfo::exists(m_pictures), !home);
}

void TestFolderPickerDialog::okReturnsFolderAndTraverse_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("traverseIn");
    QTest::addColumn<bool>("traverseOut");
    // When the box is shown, the lambda clicks it, so false comes back true. When the box is
    // hidden, the flag passed in comes back unchanged.
    QTest::newRow("13: box shown and ticked") << 13 << false << true;
    QTest::newRow("14: box hidden, state kept") << 14 << true << true;
}

void TestFolderPickerDialog::okReturnsFolderAndTraverse()
{
    QFETCH(int, options);
    QFETCH(bool, traverseIn);
    QFETCH(bool, traverseOut);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString sub = dir.filePath(QStringLiteral("sub"));
    QWidget window;
    window.setGeometry(70, 50, 900, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool boxVisible = false;
    bool newFolderVisible = false;
    QString title;
    QPoint offset;
    whenShown([&](FolderPickerDialog* dlg) {
        title = dlg->windowTitle();
        offset = dlg->frameGeometry().center() - window.frameGeometry().center();
        auto* box = dlg->findChild<QCheckBox*>("includeSubfoldersCheckBox");
        boxVisible = box->isVisible();
        newFolderVisible = dlg->findChild<QPushButton*>("newFolderButton")->isVisible();
        if (boxVisible)
            box->click();
        dlg->setCurrentPath(sub);
        dlg->findChild<QPushButton*>("okButton")->click();
    });
    QString path = dir.path();
    bool traverse = traverseIn;
    // An empty caption leaves the form's own title. The window is passed so the dialog can be
    // checked as centred on it, within 2 pixels.
    QVERIFY(pickFolder(path, traverse, options, QString(), &window));
    QCOMPARE(title, QStringLiteral("Select A Folder")); // the form's caption
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(boxVisible, bool(options & ShowTraverseBox));
    QCOMPARE(newFolderVisible, bool(options & ShowNewFolderButton));
    QCOMPARE(path, sub);
    QCOMPARE(traverse, traverseOut);
}

void TestFolderPickerDialog::escapeClosesWithoutChange()
{
    QTemporaryDir dir;
    QString title;
    whenShown([&](FolderPickerDialog* dlg) {
        title = dlg->windowTitle();
        dlg->findChild<QCheckBox*>("includeSubfoldersCheckBox")->click();
        QTest::keyClick(dlg->treeView(), Qt::Key_Escape);
    });
    // The trailing slash checks that a cancelled pick hands back the path exactly as given. The
    // flag must also stay false even though the box was clicked.
    QString path = dir.path() + QStringLiteral("/");
    bool traverse = false;
    QVERIFY(!pickFolder(path, traverse, 13, QStringLiteral("Pick one")));
    QCOMPARE(title, QStringLiteral("Pick one"));
    QCOMPARE(path, dir.path() + QStringLiteral("/"));
    QVERIFY(!traverse);
}

QTEST_MAIN(TestFolderPickerDialog)
#include "tst_folderpickerdialog.moc"
