#pragma once

// Small file helpers shared by tests of every area.

#include <QByteArray>
#include <QFile>
#include <QString>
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

} // namespace testsupport
