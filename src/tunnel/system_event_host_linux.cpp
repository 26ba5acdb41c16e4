#include "tunnel/system_event_host.h"

#include "util/log.h"

#include <QDBusConnection>

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString prepareForSleep = QStringLiteral("PrepareForSleep");

} // namespace

void SystemEventHost::_watchPower()
{
    // logind announces a suspend with PrepareForSleep(true) and the resume
    // with PrepareForSleep(false). Without a system bus the heartbeat still
    // notices the suspension.
    QDBusConnection bus = QDBusConnection::systemBus();
    _watchesPower = bus.isConnected()
        && bus.connect(loginService, loginPath, loginManager, prepareForSleep, this,
                       SLOT(_onPrepareForSleep(bool)));
    if (!_watchesPower)
        Log::line(QStringLiteral("[tunnel_provider] no logind sleep notifications; relying on the heartbeat"));
}
