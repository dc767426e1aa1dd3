#pragma once

#include <QString>

// What the conversion worker asks of its window side. Every call comes from the worker thread;
// the main window answers with blocking queued calls, tests and the command line directly.
class ConversionHost
{
public:
    virtual ~ConversionHost() = default;

    // True once the user has confirmed a stop; polled before every page.
    virtual bool isCancelled() = 0;
    // Pages handed to the interpreter so far in this run (the progress gauge value).
    virtual void showProgress(int PagesDone) = 0;
    // Start of a run: "Apply to all" never carries over from the previous run (m_applyToAll := false).
    virtual void resetApplyToAll() = 0;
    // OutputPath exists: prepare the question ("The file already exists", "Apply to all" shown,
    // the file name) and ask it unless "Apply to all" is set; returns SameNameAnswer (1, 2, 4, 5 or other).
    virtual int askExistingImage(const QString& OutputPath) = 0;
    // First free name for an existing output file (Ext is "." + format); see ::freeFileName.
    virtual QString freeFileName(const QString& FileName, const QString& Ext);
    // Sets the job's ConvertNum to N (assigns).
    virtual void setConvertedCount(int N) = 0;
    // The run ended on a same-name Cancel: hide the progress dialog, enable the main window.
    virtual void endAfterCancelAnswer() = 0;
    // The run is over (WM_CONVERT_COMPLETE); the worker waits until this returns.
    virtual void conversionComplete() = 0;
};
