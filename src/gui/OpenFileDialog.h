#pragma once

#include <QStringList>

class QFileDialog;

// Runs an open-file dialog and hands back the chosen files. For tests, a queued answer is returned
// instead of showing the dialog (as a message-box "next answer" hook does).
class OpenFileDialog
{
public:
    // True when the user confirmed; `files` then holds the chosen paths in the dialog's order.
    static bool exec(QFileDialog* dialog, QStringList& files);

    // For tests: the next exec() returns these names at once (an empty list stands for Cancel).
    static void setNextFileNames(const QStringList& files);
    static void clearNextFileNames();
};
