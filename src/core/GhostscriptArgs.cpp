/*
 * Turns a job's ConversionOptions into two descriptions of its output: the interpreter's device
 * switches and the helper's ImageEncoding. Both accept only jpg, bmp, png and tif, and in both a
 * see-through PNG overrides gray.
 */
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

    return args;
}

ImageEncoding imageEncodingFor(const ConversionOptions& options)
{
    ImageEncoding encoding;
    static const QStringList formats = {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                                        QStringLiteral("tif")};
    if (!formats.contains(options.format))
        return encoding;
    encoding.format = options.format;
    // 1-bit JPEG is refused before a run (ConversionOptions::firstProblem); gray is the nearest.
    const bool jpeg = options.format == QLatin1String("jpg");
    // The order sets precedence: transparent PNG first, then 1-bit for any format but JPEG, then
    // gray. Monochrome with jpg falls through to gray, and with no flag set the encoding keeps its
    // default colour.
    if (options.transparentBackground && options.format == QLatin1String("png"))
        encoding.colour = RenderProtocol::Colour::RgbAlpha;
    else if (options.monochrome && !jpeg)
        encoding.colour = RenderProtocol::Colour::Mono;
    else if (options.grayscale || options.monochrome)
        encoding.colour = RenderProtocol::Colour::Gray;
    // A quality outside kMinQuality..kMaxQuality is moved to the nearer bound.
    encoding.quality = std::clamp(options.quality, kMinQuality, kMaxQuality);
    encoding.antialias = options.antialias;
    Encoders::TiffCompression compression = Encoders::kDefaultTiffCompression;
    // When the compression text does not parse, the encoding keeps its own default; the local
    // variable starts at kDefaultTiffCompression only as a target for the parse.
    if (RenderProtocol::parseCompression(options.tiffCompression.toStdString(), compression))
        encoding.tiffCompression = compression;
    return encoding;
}
