#pragma once

#include <QString>

namespace AppInfo {
// The application's fixed title; once a language is loaded its translation is the window caption.
QString title();
// The program's short name: settings folder, executable, desktop entry.
QString shortName();
} // namespace AppInfo
