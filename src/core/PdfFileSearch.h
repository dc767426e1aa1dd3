#pragma once

#include <QString>
#include <QStringList>

class CancelSource;

// Appends the files under `folder` whose path matches one of the ';'-separated masks, depth first in
// file-system order (sub-folders too when `subfolders`). A cancel raised meanwhile empties `files`.
void findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               CancelSource* cancel);
// Case-insensitive wildcard match ('*' any run, '?' one character) of the whole path against any mask.
bool matchesAnyMask(const QString& path, const QStringList& masks);
