/*
 * Fixed program title and short name, returned as string literals.
 */
#include "support/AppInfo.h"

QString AppInfo::Title()
{
    return QStringLiteral("Orvane VUV ar Uvu Duriravuv");
}

QString AppInfo::ShortName()
{
    return QStringLiteral("orvane");
}
