// An exception that no handler catches is shown in an error box and the program keeps running.

#include "Application.h"
#include "MessageBox.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{
// The exception unwinds through Qt's event dispatch, which is built without clean-ups, so the copy of the
// event that QApplication::notify made and its guard on the receiver are never freed: the price the
// program pays for going on, not a leak of ours. LeakSanitizer ignores what is allocated meanwhile.
class InterruptedDispatch
{
public:
#if defined(__SANITIZE_ADDRESS__)
    InterruptedDispatch()
    {
        __lsan_disable();
    }
    ~InterruptedDispatch()
    {
        __lsan_enable();
    }
#endif
};
} // namespace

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
        // Covers the button too: the interrupted dispatch keeps its guard block.
        [[maybe_unused]] const InterruptedDispatch dispatch;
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
