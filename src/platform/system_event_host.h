#pragma once

#include <QObject>

#include <functional>

class QDBusConnection;

// The host side of the "com.korvex.tunnel/system" channel: it watches the
// host's power and activation notifications and calls the channel's
// methods ("wake", "didBecomeActive", "willSleep"). On Linux: logind's
// PrepareForSleep on the system bus, and the application becoming active.
class SystemEventHost : public QObject
{
    Q_OBJECT

public:
    using Call = std::function<void(const QString &method)>;

    explicit SystemEventHost(Call call, QObject *parent = nullptr);
#ifndef Q_OS_WIN
    // logind's notifications from this bus rather than the system bus.
    SystemEventHost(Call call, const QDBusConnection &powerBus, QObject *parent = nullptr);
#endif
    ~SystemEventHost() override;

    // Whether the power notifications could be subscribed to (no system bus
    // in a container, for instance); activation works regardless.
    bool watchesPower() const { return _watchesPower; }

private slots:
    void _onPrepareForSleep(bool sleeping);

private:
    void _watchPower();
#ifndef Q_OS_WIN
    void _watchPowerOn(QDBusConnection bus);
#endif
    void _watchActivation();

    Call _call;
    bool _watchesPower = false;
};
