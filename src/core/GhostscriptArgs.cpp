#include "GhostscriptArgs.h"

#include "ConversionJob.h"

#include <QString>
#include <algorithm>

QStringList deviceArguments(const ConversionOptions& options)
{
    QStringList args;
    // Gray comes from the interpreter's gray devices, so the images hold one channel, not three equal
    // ones. pngalpha has no gray form: with transparency asked for, the image stays in colour.
    const bool alpha = options.transparentBackground && options.format == QLatin1String("png");
    const bool gray = options.grayscale && !alpha;
    if (options.format == QLatin1String("jpg"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("jpeggray") : QLatin1String("jpeg"))
             << QStringLiteral("-dJPEGQ=") + QString::number(options.quality);
    else if (options.format == QLatin1String("bmp"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("bmpgray") : QLatin1String("bmp16m"));
    else if (options.format == QLatin1String("png"))
        args << QStringLiteral("-sDEVICE=") + (alpha  ? QLatin1String("pngalpha")
                                               : gray ? QLatin1String("pnggray")
                                                      : QLatin1String("png16m"));
    else if (options.format == QLatin1String("tif"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("tiffgray") : QLatin1String("tiff24nc"))
             << QStringLiteral("-dMaxStripSize=0");
    else
        return args;
    if (options.antialias)
        args << QStringLiteral("-dTextAlphaBits=4") << QStringLiteral("-dGraphicsAlphaBits=4");
    else if (options.format == QLatin1String("bmp") || options.format == QLatin1String("png"))
        args << QStringLiteral("-dGraphicsAlphaBits=4"); // the exact vectors have always smoothed these

    return args;
}

ImageEncoding imageEncodingFor(const ConversionJob& job)
{
    ImageEncoding options;
    static const QStringList formats = {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                                        QStringLiteral("tif")};
    if (!formats.contains(job.format))
        return options;
    options.format = job.format;
    const bool jpeg = job.format == QLatin1String("jpg");
    if (job.transparentBackground && job.format == QLatin1String("png"))
        options.colour = RenderProtocol::Colour::RgbAlpha;
    else if (job.monochrome && !jpeg)
        options.colour = RenderProtocol::Colour::Mono;
    else if (job.grayscale || job.monochrome)
        options.colour = RenderProtocol::Colour::Gray;
    bool ok = false;
    const int quality = job.quality.trimmed().toInt(&ok);
    options.quality = ok ? std::clamp(quality, kMinQuality, kMaxQuality) : 75;
    options.antialias = job.antialias;
    Encoders::TiffCompression compression = Encoders::kDefaultTiffCompression;
    if (RenderProtocol::parseCompression(job.tiffCompression.toStdString(), compression))
        options.tiffCompression = compression;
    return options;
}
