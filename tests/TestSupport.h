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

} // namespace testsupport
