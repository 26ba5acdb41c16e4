/*
 * Stands in for the engine by sending its methods, with their arguments turned into strings,
 * through _respond under a fixed export name. _respond records the call, then throws if a failure
 * is set for that name, or else returns the scripted text. One mutex guards both the script and
 * the record, so a test can prepare and inspect them while other threads call in. The mutex is not
 * recursive: code that holds it must not call a method that locks it again.
 */
#include "support/fake_engine.h"

#include "engine/engine_error.h"

#include <algorithm>

namespace {

// Booleans are recorded as text, so setKillSwitch(true) leaves the arguments {"true"}.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void FakeEngine::answer(const QString &exportName, const QString &text)
{
    std::lock_guard guard(_mutex);
    // _respond looks at failures first, so one left here would hide the new answer.
    _failures.remove(exportName);
    _answers.insert(exportName, text);
}

void FakeEngine::fail(const QString &exportName, const QString &message)
{
    std::lock_guard guard(_mutex);
    // An earlier answer stays stored but is not reached until answer() clears this failure.
    _failures.insert(exportName, message);
}

void FakeEngine::queueStats(const QStringList &answers)
{
    std::lock_guard guard(_mutex);
    // Replaces what is left of an earlier queue; an empty list puts getStats back on its ordinary
    // answer.
    _stats = answers;
}

void FakeEngine::setAutostartInstalled(bool installed)
{
    std::lock_guard guard(_mutex);
    _autostartInstalled = installed;
}

QList<FakeEngine::Call> FakeEngine::calls() const
{
    std::lock_guard guard(_mutex);
    // The copy is made under the lock, so the caller can walk it while new calls arrive.
    return _calls;
}

std::optional<FakeEngine::Call> FakeEngine::lastCall(const QString &exportName) const
{
    std::lock_guard guard(_mutex);
    for (auto it = _calls.crbegin(); it != _calls.crend(); ++it) {
        if (it->exportName == exportName)
            return *it;
    }
    return std::nullopt;
}

int FakeEngine::callCount(const QString &exportName) const
{
    std::lock_guard guard(_mutex);
    return int(std::count_if(_calls.cbegin(), _calls.cend(),
                             [&](const Call &call) { return call.exportName == exportName; }));
}

QString FakeEngine::_respond(const QString &exportName, const QStringList &args)
{
    std::lock_guard guard(_mutex);
    // Recorded before the failure check, so calls that throw show up in calls() and callCount()
    // too.
    _calls.append({exportName, args, std::this_thread::get_id()});
    if (_failures.contains(exportName))
        throw EngineError(_failures.value(exportName));
    return _scripted(exportName);
}

// Runs with _mutex already held by _respond and may shorten _stats, so it must not lock or be
// called without the lock.
QString FakeEngine::_scripted(const QString &exportName)
{
    if (exportName != QStringLiteral("getStats") || _stats.isEmpty())
        return _answers.value(exportName);
    // With "a" and "b" queued, the first call takes "a"; "b" is then the only entry and is
    // returned without being removed.
    return _stats.size() > 1 ? _stats.takeFirst() : _stats.first();
}

QString FakeEngine::startTunnel(const QString &requestJson)
{
    return _respond(QStringLiteral("startTunnel"), {requestJson});
}

QString FakeEngine::startDesktopVPN(const QString &requestJson)
{
    return _respond(QStringLiteral("startDesktopVPN"), {requestJson});
}

QString FakeEngine::stopTunnel()
{
    return _respond(QStringLiteral("stopTunnel"));
}

QString FakeEngine::getStats()
{
    return _respond(QStringLiteral("getStats"));
}

QString FakeEngine::getConnectionState()
{
    return _respond(QStringLiteral("getConnectionState"));
}

QString FakeEngine::getListenAddr()
{
    return _respond(QStringLiteral("getListenAddr"));
}

QString FakeEngine::setKillSwitch(bool enabled)
{
    return _respond(QStringLiteral("setKillSwitch"), {flag(enabled)});
}

QString FakeEngine::setDnsUpstream(const QString &upstream)
{
    return _respond(QStringLiteral("setDnsUpstream"), {upstream});
}

QString FakeEngine::testConnection(const QString &server, const QString &sni,
                                   const QString &fingerprint)
{
    return _respond(QStringLiteral("testConnection"), {server, sni, fingerprint});
}

QString FakeEngine::testConnectionFull(const QString &server, const QString &sni,
                                       const QString &fingerprint, const QString &transport,
                                       const QString &psk)
{
    return _respond(QStringLiteral("testConnectionFull"), {server, sni, fingerprint, transport, psk});
}

QString FakeEngine::recoverNetworking()
{
    return _respond(QStringLiteral("recoverNetworking"));
}

QString FakeEngine::getPolicyStatus()
{
    return _respond(QStringLiteral("getPolicyStatus"));
}

QString FakeEngine::refreshPolicy()
{
    return _respond(QStringLiteral("refreshPolicy"));
}

QString FakeEngine::setPolicyCategoryEnabled(const QString &code, bool enabled)
{
    return _respond(QStringLiteral("setPolicyCategoryEnabled"), {code, flag(enabled)});
}

QString FakeEngine::clearPolicyCategoryOverride(const QString &code)
{
    return _respond(QStringLiteral("clearPolicyCategoryOverride"), {code});
}

QString FakeEngine::setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson)
{
    return _respond(QStringLiteral("setUserPolicyOverlay"), {flag(policyDisabled), overlayJson});
}

// Does not touch _autostartInstalled: that flag changes only through setAutostartInstalled.
QString FakeEngine::installAutostart()
{
    return _respond(QStringLiteral("installAutostart"));
}

QString FakeEngine::uninstallAutostart()
{
    return _respond(QStringLiteral("uninstallAutostart"));
}

bool FakeEngine::isAutostartInstalled()
{
    // Called for the record and a possible failure; its text is dropped. It must finish before the
    // lock below, since it takes the same mutex.
    _respond(QStringLiteral("isAutostartInstalled"));
    std::lock_guard guard(_mutex);
    return _autostartInstalled;
}
