#include "AppInfo.h"
#include "Application.h"
#include "DesktopIntegration.h"
#include "MainWindow.h"

#include <QDir>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(AppInfo::title());
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    DesktopIntegration::answerWithoutWindow(argc, argv);
    Application app(argc, argv);

    // Files named on the command line; one window per user takes the files of later starts.
    DesktopIntegration desktop;
    if (!desktop.start(QCoreApplication::arguments(), QDir::currentPath()))
        return 0;

    MainWindow window;
    window.show();
    desktop.attach(&window);
    return app.exec();
}
