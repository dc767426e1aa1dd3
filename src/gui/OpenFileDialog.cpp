/*
 * Runs a file dialog and returns its chosen files, unless a test has set the next answer; that
 * answer is used once instead of the dialog and then cleared.
 */
#include "OpenFileDialog.h"

#include <QFileDialog>
#include <optional>

namespace
{
std::optional<QStringList> g_nextFiles;
} // namespace

bool OpenFileDialog::exec(QFileDialog* dialog, QStringList& files)
{
    if (g_nextFiles) {
        files = *g_nextFiles;
        g_nextFiles.reset();
        return !files.isEmpty();
    }
    if (dialog->exec() != QDialog::Accepted)
        return false;
    files = dialog->selectedFiles();
    return !files.isEmpty();
}

void OpenFileDialog::setNextFileNames(const QStringList& files)
{
    g_nextFiles = files;
}

void OpenFileDialog::clearNextFileNames()
{
    g_nextFiles.reset();
}
