#pragma once

#include "platform/user_presence.h"

#include <QCoroTimer>

#include <stdexcept>

// A presence check that answers as told and counts its prompts. Like the
// host's, it answers from the event loop, never at once.
class FakeUserPresence final : public UserPresence
{
public:
    QCoro::Task<bool> isDeviceSupported() override
    {
        QCoro::Task<> later = _later();
        co_await std::move(later);
        _throwIfBroken();
        co_return supported;
    }
    QCoro::Task<bool> canCheckBiometrics() override
    {
        QCoro::Task<> later = _later();
        co_await std::move(later);
        _throwIfBroken();
        co_return canCheck;
    }
    QCoro::Task<QStringList> enrolledBiometrics() override
    {
        QCoro::Task<> later = _later();
        co_await std::move(later);
        _throwIfBroken();
        // A copy: `co_return member;` would move the member out.
        co_return QStringList(enrolled);
    }
    QCoro::Task<bool> authenticate(QString reason) override
    {
        ++prompts;
        lastReason = reason;
        QCoro::Task<> later = _later();
        co_await std::move(later);
        _throwIfBroken();
        co_return answer;
    }

    bool supported = true;
    bool canCheck = true;
    QStringList enrolled{QStringLiteral("right-index-finger")};
    bool answer = true;
    bool broken = false;
    int prompts = 0;
    QString lastReason;

private:
    static QCoro::Task<> _later() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }
    void _throwIfBroken() const
    {
        if (broken)
            throw std::runtime_error("presence service gone");
    }
};
