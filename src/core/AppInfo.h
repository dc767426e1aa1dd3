#pragma once

#include <QString>

// The program's names, each spelled here only.
namespace AppInfo
{
// The application's fixed title; once a language is loaded its translation is the window caption.
QString title();
// The program's short name: settings folder, executable.
QString shortName();
// Desktop entry, icon and metainfo id (also the single-instance socket's name).
QString desktopId();
} // namespace AppInfo
