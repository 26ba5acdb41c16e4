#pragma once

#include "engine/tunnel_config.h"

#include <QCoroTask>
#include <QList>
#include "account/account_provider.h"
#include "tunnel/tunnel_provider.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>


// The only bridge from account data to the tunnel: turns the account's client
// config into managed tunnel configurations and keeps that config fresh. The
// root gate creates one while the user is signed in and the app unlocked, and
// destroys it when that branch goes; it shows nothing.
//
// Triggers: the first frame after creation, the account's change
// notifications, a change of the tunnel's configuration list, a periodic
// refresh, and the app coming back to the foreground. A hand-over is skipped when the config's change tag was already
// applied and the tunnel model still holds what it was given.
class AccountConfigBinder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY dependenciesChanged)
    Q_PROPERTY(TunnelProvider *tunnel READ tunnel WRITE setTunnel NOTIFY dependenciesChanged)

public:
    static constexpr std::chrono::milliseconds kRefreshInterval = std::chrono::seconds(300);

    explicit AccountConfigBinder(QObject *parent = nullptr,
                                 std::chrono::milliseconds refreshInterval = kRefreshInterval);
    ~AccountConfigBinder() override;

    AccountProvider *account() const { return _account; }
    TunnelProvider *tunnel() const { return _tunnel; }
    void setAccount(AccountProvider *account);
    void setTunnel(TunnelProvider *tunnel);

    // The tunnel configurations of a client config, in node order. A node
    // without an address is passed over, and so is one whose address is not
    // host:port; the positions (from 0) of the latter go to `unusableNodes`.
    // Throws JsonReader::TypeError on a node or address of the wrong kind.
    static QList<TunnelConfig> toTunnelConfigs(const nlohmann::ordered_json &config,
                                               QList<qsizetype> *unusableNodes = nullptr);
    // What identifies a config's hand-over: issue and expiry times and the
    // sorted node addresses.
    static QString etagFor(const nlohmann::ordered_json &config);

    std::optional<QString> lastAppliedEtag() const { return _lastAppliedEtag; }

    void classBegin() override {}
    void componentComplete() override;

    // For hosts that build the binder without QML: behaves as a completed
    // component.
    void start();

signals:
    void dependenciesChanged();
    // A hand-over finished (tests and diagnostics wait for it).
    void applied();

private:
    void _onDependenciesChanged();
    void _subscribe();
    void _restartTimer();
    void _scheduleFirstFrame();
    void _onFirstFrame();
    void _onApplicationStateChanged(Qt::ApplicationState state);
    bool _signingOut() const;
    void _refreshConfig();
    QCoro::Task<> _runRefresh();
    void _applyIfReady();
    bool _upToDate(const QList<TunnelConfig> &converted, const QString &tag) const;
    QCoro::Task<> _handOver(QList<TunnelConfig> converted, QString tag);

    QPointer<AccountProvider> _account;
    QPointer<TunnelProvider> _tunnel;
    std::optional<QString> _lastAppliedEtag;
    bool _applying = false;
    bool _subscribed = false;
    bool _started = false;
    bool _refreshRunning = false;
    bool _wasActive = true;
    QTimer _refreshTimer;
    QMetaObject::Connection _accountListener;
    QMetaObject::Connection _tunnelListener;
    QMetaObject::Connection _appStateListener;
};
