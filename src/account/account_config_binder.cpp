#include "account/account_config_binder.h"

#include "account/account_provider.h"
#include "tunnel/tunnel_provider.h"
#include "util/json_reader.h"
#include "util/log.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// The node's address: "host", else "address", else "listen_addr", each
// consulted only when the keys before it are absent or null.
std::optional<QString> nodeAddress(const JsonReader &node)
{
    for (const char *key : {"host", "address", "listen_addr"}) {
        if (std::optional<QString> value = node.optionalString(key))
            return value;
    }
    return std::nullopt;
}

// "host:port" with a port from 1 to 65535; an IPv6 host in brackets. The
// engine cannot start on anything else, so such a node is no server at all.
bool isHostAndPort(const QString &address)
{
    const qsizetype colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QString portText = address.mid(colon + 1);
    const bool digitsOnly = !portText.isEmpty() && portText.size() <= 5
        && std::all_of(portText.cbegin(), portText.cend(), [](QChar c) { return c.isDigit(); });
    if (!digitsOnly || portText.toInt() < 1 || portText.toInt() > 65535)
        return false;
    const QString host = address.left(colon);
    if (host.startsWith(QLatin1Char('[')))
        return host.endsWith(QLatin1Char(']'))
            && QHostAddress(host.mid(1, host.size() - 2)).protocol() == QAbstractSocket::IPv6Protocol;
    if (host.contains(QLatin1Char(':')))
        return false;
    QUrl check;
    check.setHost(host, QUrl::StrictMode);
    return check.isValid() && !check.host().isEmpty();
}

TunnelConfig managedConfig(const JsonReader &node, const QString &address,
                           const QString &userId, const QString &psk)
{
    TunnelConfig config;
    config.server = address;
    config.sni = node.string("hostname", config.sni);
    config.userId = userId;
    config.psk = psk;
    return config;
}

QString textOrNull(const JsonReader &reader, const char *key)
{
    return reader.optionalText(key).value_or(QStringLiteral("null"));
}

const Json &nodesOf(const Json &config)
{
    static const Json none = Json::array();
    const auto it = config.find("nodes");
    if (it == config.end() || it->is_null())
        return none;
    if (!it->is_array())
        throw JsonReader::TypeError("\"nodes\" must be a list");
    return *it;
}

} // namespace

AccountConfigBinder::AccountConfigBinder(QObject *parent,
                                         std::chrono::milliseconds refreshInterval)
    : QObject(parent)
{
    _refreshTimer.setInterval(refreshInterval);
    connect(&_refreshTimer, &QTimer::timeout, this, &AccountConfigBinder::_refreshConfig);
}

AccountConfigBinder::~AccountConfigBinder()
{
    disconnect(_appStateListener);
    _refreshTimer.stop();
    disconnect(_accountListener);
    disconnect(_tunnelListener);
}

void AccountConfigBinder::setAccount(AccountProvider *account)
{
    if (_account == account)
        return;
    _account = account;
    _onDependenciesChanged();
}

void AccountConfigBinder::setTunnel(TunnelProvider *tunnel)
{
    if (_tunnel == tunnel)
        return;
    _tunnel = tunnel;
    _onDependenciesChanged();
}

void AccountConfigBinder::componentComplete()
{
    start();
}

void AccountConfigBinder::start()
{
    if (_started)
        return;
    _started = true;
    if (qGuiApp) {
        _wasActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
        _appStateListener = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                    &AccountConfigBinder::_onApplicationStateChanged);
    }
    _scheduleFirstFrame();
    _onDependenciesChanged();
}

void AccountConfigBinder::_onDependenciesChanged()
{
    emit dependenciesChanged();
    if (!_started || !_account || !_tunnel)
        return;
    _subscribe();
    _restartTimer();
}

void AccountConfigBinder::_subscribe()
{
    disconnect(_accountListener);
    disconnect(_tunnelListener);
    _accountListener = connect(_account, &AccountProvider::configChanged, this,
                               &AccountConfigBinder::_applyIfReady);
    // Only the list matters here, never the connection's every-second
    // statistics; queued, so that a change is handled once the operation
    // that made it (a reset, a sync) has finished its own writes.
    _tunnelListener = connect(_tunnel, &TunnelProvider::configsChanged, this,
                              &AccountConfigBinder::_applyIfReady, Qt::QueuedConnection);
    _subscribed = true;
}

void AccountConfigBinder::_restartTimer()
{
    _refreshTimer.start();
}

void AccountConfigBinder::_scheduleFirstFrame()
{
    QQuickWindow *window = nullptr;
    for (QObject *ancestor = parent(); ancestor && !window; ancestor = ancestor->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(ancestor))
            window = item->window();
        else
            window = qobject_cast<QQuickWindow *>(ancestor);
    }
    if (window && window->isExposed()) {
        connect(window, &QQuickWindow::frameSwapped, this, &AccountConfigBinder::_onFirstFrame,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    // Not on screen (yet): the next turn of the event loop is the closest
    // thing to a first frame.
    QTimer::singleShot(0, this, &AccountConfigBinder::_onFirstFrame);
}

void AccountConfigBinder::_onFirstFrame()
{
    _applyIfReady();
    _refreshConfig();
}

void AccountConfigBinder::_onApplicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    const bool resumed = active && !_wasActive;
    _wasActive = active;
    if (resumed)
        _refreshConfig();
}

bool AccountConfigBinder::_signingOut() const
{
    // Once a sign-out has begun the account's servers are on their way out
    // of the tunnel: handing them (or a fresh config) over again would store
    // them, pre-shared keys and all, for the next user of the machine.
    return _account && _account->signingOut();
}

void AccountConfigBinder::_refreshConfig()
{
    // One at a time: every notification would otherwise ask again while a
    // config is missing.
    if (!_account || _refreshRunning || _signingOut())
        return;
    _runRefresh();
}

QCoro::Task<> AccountConfigBinder::_runRefresh()
{
    const QPointer<AccountConfigBinder> self(this);
    _refreshRunning = true;
    QCoro::Task<> refreshing = _account->refreshConfig();
    co_await std::move(refreshing);
    if (self)
        _refreshRunning = false;
}

void AccountConfigBinder::_applyIfReady()
{
    if (_applying || !_account || !_tunnel || _signingOut())
        return;
    const std::optional<Json> &config = _account->config();
    if (!config) {
        _refreshConfig();
        return;
    }
    QList<TunnelConfig> converted;
    QList<qsizetype> unusableNodes;
    QString tag;
    try {
        converted = toTunnelConfigs(*config, &unusableNodes);
        tag = etagFor(*config);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] client config not usable: %1")
                      .arg(QString::fromUtf8(error.what())));
        return;
    }
    if (_upToDate(converted, tag))
        return;
    // Told once per hand-over, not on every notification. The line names the
    // node by its position only: no credential belongs in the log, and the
    // address is the server's text, which may hold anything.
    for (const qsizetype position : unusableNodes)
        Log::line(QStringLiteral("[account] client config node %1 skipped: its address is not host:port")
                      .arg(position + 1));
    _handOver(std::move(converted), std::move(tag));
}

bool AccountConfigBinder::_upToDate(const QList<TunnelConfig> &converted, const QString &tag) const
{
    if (_lastAppliedEtag != tag)
        return false;
    const QList<TunnelConfig> held = _tunnel->configs();
    const bool allPresent = std::all_of(converted.cbegin(), converted.cend(), [&](const auto &c) {
        return std::any_of(held.cbegin(), held.cend(),
                           [&](const auto &h) { return h.server == c.server; });
    });
    const bool nothingStale = !converted.isEmpty()
        || std::none_of(held.cbegin(), held.cend(),
                        [&](const auto &h) { return _tunnel->isManaged(h.server); });
    return allPresent && nothingStale;
}

QCoro::Task<> AccountConfigBinder::_handOver(QList<TunnelConfig> converted, QString tag)
{
    QPointer<AccountConfigBinder> self(this);
    QPointer<TunnelProvider> tunnel = _tunnel;
    _applying = true;
    try {
        const AsyncOperation sync = tunnel->syncManagedConfigs(std::move(converted));
        co_await sync;
    } catch (const std::exception &error) {
        // Left for the next trigger: the tag stays, so the check fails again.
        Log::line(QStringLiteral("[account] handing the account's servers to the tunnel failed: %1")
                      .arg(QString::fromUtf8(error.what())));
        if (self)
            self->_applying = false;
        co_return;
    }
    if (!self)
        co_return;
    _lastAppliedEtag = tag;
    if (tunnel && !_signingOut())
        tunnel->tryAutoConnect();
    _applying = false;
    emit applied();
}

QList<TunnelConfig> AccountConfigBinder::toTunnelConfigs(const Json &config,
                                                        QList<qsizetype> *unusableNodes)
{
    const JsonReader root(config);
    const auto tunnelIt = config.find("tunnel");
    if (tunnelIt == config.end() || tunnelIt->is_null())
        return {};
    const JsonReader tunnel(*tunnelIt);
    const std::optional<QString> userId = tunnel.optionalString("user_id");
    const std::optional<QString> psk = tunnel.optionalString("psk");
    if (!userId || !psk)
        return {};
    QList<TunnelConfig> configs;
    qsizetype position = 0;
    for (const Json &element : nodesOf(config)) {
        const JsonReader node(element);
        const std::optional<QString> address = nodeAddress(node);
        if (address && isHostAndPort(*address))
            configs.append(managedConfig(node, *address, *userId, *psk));
        else if (address && !address->isEmpty() && unusableNodes)
            unusableNodes->append(position);
        ++position;
    }
    return configs;
}

QString AccountConfigBinder::etagFor(const Json &config)
{
    const JsonReader root(config);
    QStringList addresses;
    for (const Json &element : nodesOf(config)) {
        const JsonReader node(element);
        addresses.append(node.optionalText("host")
                             .value_or(node.optionalText("address").value_or(QString())));
    }
    std::sort(addresses.begin(), addresses.end());
    return textOrNull(root, "issued_at") + QLatin1Char('|') + textOrNull(root, "expires_at")
        + QLatin1Char('|') + addresses.join(QLatin1Char(','));
}
