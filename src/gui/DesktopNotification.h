#pragma once

#include <QString>

// A notice on the desktop through the notification service of the session bus
// (org.freedesktop.Notifications), where one runs; nothing at all where there is no bus or no service.
namespace DesktopNotification
{
// Sends the notice and returns at once: the window never waits for the service. False when there
// is no session bus to send it on.
bool send(const QString& summary, const QString& body);
} // namespace DesktopNotification
