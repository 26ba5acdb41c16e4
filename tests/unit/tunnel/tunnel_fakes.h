#pragma once

#include "support/fake_clock.h"
#include "tunnel/connect_lock.h"
#include "tunnel/name_resolver.h"

#include <QList>

#include <functional>
#include <stdexcept>

// Answers lookups from a script (true: resolved); repeats the last answer.
class ScriptedResolver final : public NameResolver
{
public:
    QList<bool> answers{true};
    int calls = 0;
    QString lastHost;

    QCoro::Task<bool> resolves(QString hostName) override
    {
        ++calls;
        lastHost = hostName;
        const bool answer = answers.size() > 1 ? answers.takeFirst() : answers.first();
        co_return answer;
    }
};

// The lock's presence check on connect, answering as told.
class FakeConnectLock final : public ConnectLock
{
public:
    bool required = true;
    bool answer = true;
    bool throws = false;
    int asked = 0;
    QString lastReason;
    // Runs while the user is being asked, before the answer.
    std::function<void()> whileAsking;

    bool requireBiometricOnConnect() const override { return required; }

    QCoro::Task<bool> authenticateForConnect(QString reason) override
    {
        ++asked;
        lastReason = reason;
        if (whileAsking)
            whileAsking();
        if (throws)
            throw std::runtime_error("presence check unavailable");
        co_return answer;
    }
};
