#include "DesktopNotification.h"

#include "AppInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace
{
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Let the notification server choose how long the notice stays.
constexpr int kServerTimeout = -1;
} // namespace

bool DesktopNotification::send(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Only a service that runs already shows it: none is started for one notice.
    call.setAutoStartService(false);
    QVariantMap hints;
    // The desktop file names the program and gives its icon; a notice of a run is of normal urgency.
    hints.insert(QStringLiteral("desktop-entry"), AppInfo::desktopId());
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    call << QGuiApplication::applicationDisplayName() << uint(0) << AppInfo::desktopId() << summary << body
         << QStringList() << hints << kServerTimeout;
    // No reply is awaited: a missing or stuck service costs nothing.
    return bus.send(call);
}
