#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

// The host's check that the person at the keyboard is the signed-in user
// (a fingerprint, a face, the device's own PIN). Every operation may throw
// when the host's service fails; callers turn that into "no".
class UserPresence
{
public:
    virtual ~UserPresence() = default;

    // Whether the host has a presence check at all.
    virtual QCoro::Task<bool> isDeviceSupported() = 0;
    // Whether biometrics can be checked now (a reader is there).
    virtual QCoro::Task<bool> canCheckBiometrics() = 0;
    // The enrolled biometrics of the current user, by the host's names.
    virtual QCoro::Task<QStringList> enrolledBiometrics() = 0;
    // True only when the user passed the check; `reason` tells them why
    // they are asked, where the host shows a prompt of its own.
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;

    // The host's own check, or one that reports itself unavailable.
    static std::unique_ptr<UserPresence> createForHost();
};
