#pragma once

#include <QString>
#include <QStringList>

// Output bases of every PDF of one run (see outputBaseFor), one per path and in the same order. Two
// files that would share a base (report.pdf from two folders into one destination) must not write
// over each other's images: the first keeps its base, each later one gets the first free
// "name (N)" from N = 2, so its images are "report (2)_1.png", "report (3)_1.png", ... A base
// another file of the run has by its own name is never handed out. Bases compare case-sensitively,
// as Linux names do.
QStringList outputBasesFor(const QStringList& pdfPaths, const QString& destinationFolder = QString());
