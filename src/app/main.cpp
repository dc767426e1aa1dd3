#include "app/TOrvaneApplication.h"
#include "app/UnitZuz2IVI.h"
#include "support/AppInfo.h"

int main(int argc, char* argv[])
{
    TOrvaneApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());

    TForm2 form2;
    form2.show();
    return app.exec();
}
