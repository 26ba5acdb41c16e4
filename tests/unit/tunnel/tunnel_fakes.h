#pragma once

#include "tunnel/clock.h"
#include "tunnel/connect_lock.h"
#include "tunnel/name_resolver.h"

#include <QList>

#include <functional>
#include <stdexcept>

// A clock that only moves when the test moves it. It counts its readings:
// a heartbeat tick reads it once, so a test can wait for the next tick.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override
    {
        ++reads;
        return _now;
    }
    void advance(qint64 seconds) { _now = _now.addSecs(seconds); }

    mutable int reads = 0;

private:
    QDateTime _now = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
};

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
