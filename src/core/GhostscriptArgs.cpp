#include "GhostscriptArgs.h"

#include "ConversionJob.h"

#include <QString>

QStringList deviceArguments(const ConversionJob& job)
{
    QStringList args;
    if (job.format == QLatin1String("jpg"))
        args << QStringLiteral("-sDEVICE=jpeg") << QStringLiteral("-dJPEGQ=") + job.quality;
    else if (job.format == QLatin1String("bmp"))
        args << QStringLiteral("-sDEVICE=bmp16m");
    else if (job.format == QLatin1String("png"))
        args << QStringLiteral("-sDEVICE=png16m");
    else if (job.format == QLatin1String("tif"))
        args << QStringLiteral("-sDEVICE=tiff24nc") << QStringLiteral("-dMaxStripSize=0");
    else
        return args;
    if (job.antialias)
        args << QStringLiteral("-dTextAlphaBits=4") << QStringLiteral("-dGraphicsAlphaBits=4");
    else if (job.format == QLatin1String("bmp") || job.format == QLatin1String("png"))
        args << QStringLiteral("-dGraphicsAlphaBits=4"); // the exact vectors have always smoothed these

    return args;
}
