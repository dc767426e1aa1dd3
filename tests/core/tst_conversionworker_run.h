#pragma once

#include "ConversionJob.h"
#include "ConversionWorker.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <atomic>

// Runs a job through a worker on the calling thread, answering the existing-image question from a
// queue as a user would (an answer and "Apply to all"), and records everything the worker reports.
// Reports arrive by direct connections, so a stop asked for in a report takes effect before the next page.
class WorkerRun
{
public:
    // Setup
    QList<QPair<ExistingImageAnswer, bool>> answers; // (answer, "Apply to all") per question asked
    ExistingImageAnswer defaultAnswer = ExistingImageAnswer::Skip;
    int stopAtPages = 0; // confirm a stop once this many pages are done

    // Observations
    QStringList asked;
    std::atomic<int> progress{0};
    QList<QPair<int, bool>> files; // (file index, converted) per finished file
    int finishedCount = 0;
    ConversionSummary summary;

    ConversionSummary run(ConversionWorker& worker)
    {
        QObject context;
        QObject::connect(
            &worker, &ConversionWorker::existingImage, &context,
            [&](const QString& path) {
                asked << path;
                const QPair<ExistingImageAnswer, bool> next =
                    answers.isEmpty() ? qMakePair(defaultAnswer, false) : answers.takeFirst();
                worker.answerExistingImage(next.first, next.second);
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &ConversionWorker::progress, &context,
            [&](int pagesDone) {
                progress.store(pagesDone);
                if (stopAtPages > 0 && pagesDone >= stopAtPages)
                    worker.stop();
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &ConversionWorker::fileFinished, &context,
            [&](int fileIndex, bool converted) { files << qMakePair(fileIndex, converted); },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &ConversionWorker::finished, &context,
            [&](const ConversionSummary& result) {
                ++finishedCount;
                summary = result;
            },
            Qt::DirectConnection);
        return worker.run();
    }

    // Runs a worker of its own on a copy of `job`.
    ConversionSummary run(const ConversionJob& job)
    {
        ConversionWorker worker(job);
        return run(worker);
    }
};
