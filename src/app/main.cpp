#include "app/TDesktopIntegration.h"
#include "app/TOrvaneApplication.h"
#include "app/UnitZuz2IVI.h"
#include "support/AppInfo.h"
#include <QDir>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(AppInfo::Title());
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    TDesktopIntegration::AnswerWithoutWindow(argc, argv);
    TOrvaneApplication app(argc, argv);

    // Files named on the command line; one window per user takes the files of later starts.
    TDesktopIntegration desktop;
    if (!desktop.start(QCoreApplication::arguments(), QDir::currentPath()))
        return 0;

    TForm2 form2;
    form2.show();
    desktop.attach(&form2);
    return app.exec();
}
