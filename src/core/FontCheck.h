#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Fonts a PDF uses without carrying them: the interpreter draws those with a substitute, so the
// images may not look like the document. The file is read by poppler in its helper process
// (PdfDocument), under its time limit: a file that crashes or hangs it costs the helper, and the
// check then fails (`ok` false, no names).
namespace FontCheck
{
// Names of the fonts of `pdfPath` (opened with `password`) that are not embedded, in the order
// found, each once; the standard 14 (Times, Helvetica, Courier, Symbol, ZapfDingbats) are left out,
// as the interpreter's own URW fonts are drawn for them, and so are Type 3 fonts, which the file
// defines itself. `ok`, when given, is false when the file cannot be read.
QStringList substitutedFonts(const QString& pdfPath, const QString& password = QString(), bool* ok = nullptr);
// The same for the pages `pages` only (1-based, any order, repeats allowed): only those pages are
// read, so a page of a long document costs the fonts of that page, not of the whole file.
// `keepGoing`, when given, is asked while the helper works: false ends the check (it fails).
QStringList substitutedFonts(const QString& pdfPath, const QString& password, const QVector<int>& pages,
                             bool* ok = nullptr, std::function<bool()> keepGoing = {});

// Whether `name` is one of the standard 14 (also with a subset prefix such as ABCDEF+).
bool isStandardFont(const QString& name);

// The warning line for a file whose fonts are substituted, translated:
// "path: fonts not embedded, substituted: A, B".
QString warningLine(const QString& pdfPath, const QStringList& fonts);
} // namespace FontCheck
