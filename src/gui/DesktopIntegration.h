#pragma once

// What a Linux desktop expects of the program's start: the desktop entry's id, PDF files and folders named
// on the command line ("Open with" from a file manager), and one window per user that takes the files of
// later starts.

#include "SingleInstance.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QCommandLineParser;
class MainWindow;

class DesktopIntegration : public QObject
{
    Q_OBJECT

public:
    explicit DesktopIntegration(const QString& serverName = SingleInstance::defaultServerName(),
                                 QObject* parent = nullptr);

    // Reads the command line (--help and a wrong option end the process, as usual), then offers its paths
    // to the window already running for this user. False when that window took them: this start is done.
    bool start(const QStringList& arguments, const QString& workingFolder);

    // Call after the window is shown: the paths of this start enter its list once the event loop runs,
    // and so do those of every later start, each bringing the window to the front.
    void attach(MainWindow* form);

    // The program's command-line options, the same for the full start and for the answer without a window.
    static void addOptions(QCommandLineParser& parser);

    // --help and --version need no window system: when the command line asks for either (and holds nothing
    // else the parser refuses), prints the answer and ends the process before any display is opened.
    // Call before the application object exists.
    static void answerWithoutWindow(int argc, char** argv);

    // The program's icon in every size it ships, from the resources.
    static QIcon applicationIcon();

    // The paths of this start, absolute.
    QStringList paths() const { return m_paths; }
    SingleInstance::Role role() const { return m_role; }

private:
    void receive(const QStringList& paths);
    void deliver();
    bool windowBusy() const;
    void bringWindowToFront();
    void printList() const;

    SingleInstance m_instance;
    SingleInstance::Role m_role = SingleInstance::Role::Alone;
    QStringList m_paths;
    bool m_printList = false;
    bool m_printPending = false;
    QPointer<MainWindow> m_form;
    QList<QStringList> m_pending;
    QTimer m_retry;
    bool m_delivering = false;
};
