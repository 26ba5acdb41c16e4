#pragma once

#include "engine/engine_api.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <thread>

// An engine that answers from a script and records every call with its
// arguments and the thread it ran on. Safe to call from several threads.
class FakeEngine : public EngineApi
{
public:
    struct Call
    {
        QString exportName;
        QStringList args;
        std::thread::id thread;
    };

    // Answers `exportName` with `text` from now on (default: the empty text).
    void answer(const QString &exportName, const QString &text);
    // Makes `exportName` raise EngineError(message) from now on.
    void fail(const QString &exportName, const QString &message);
    // getStats answers these in turn, then keeps repeating the last one.
    void queueStats(const QStringList &answers);
    void setAutostartInstalled(bool installed);

    QList<Call> calls() const;
    std::optional<Call> lastCall(const QString &exportName) const;
    int callCount(const QString &exportName) const;

    QString startTunnel(const QString &requestJson) override;
    QString startDesktopVPN(const QString &requestJson) override;
    QString stopTunnel() override;
    QString getStats() override;
    QString getConnectionState() override;
    QString getListenAddr() override;
    QString setKillSwitch(bool enabled) override;
    QString setDnsUpstream(const QString &upstream) override;
    QString testConnection(const QString &server, const QString &sni,
                           const QString &fingerprint) override;
    QString testConnectionFull(const QString &server, const QString &sni,
                               const QString &fingerprint, const QString &transport,
                               const QString &psk) override;
    QString recoverNetworking() override;
    QString getPolicyStatus() override;
    QString refreshPolicy() override;
    QString setPolicyCategoryEnabled(const QString &code, bool enabled) override;
    QString clearPolicyCategoryOverride(const QString &code) override;
    QString setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson) override;
    QString installAutostart() override;
    QString uninstallAutostart() override;
    bool isAutostartInstalled() override;

private:
    QString _respond(const QString &exportName, const QStringList &args = {});
    QString _scripted(const QString &exportName);

    mutable std::mutex _mutex;
    QHash<QString, QString> _answers;
    QHash<QString, QString> _failures;
    QStringList _stats;
    bool _autostartInstalled = false;
    QList<Call> _calls;
};
