#pragma once

#include <QString>

// The program's names, each spelled here only.
namespace AppInfo
{
// The application's fixed title; the language's TitleMsg replaces it on the window caption.
QString title();
// The program's short name: settings folder, executable.
QString shortName();
// Desktop entry, icon and metainfo id (also the single-instance socket's name).
QString desktopId();
} // namespace AppInfo
