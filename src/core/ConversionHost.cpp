/*
 * Passes the call on to the shared free-name search, with no reserved names.
 */
#include "ConversionHost.h"

#include "ConversionJob.h"

QString ConversionHost::freeFileName(const QString& FileName, const QString& Ext)
{
    return ::freeFileName(FileName, Ext);
}
