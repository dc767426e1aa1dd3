#pragma once

#include <QString>

// What the conversion worker asks of its window side. Every call comes from the worker thread;
// the main window answers with blocking queued calls, tests and the command line directly.
class IConvertHost
{
public:
    virtual ~IConvertHost() = default;

    // True once the user has confirmed a stop; polled before every page.
    virtual bool IsCancel() = 0;
    // Pages handed to the interpreter so far in this run (the progress gauge value).
    virtual void ShowProgress(int PagesDone) = 0;
    // Start of a run: "Apply to all" never carries over from the previous run (SameNameApplyAll := false).
    virtual void ClearSameNameApplyAll() = 0;
    // OutputPath exists: prepare the question ("The file already exists", "Apply to all" shown,
    // the file name) and ask it unless "Apply to all" is set; returns SameNameAnswer (1, 2, 4, 5 or other).
    virtual int AskSameName(const QString& OutputPath) = 0;
    // First free name for an existing output file (Ext is "." + format); see ::RenameFile.
    virtual QString RenameFile(const QString& FileName, const QString& Ext);
    // Sets the job's ConvertNum to N (assigns).
    virtual void IncConvertNum(int N) = 0;
    // The run ended on a same-name Cancel: hide the progress dialog, enable the main window.
    virtual void EndAfterSameNameCancel() = 0;
    // The run is over (WM_CONVERT_COMPLETE); the worker waits until this returns.
    virtual void ConvertComplete() = 0;
};
