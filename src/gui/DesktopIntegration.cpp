#include "DesktopIntegration.h"

#include "AppInfo.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QScopeGuard>

#include <cstdio>

namespace {
// Busy window: how soon to look again whether it can take the files.
constexpr int RetryMs = 200;
} // namespace

QIcon DesktopIntegration::applicationIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size) + QStringLiteral("/apps/") + AppInfo::desktopId()
                     + QStringLiteral(".png"));
    return icon;
}

DesktopIntegration::DesktopIntegration(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_instance(serverName)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &DesktopIntegration::deliver);
    connect(&m_instance, &SingleInstance::pathsReceived, this, &DesktopIntegration::receive);
    // Once the window is gone a new start must open its own instead of waiting for this one.
    if (const QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, &m_instance, &SingleInstance::stopListening);
}

void DesktopIntegration::addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::applicationName());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("PDF files and folders to add to the list (paths or file:// URLs)."),
                                 QStringLiteral("[files...]"));
    // For tests and scripts: the listed rows go to standard output whenever command-line files entered.
    QCommandLineOption printList(QStringLiteral("print-list"));
    printList.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(printList);
}

void DesktopIntegration::answerWithoutWindow(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            break; // what follows are file names
        asked = arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
                arg == "--version";
    }
    if (!asked)
        return;
    // A core application opens no display; it gives the parser the program's name for the usage line.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    addOptions(parser);
    // An option the parser refuses may be one of the window system's: the full start reports or takes it.
    if (!parser.parse(QCoreApplication::arguments()))
        return;
    parser.process(QCoreApplication::arguments()); // prints the answer and ends the process
}

bool DesktopIntegration::start(const QStringList& arguments, const QString& workingFolder)
{
    // Ties the windows to the desktop entry (Wayland app id, task bar icon).
    QGuiApplication::setDesktopFileName(AppInfo::desktopId());
    QApplication::setWindowIcon(applicationIcon());

    QCommandLineParser parser;
    addOptions(parser);
    parser.process(arguments);

    m_printList = parser.isSet(QStringLiteral("print-list"));
    m_paths = SingleInstance::pathsFromArguments(parser.positionalArguments(), workingFolder);
    m_role = m_instance.handOffOrListen(m_paths);
    return m_role != SingleInstance::Role::HandedOff;
}

void DesktopIntegration::attach(MainWindow* form)
{
    m_form = form;
    // A delivery's rows are printed once its add has ended.
    connect(form, &MainWindow::filesAdded, this, [this] {
        if (m_printList && m_printPending)
            printList();
        m_printPending = false;
    });
    if (!m_paths.isEmpty())
        m_pending.append(m_paths);
    // From the event loop, so the window is on screen before the first page count or password prompt.
    QTimer::singleShot(0, this, &DesktopIntegration::deliver);
}

void DesktopIntegration::receive(const QStringList& paths)
{
    bringWindowToFront();
    if (paths.isEmpty())
        return;
    m_pending.append(paths);
    deliver();
}

void DesktopIntegration::deliver()
{
    if (m_delivering || m_pending.isEmpty() || !m_form)
        return;
    // Files never enter while the list must not change (a run) or while another add command or a dialog
    // is under way; they wait for it.
    if (windowBusy()) {
        m_retry.start();
        return;
    }
    m_delivering = true;
    const auto done = qScopeGuard([this] {
        m_delivering = false;
        if (!m_pending.isEmpty())
            QTimer::singleShot(0, this, &DesktopIntegration::deliver);
    });
    m_printPending = true;
    m_form->addCommandLinePaths(m_pending.takeFirst());
}

bool DesktopIntegration::windowBusy() const
{
    // An open dialog (a password prompt, a report, a message box) is answered first.
    return m_form->isBusy() || QApplication::activeModalWidget() != nullptr;
}

void DesktopIntegration::bringWindowToFront()
{
    // The window raises its own dialogs with it (the progress of a run, a question).
    if (m_form)
        m_form->bringToFront();
}

void DesktopIntegration::printList() const
{
    // One block per delivery: "<pages>\t<path>" per row, then an empty line.
    QByteArray out;
    for (const auto& [path, pageCount] : m_form->listedFiles())
        out += QByteArray::number(pageCount) + '\t' + path.toUtf8() + '\n';
    out += '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
}
