#pragma once

#include "RenderClient.h"

#include <QStringList>

struct ConversionJob;

// Interpreter arguments that set up the output device of a job: device, quality, smoothing, gray
// and transparency (pngalpha, colour only, wins over gray). The resolution is set per page.
// Empty for an unknown format.
QStringList deviceArguments(const ConversionJob& job);

// How the helper encodes the images of a job: format, colour mode (see-through PNG, 1-bit, gray
// or colour, in that order of precedence; JPEG has no 1-bit form and stays in gray or colour),
// quality, smoothing and TIFF compression. Not valid for an unknown format.
ImageEncoding imageEncodingFor(const ConversionJob& job);
