/*
 * Subscribes to logind's sleep signal over D-Bus, on the system bus or on one the caller supplies.
 * The signal arrives at _onPrepareForSleep, which turns it into a callback.
 */
#include "platform/system_event_host.h"

#include "util/log.h"

#include <QDBusConnection>

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString prepareForSleep = QStringLiteral("PrepareForSleep");

} // namespace

// Does not delegate to the other constructor, which would subscribe on the system bus as well.
SystemEventHost::SystemEventHost(Call call, const QDBusConnection &powerBus, QObject *parent)
    : QObject(parent)
    , _call(std::move(call))
{
    _watchPowerOn(powerBus);
    _watchActivation();
}

void SystemEventHost::_watchPower()
{
    _watchPowerOn(QDBusConnection::systemBus());
}

// The slot is looked up by its text at run time: renaming it or changing its bool argument still
// compiles, but connect() then returns false.
void SystemEventHost::_watchPowerOn(QDBusConnection bus)
{
    // logind announces a suspend with PrepareForSleep(true) and the resume
    // with PrepareForSleep(false). Without a system bus the heartbeat still
    // notices the suspension.
    _watchesPower = bus.isConnected()
        && bus.connect(loginService, loginPath, loginManager, prepareForSleep, this,
                       SLOT(_onPrepareForSleep(bool)));
    if (!_watchesPower)
        Log::line(QStringLiteral("[tunnel_provider] no logind sleep notifications; relying on the heartbeat"));
}
