#include "OutputBases.h"

#include "ConversionJob.h"

#include <QSet>

QStringList outputBasesFor(const QStringList& pdfPaths, const QString& destinationFolder)
{
    QStringList bases;
    bases.reserve(pdfPaths.size());
    for (const QString& path : pdfPaths)
        bases << outputBaseFor(path, destinationFolder);

    // Every file's own base is reserved first, so a renamed one cannot take the name of a later file.
    const QSet<QString> own(bases.cbegin(), bases.cend());
    QSet<QString> taken;
    for (QString& base : bases) {
        if (taken.contains(base)) {
            QString candidate;
            for (int n = 2;; ++n) {
                candidate = base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
                if (!own.contains(candidate) && !taken.contains(candidate))
                    break;
            }
            base = candidate;
        }
        taken.insert(base);
    }
    return bases;
}
