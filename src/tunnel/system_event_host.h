#pragma once

#include <QObject>

#include <functional>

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
    ~SystemEventHost() override;

    // Whether the power notifications could be subscribed to (no system bus
    // in a container, for instance); activation works regardless.
    bool watchesPower() const { return _watchesPower; }

private slots:
    void _onPrepareForSleep(bool sleeping);

private:
    void _watchPower();
    void _watchActivation();

    Call _call;
    bool _watchesPower = false;
};
