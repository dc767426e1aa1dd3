/*
 * Each function returns one of the program's fixed name strings as a literal.
 */
#include "AppInfo.h"

QString AppInfo::title()
{
    return QStringLiteral("Orvane VUV ar Uvu Duriravuv");
}

QString AppInfo::shortName()
{
    return QStringLiteral("orvane");
}

QString AppInfo::desktopId()
{
    return QStringLiteral("io.github.orvane.Orvane");
}
