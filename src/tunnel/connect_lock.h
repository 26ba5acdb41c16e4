#pragma once

#include <QCoroTask>
#include <QString>

// What the tunnel asks of the app lock before it connects: whether the user
// wants a presence check on every connect, and the check itself. The lock
// model implements it; the tunnel works without one.
class ConnectLock
{
public:
    virtual ~ConnectLock() = default;

    virtual bool requireBiometricOnConnect() const = 0;
    // True only when the user passed the host's presence check; false when
    // they failed or cancelled it, or the check itself failed.
    virtual QCoro::Task<bool> authenticateForConnect(QString reason) = 0;
};
