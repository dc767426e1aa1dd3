#pragma once

// Small helpers shared by tests of every area.

#include "PasswordPrompt.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace testsupport
{

// A file of the real-PDF corpus.
inline QString Corpus(const QString& name)
{
    return QStringLiteral(ORVANE_CORPUS_DIR "/") + name;
}

// False where the build was configured without a corpus; the tests that need one skip.
inline bool HaveCorpus()
{
    return QFile::exists(Corpus(QStringLiteral("MANIFEST.tsv")));
}

inline void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Answers password questions from a queue; an empty queue cancels. Counts the questions.
class QueuedPasswordPrompt : public PasswordPrompt
{
public:
    QStringList answers;
    int asked = 0;
    bool ask(const QString&, const QString&, QString& entry) override
    {
        ++asked;
        if (answers.isEmpty())
            return false;
        entry = answers.takeFirst();
        return true;
    }
};

// Whether process `pid` is alive (a zombie, killed but not reaped yet, counts as gone).
inline bool ProcessIsAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line.at(state) != 'Z';
}

// How a written PDF ends: a correct cross-reference table and trailer, or, as damaged files do, a
// broken table without a trailer (poppler cannot open it; the interpreter repairs it).
enum class Xref
{
    Correct,
    Broken
};

// A PDF of `objects` (numbered from 1, the first the catalog), `trailerExtra` added to its trailer.
inline QByteArray PdfOfObjects(const QList<QByteArray>& objects, const QByteArray& trailerExtra = QByteArray(),
                               Xref xref = Xref::Correct)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    if (xref == Xref::Broken)
        return pdf + "xref\n0 3\n0000000000 65535 f \n0000099999 00000 n \nstartxref\n12345\n%%EOF\n";
    const qsizetype start = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailerExtra +
           ">>\nstartxref\n" + QByteArray::number(start) + "\n%%EOF\n";
}

// A stream object holding `data`, marked as deflated when it is.
inline QByteArray PdfStream(const QByteArray& data, bool flate = false)
{
    return "<< /Length " + QByteArray::number(data.size()) + (flate ? " /Filter /FlateDecode" : "") +
           " >>\nstream\n" + data + "\nendstream";
}

// A PDF whose one page draws a form that draws the next form twice, `depth` levels deep: 2^depth
// drawings, a page that never ends in practice (a few KB).
inline QByteArray EndlessPdf(int depth = 30)
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
            << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /F0 5 0 R >> >> "
               "/Contents 4 0 R >>"
            << "<< /Length 6 >>\nstream\n/F0 Do\nendstream";
    for (int k = 0; k < depth; ++k) {
        const bool last = k == depth - 1;
        const QByteArray content = last ? "0 0 1 1 re f" : "q /F Do Q q /F Do Q";
        const QByteArray resources =
            last ? QByteArray() : "/Resources << /XObject << /F " + QByteArray::number(6 + k) + " 0 R >> >> ";
        objects << "<< /Type /XObject /Subtype /Form /BBox [0 0 200 200] " + resources + "/Length " +
                       QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream";
    }
    return PdfOfObjects(objects);
}

// A PDF with one page per entry of `pageFonts`, each drawing a word in each of its fonts (base font
// names, none embedded, each page with font objects of its own), with a correct cross-reference table.
inline QByteArray PdfWithPageFonts(const QList<QStringList>& pageFonts)
{
    const int pageCount = static_cast<int>(pageFonts.size());
    // Objects: 1 catalog, 2 page tree, then per page its page, its content and its fonts.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", QByteArray()};
    QByteArray kids;
    for (const QStringList& fonts : pageFonts) {
        const int pageNumber = static_cast<int>(objects.size()) + 1;
        kids += QByteArray::number(pageNumber) + " 0 R ";
        QByteArray resources;
        QByteArray content;
        for (int i = 0; i < fonts.size(); ++i) {
            resources += "/F" + QByteArray::number(i) + ' ' + QByteArray::number(pageNumber + 2 + i) + " 0 R ";
            content += "BT /F" + QByteArray::number(i) + " 12 Tf 20 " + QByteArray::number(100 - 20 * i) +
                       " Td (Word) Tj ET\n";
        }
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 120] /Resources << /Font << " + resources +
                       ">> >> /Contents " + QByteArray::number(pageNumber + 1) + " 0 R >>"
                << PdfStream(content);
        for (const QString& font : fonts)
            objects << "<< /Type /Font /Subtype /TrueType /BaseFont /" + font.toLatin1() +
                           " /Encoding /WinAnsiEncoding >>";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>";
    return PdfOfObjects(objects);
}

// A PDF of one page per entry of `pageEntries` (MediaBox, Rotate and such), each drawing one black
// rectangle at 15,25 in default user space, 30 by 20 points.
inline QByteArray PdfWithPages(const QList<QByteArray>& pageEntries)
{
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", QByteArray(), PdfStream("0 g 15 25 30 20 re f")};
    QByteArray kids;
    for (const QByteArray& entries : pageEntries) {
        kids += QByteArray::number(objects.size() + 1) + " 0 R ";
        objects << "<< /Type /Page /Parent 2 0 R /Contents 3 0 R " + entries + " >>";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageEntries.size()) + " >>";
    return PdfOfObjects(objects);
}

// A PDF of a few KB that keeps poppler busy for minutes while it is opened: its catalog, compressed in
// an object stream, holds `depth` nested arrays (poppler reads them all before it gives up on them).
inline QByteArray BusyPdf(qsizetype depth = 50000000)
{
    const QByteArray head = "1 0 ";
    const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R /X " + QByteArray(depth, '[') + " >>";
    const QByteArray packed = qCompress(head + catalog, 9).mid(4); // zlib stream without Qt's length prefix
    QByteArray pdf = "%PDF-1.5\n";
    QList<qsizetype> offsets;
    offsets << pdf.size();
    pdf += "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
    offsets << pdf.size();
    pdf += "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>\nendobj\n";
    offsets << pdf.size();
    pdf += "4 0 obj\n<< /Type /ObjStm /N 1 /First " + QByteArray::number(head.size()) +
           " /Filter /FlateDecode /Length " + QByteArray::number(packed.size()) + " >>\nstream\n" + packed +
           "\nendstream\nendobj\n";
    offsets << pdf.size();
    // Cross-reference stream, fields of 1, 4 and 1 bytes: object 1 is the first in stream 4.
    QByteArray rows;
    const auto row = [&rows](char type, qsizetype field, char last) {
        rows += type;
        for (int shift = 24; shift >= 0; shift -= 8)
            rows += static_cast<char>((field >> shift) & 0xff);
        rows += last;
    };
    row(0, 0, 0);
    row(2, 4, 0);
    for (const qsizetype offset : offsets)
        row(1, offset, 0);
    pdf += "5 0 obj\n<< /Type /XRef /Size 6 /W [1 4 1] /Root 1 0 R /Length " + QByteArray::number(rows.size()) +
           " >>\nstream\n" + rows + "\nendstream\nendobj\nstartxref\n" + QByteArray::number(offsets.last()) +
           "\n%%EOF\n";
    return pdf;
}

} // namespace testsupport
