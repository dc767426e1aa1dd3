#include "GhostscriptArgs.h"

#include "ConversionJob.h"

#include <QString>

QStringList deviceArguments(const ConversionJob& job)
{
    QStringList args;
    // Gray comes from the interpreter's gray devices, so the images hold one channel, not three equal
    // ones. pngalpha has no gray form: with transparency asked for, the image stays in colour.
    const bool alpha = job.transparentBackground && job.format == QLatin1String("png");
    const bool gray = job.grayscale && !alpha;
    if (job.format == QLatin1String("jpg"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("jpeggray") : QLatin1String("jpeg"))
             << QStringLiteral("-dJPEGQ=") + job.quality;
    else if (job.format == QLatin1String("bmp"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("bmpgray") : QLatin1String("bmp16m"));
    else if (job.format == QLatin1String("png"))
        args << QStringLiteral("-sDEVICE=") + (alpha  ? QLatin1String("pngalpha")
                                               : gray ? QLatin1String("pnggray")
                                                      : QLatin1String("png16m"));
    else if (job.format == QLatin1String("tif"))
        args << QStringLiteral("-sDEVICE=") + (gray ? QLatin1String("tiffgray") : QLatin1String("tiff24nc"))
             << QStringLiteral("-dMaxStripSize=0");
    else
        return args;
    args << QStringLiteral("-r") + job.dpi;
    if (job.antialias)
        args << QStringLiteral("-dTextAlphaBits=4") << QStringLiteral("-dGraphicsAlphaBits=4");
    return args;
}

bool GhostscriptArgs::setRunEntries(const QString& format, const QString& quality, const QString& dpi)
{
    if (format == QLatin1String("jpg")) {
        m_entries[3] = encode(QStringLiteral("-sDEVICE=jpeg"));
        m_entries[7] = encode(QStringLiteral("-dJPEGQ=") + quality);
    } else if (format == QLatin1String("bmp")) {
        m_entries[3] = encode(QStringLiteral("-sDEVICE=bmp16m"));
        m_entries[7] = encode(QStringLiteral("-dGraphicsAlphaBits=4"));
    } else if (format == QLatin1String("png")) {
        m_entries[3] = encode(QStringLiteral("-sDEVICE=png16m"));
        m_entries[7] = encode(QStringLiteral("-dGraphicsAlphaBits=4"));
    } else if (format == QLatin1String("tif")) {
        m_entries[3] = encode(QStringLiteral("-sDEVICE=tiff24nc"));
        m_entries[7] = encode(QStringLiteral("-dMaxStripSize=0"));
    } else {
        return false;
    }
    // Entry 0 is the interpreter's program-name slot; safe mode holds by Ghostscript 10's default.
    m_entries[0] = encode(QStringLiteral("-dSAFER"));
    m_entries[1] = encode(QStringLiteral("-dBATCH"));
    m_entries[2] = encode(QStringLiteral("-dNOPAUSE"));
    m_entries[6] = encode(QStringLiteral("-r") + dpi);
    return true;
}

void GhostscriptArgs::setFileEntries(const QString& password, const QString& pdfPath)
{
    m_entries[8] = encode(QStringLiteral("-sPDFPassword=") + password);
    m_entries[10] = encode(pdfPath);
}

void GhostscriptArgs::setPageEntries(int page, const QString& outputPath)
{
    const QString number = QString::number(page);
    // The interpreter reads % in an output name as a page-number template; %% keeps it literal.
    QString escaped = outputPath;
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    m_entries[9] = encode(QStringLiteral("-sOutputFile=") + escaped);
    m_entries[4] = encode(QStringLiteral("-dFirstPage=") + number);
    m_entries[5] = encode(QStringLiteral("-dLastPage=") + number);
}

QStringList GhostscriptArgs::toStringList() const
{
    QStringList list;
    for (const QByteArray& entry : m_entries)
        list << QString::fromUtf8(entry);
    return list;
}

QByteArray GhostscriptArgs::encode(const QString& text)
{
    // File names and passwords reach the interpreter intact as UTF-8, the file-name encoding here.
    return text.toUtf8();
}
