/*
 * The default RenameFile forwards to the free ::RenameFile; a host may override it.
 */
#include "IConvertHost.h"

#include "ConvertJob.h"

QString IConvertHost::RenameFile(const QString& FileName, const QString& Ext)
{
    return ::RenameFile(FileName, Ext);
}
