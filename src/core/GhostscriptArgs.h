#pragma once

#include "RenderClient.h"

#include <QStringList>

struct ConversionOptions;

// Interpreter arguments that set up the output device of a job: device, quality, smoothing, gray
// and transparency (pngalpha, colour only, wins over gray). The resolution is set per page.
// Empty for an unknown format.
QStringList deviceArguments(const ConversionOptions& options);

// How the helper encodes the images of a run: format, colour mode (see-through PNG, 1-bit, gray
// or colour, in that order of precedence), quality, smoothing and TIFF compression. Not valid for
// an unknown format.
ImageEncoding imageEncodingFor(const ConversionOptions& options);
