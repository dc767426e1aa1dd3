#include "ConversionJob.h"

#include "FileUtils.h"

#include <QFileInfo>
#include <algorithm>

int pagesToRender(const ConversionJob& Param)
{
    int count = 0;
    for (int i = 0; i < Param.List.size(); ++i) {
        const int total = i < Param.TotalPages.size() ? Param.TotalPages.at(i) : 0;
        for (const PageRange& range : Param.List.at(i)) {
            const qint64 first = std::max<qint64>(1, std::min(range[0], range[1]));
            const qint64 last = std::min<qint64>(total, std::max(range[0], range[1]));
            if (last >= first)
                count += static_cast<int>(last - first + 1);
        }
    }
    return count;
}

void setConvertedCount(ConversionJob& Param, int I)
{
    Param.ConvertNum = I;
}

void setJob(ConversionJob& Param, const ConversionJob& Value)
{
    Param = Value;
}

QString outputPathForPage(const QString& OutputBase, int Page, const QString& Format)
{
    return OutputBase + QLatin1Char('_') + QString::number(Page) + QLatin1Char('.') + Format;
}

QString freeFileName(const QString& FileName, const QString& Ext)
{
    // Runs on the worker thread: file system and text only. The root folder has no name left once
    // its separator is dropped, yet a file in it must stay in it.
    QString folder = withoutTrailingSlashes(folderOf(FileName));
    if (folder.isEmpty() && !FileName.isEmpty() && isPathSeparator(FileName.front()))
        folder = QStringLiteral("/");
    else
        folder = withTrailingSlash(folder);
    const QString base = folder + baseNameOf(FileName);
    QString candidate = base + Ext;
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = base + QLatin1Char('_') + QString::number(counter) + Ext;
    return candidate;
}

bool GhostscriptArgs::setRunEntries(const QString& Format, const QString& Quality, const QString& Dpi)
{
    if (Format == QLatin1String("jpg")) {
        FEntries[3] = encode(QStringLiteral("-sDEVICE=jpeg"));
        FEntries[7] = encode(QStringLiteral("-dJPEGQ=") + Quality);
    } else if (Format == QLatin1String("bmp")) {
        FEntries[3] = encode(QStringLiteral("-sDEVICE=bmp16m"));
        FEntries[7] = encode(QStringLiteral("-dGraphicsAlphaBits=4"));
    } else if (Format == QLatin1String("png")) {
        FEntries[3] = encode(QStringLiteral("-sDEVICE=png16m"));
        FEntries[7] = encode(QStringLiteral("-dGraphicsAlphaBits=4"));
    } else if (Format == QLatin1String("tif")) {
        FEntries[3] = encode(QStringLiteral("-sDEVICE=tiff24nc"));
        FEntries[7] = encode(QStringLiteral("-dMaxStripSize=0"));
    } else {
        return false;
    }
    // Entry 0 is the interpreter's program-name slot; safe mode holds by Ghostscript 10's default.
    FEntries[0] = encode(QStringLiteral("-dSAFER"));
    FEntries[1] = encode(QStringLiteral("-dBATCH"));
    FEntries[2] = encode(QStringLiteral("-dNOPAUSE"));
    FEntries[6] = encode(QStringLiteral("-r") + Dpi);
    return true;
}

void GhostscriptArgs::setFileEntries(const QString& Password, const QString& PdfPath)
{
    FEntries[8] = encode(QStringLiteral("-sPDFPassword=") + Password);
    FEntries[10] = encode(PdfPath);
}

void GhostscriptArgs::setPageEntries(int Page, const QString& OutputPath)
{
    const QString page = QString::number(Page);
    // The interpreter reads % in an output name as a page-number template; %% keeps it literal.
    QString escaped = OutputPath;
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    FEntries[9] = encode(QStringLiteral("-sOutputFile=") + escaped);
    FEntries[4] = encode(QStringLiteral("-dFirstPage=") + page);
    FEntries[5] = encode(QStringLiteral("-dLastPage=") + page);
}

QStringList GhostscriptArgs::toStringList() const
{
    QStringList list;
    for (const QByteArray& entry : FEntries)
        list << QString::fromUtf8(entry);
    return list;
}

QByteArray GhostscriptArgs::encode(const QString& Text)
{
    // File names and passwords reach the interpreter intact as UTF-8, the file-name encoding here.
    return Text.toUtf8();
}
