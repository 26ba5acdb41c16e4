/*
 * Passes the host's power and activation notifications to one callback as method names. The
 * constructor stores the callback before it subscribes to either source, because both deliver
 * through it.
 */
#include "platform/system_event_host.h"

#include <QGuiApplication>

SystemEventHost::SystemEventHost(Call call, QObject *parent)
    : QObject(parent)
    , _call(std::move(call))
{
    _watchPower();
    _watchActivation();
}

SystemEventHost::~SystemEventHost() = default;

void SystemEventHost::_watchActivation()
{
    // Only a GUI application has an activation state (tests may run without).
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // Naming this as the context object ends the connection with the host, so the lambda cannot
    // run on a destroyed one.
    QObject::connect(app, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             _call(QStringLiteral("didBecomeActive"));
                     });
}

void SystemEventHost::_onPrepareForSleep(bool sleeping)
{
    _call(sleeping ? QStringLiteral("willSleep") : QStringLiteral("wake"));
}
