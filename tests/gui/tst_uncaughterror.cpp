// An exception that no handler catches is shown in an error box and the program keeps running.

#include "Application.h"
#include "MessageBox.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

class tst_uncaughterror : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        MessageBox::resetTestHooks();
    }

    void errorFromAHandlerIsShownAndTheLoopGoesOn()
    {
        QPushButton button;
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&clicks] {
            if (++clicks == 1)
                throw std::runtime_error("Unable to create folder /x: Permission denied");
        });
        button.show();
        MessageBox::queueAnswers({QMessageBox::Ok});
        QTest::mouseClick(&button, Qt::LeftButton);
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Unable to create folder /x: Permission denied"));
        QCOMPARE(boxes.first().type, MessageType::Error);
        QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // The same handler runs again afterwards.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QVERIFY(MessageBox::takeRecords().isEmpty());
    }

    void errorFromAPostedEvent()
    {
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [] { throw 42; });
        MessageBox::queueAnswers({QMessageBox::Ok});
        timer.start(0);
        QList<MessageBox::Record> boxes;
        QTRY_VERIFY((boxes += MessageBox::takeRecords(), !boxes.isEmpty()));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().type, MessageType::Error);
        QVERIFY(!boxes.first().text.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    tst_uncaughterror test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uncaughterror.moc"
