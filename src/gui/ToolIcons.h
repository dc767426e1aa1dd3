#pragma once

#include <QIcon>

// The tool bar's icons: the icon theme's, or our own drawing where the theme has none.
namespace ToolIcons
{
QIcon add();
QIcon remove();
} // namespace ToolIcons
