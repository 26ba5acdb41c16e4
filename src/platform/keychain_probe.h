#pragma once

#include <QCoroTask>

#include <chrono>

// Whether this host has a keychain to keep secrets in. On Linux that is a
// Secret Service on the session bus, running or startable on demand; the
// Windows Credential Manager is always there.
class KeychainProbe
{
public:
    static constexpr std::chrono::milliseconds kBusCallTimeLimit = std::chrono::seconds(5);

    static QCoro::Task<bool> available();
};
