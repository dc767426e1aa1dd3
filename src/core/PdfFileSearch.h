#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Appends the files under `folder` whose name matches one of the ';'-separated name filters (QDir's
// wildcards, letter case ignored), depth first in file-system order (sub-folders too when
// `subfolders`, hidden ones included, symbolic links followed, each folder once). Without
// `subfolders` a folder whose name matches is taken as well. `keepGoing` is asked once at the start
// and once for each sub-folder met, so a caller can keep its window alive and hear a Cancel; when it
// says stop, `files` is emptied and false returned.
bool findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               const std::function<bool()>& keepGoing = {});
