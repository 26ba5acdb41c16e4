#pragma once

#include "platform/user_presence.h"

// A host without a presence check: nothing is supported, nothing passes.
class UnavailableUserPresence final : public UserPresence
{
public:
    QCoro::Task<bool> isDeviceSupported() override { co_return false; }
    QCoro::Task<bool> canCheckBiometrics() override { co_return false; }
    QCoro::Task<QStringList> enrolledBiometrics() override { co_return QStringList(); }
    QCoro::Task<bool> authenticate(QString) override { co_return false; }
};
