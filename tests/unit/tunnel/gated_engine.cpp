/*
 * Puts a gate in front of the fake engine's calls, so a test can decide when a call returns and
 * with what. A call enters through _through(), waits in _pass() if its export is held, then runs
 * the scripted version. Test and worker threads share the gates under one mutex, and one condition
 * variable wakes both the held calls and the destructor.
 */
#include "gated_engine.h"

GatedEngine::~GatedEngine()
{
    // Lets every held call go and waits until all have left this object, so
    // that no worker touches it once it is gone.
    std::unique_lock lock(_gateMutex);
    _closing = true;
    _released.notify_all();
    _released.wait(lock, [this] { return _inside == 0; });
}

GatedEngine::Inside::Inside(GatedEngine &engine)
    : _engine(engine)
{
    std::lock_guard guard(_engine._gateMutex);
    ++_engine._inside;
}

GatedEngine::Inside::~Inside()
{
    std::lock_guard guard(_engine._gateMutex);
    --_engine._inside;
    // Notified under the lock, so the destructor cannot finish and destroy the condition variable
    // during this call.
    _engine._released.notify_all();
}

void GatedEngine::holdNext(const QString &exportName)
{
    std::lock_guard guard(_gateMutex);
    _gates[exportName].armed = true;
}

void GatedEngine::holdEvery(const QString &exportName, bool hold)
{
    std::lock_guard guard(_gateMutex);
    _gates[exportName].always = hold;
}

void GatedEngine::release(const QString &exportName, std::optional<QString> answer)
{
    std::lock_guard guard(_gateMutex);
    Gate &gate = _gates[exportName];
    gate.answer = std::move(answer);
    ++gate.releases;
    _released.notify_all();
}

int GatedEngine::heldCount(const QString &exportName) const
{
    std::lock_guard guard(_gateMutex);
    return _gates.value(exportName).blocked;
}

std::optional<std::optional<QString>> GatedEngine::_pass(const QString &exportName)
{
    std::unique_lock lock(_gateMutex);
    if (!_gates[exportName].armed && !_gates[exportName].always)
        return std::nullopt;
    _gates[exportName].armed = false;
    ++_gates[exportName].blocked;
    // A release that came first is used at once.
    _released.wait(lock, [&] { return _closing || _gates[exportName].releases > 0; });
    // Looked up again, since the hash may have changed while the wait gave up the lock. When
    // closing ended the wait, releases can be 0 and must not go below it.
    Gate &after = _gates[exportName];
    --after.blocked;
    if (after.releases > 0)
        --after.releases;
    return after.answer;
}

QString GatedEngine::_through(const QString &exportName, const std::function<QString()> &scripted)
{
    const Inside inside(*this);
    const std::optional<std::optional<QString>> held = _pass(exportName);
    // Runs even if the test supplied the answer, so the scripted call's effects still happen.
    const QString answer = scripted();
    // The outer optional is empty when nothing was held, the inner one when the release brought no
    // answer; both cases return the scripted one.
    return held && *held ? **held : answer;
}

QString GatedEngine::startTunnel(const QString &requestJson)
{
    // FakeEngine:: is named outright, as a plain call would come back to this override.
    return _through(QStringLiteral("startTunnel"), [&] { return FakeEngine::startTunnel(requestJson); });
}

QString GatedEngine::startDesktopVPN(const QString &requestJson)
{
    return _through(QStringLiteral("startDesktopVPN"),
                    [&] { return FakeEngine::startDesktopVPN(requestJson); });
}

QString GatedEngine::stopTunnel()
{
    return _through(QStringLiteral("stopTunnel"), [&] { return FakeEngine::stopTunnel(); });
}

QString GatedEngine::refreshPolicy()
{
    return _through(QStringLiteral("refreshPolicy"), [&] { return FakeEngine::refreshPolicy(); });
}

QString GatedEngine::testConnection(const QString &server, const QString &sni,
                                    const QString &fingerprint)
{
    return _through(QStringLiteral("testConnection"),
                    [&] { return FakeEngine::testConnection(server, sni, fingerprint); });
}
