#pragma once

#include <QStringList>

struct ConversionOptions;

// Interpreter arguments that set up the output device of a job: device, quality, smoothing, gray
// and transparency (pngalpha, colour only, wins over gray). The resolution is set per page.
// Empty for an unknown format.
QStringList deviceArguments(const ConversionOptions& options);
