#include "timers/LogindPowerOff.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

namespace echoloop::timers {

void LogindPowerOff::PowerOff() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true; // interactive: an authentication agent may ask the user
    // An authentication prompt may keep the answer for minutes; the window does not wait for it.
    QDBusConnection::systemBus().asyncCall(call);
}

} // namespace echoloop::timers
