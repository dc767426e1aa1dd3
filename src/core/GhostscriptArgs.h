#pragma once

#include <QStringList>

struct ConversionJob;

// Interpreter arguments that set up the output device of a job: device, quality and smoothing
// (the resolution is set per page). Empty for an unknown format.
QStringList deviceArguments(const ConversionJob& job);
