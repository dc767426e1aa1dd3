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
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace testsupport
