#pragma once

#include <QString>

class QProcess;

// Where orvane-thumbnailer is and how it is started. Poppler only ever reads a user's PDF in that
// helper (see ThumbnailerProtocol.h): a file that makes it loop or crash costs the helper, which the
// program kills when an answer is late, never the window.
namespace PopplerHelper
{
// Beside the running program unless set (tests run from another folder).
QString path();
void setPath(const QString& path);

// Starts the helper in `process`: it dies with this program and its messages go nowhere. False when it
// could not start.
bool start(QProcess& process);

// How long opening a file (the page count) may take before the helper is killed and the file counts as
// unreadable. Files with intact cross-reference tables open in milliseconds; a crafted one can keep
// poppler busy for minutes (a few KB that inflate to gigabytes of nesting).
int openTimeLimitMs();
void setOpenTimeLimitMs(int ms);
} // namespace PopplerHelper
