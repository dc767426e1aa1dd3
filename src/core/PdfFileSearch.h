#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Appends the files under `folder` whose path matches one of the ';'-separated masks, depth first in
// file-system order (sub-folders too when `subfolders`). `keepGoing` is asked once before each folder
// is read, so a caller can keep its window alive and hear a Cancel; when it says stop, `files` is
// emptied and false returned.
bool findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               const std::function<bool()>& keepGoing = {});
// Case-insensitive wildcard match ('*' any run, '?' one character) of the whole path against any mask.
bool matchesAnyMask(const QString& path, const QStringList& masks);
