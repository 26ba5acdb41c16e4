#pragma once

#include <QString>

// The engine's 19 callable exports (the 20th, the string release, is the
// binding's own business). KorvexFFI implements this over the loaded library;
// tests substitute fakes. Every method may be called from any thread and may
// throw EngineError (library not loaded, export missing, null or malformed
// result).
class EngineApi
{
public:
    virtual ~EngineApi() = default;

    virtual QString startTunnel(const QString &requestJson) = 0;
    virtual QString startDesktopVPN(const QString &requestJson) = 0;
    virtual QString stopTunnel() = 0;
    virtual QString getStats() = 0;
    virtual QString getConnectionState() = 0;
    virtual QString getListenAddr() = 0;
    virtual QString setKillSwitch(bool enabled) = 0;
    virtual QString setDnsUpstream(const QString &upstream) = 0;
    virtual QString testConnection(const QString &server, const QString &sni,
                                   const QString &fingerprint) = 0;
    virtual QString testConnectionFull(const QString &server, const QString &sni,
                                       const QString &fingerprint, const QString &transport,
                                       const QString &psk) = 0;
    virtual QString recoverNetworking() = 0;
    virtual QString getPolicyStatus() = 0;
    virtual QString refreshPolicy() = 0;
    virtual QString setPolicyCategoryEnabled(const QString &code, bool enabled) = 0;
    virtual QString clearPolicyCategoryOverride(const QString &code) = 0;
    virtual QString setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson) = 0;
    virtual QString installAutostart() = 0;
    virtual QString uninstallAutostart() = 0;
    virtual bool isAutostartInstalled() = 0;
};
