#pragma once

#include <QString>

namespace AppInfo {
// The application's fixed title; the language's TitleMsg replaces it on the window caption.
QString title();
// The program's short name: settings folder, executable, desktop entry.
QString shortName();
} // namespace AppInfo
