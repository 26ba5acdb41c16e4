/*
 * Builds the parts of the tunnel model and joins them behind one object. Calls go down to the
 * connection, the saved list, the settings or the recovery, and their changes come back up through
 * signal connections made in the constructor. The parts hold references to one another, so the
 * order of their creation matters. Loading is the step with logic of its own: it fills settings
 * and list, adopts a migrated DNS upstream, announces the result and then arms the automatic
 * connection.
 */
#include "tunnel/tunnel_provider.h"

#include "platform/host_platform.h"
#include "util/clock.h"
#include "tunnel/host_name_resolver.h"
#include "tunnel/system_event_service.h"
#include "tunnel/tunnel_log.h"
#include "tunnel/tunnel_migrations.h"
#include "tunnel/tunnel_recovery.h"
#include "tunnel/tunnel_status_text.h"
#include "util/clock.h"

#include <utility>

TunnelProvider::TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs,
                               DataProtection &protection, QObject *parent)
    : TunnelProvider(bridge, prefs, protection, Seams{}, parent)
{
}

// Members are initialised in the order the header declares them, and each part takes references to
// earlier ones: the connection needs list and settings, the recovery needs all three. The
// predicate given to TunnelSettings reads _connection, which is set later, so it must not be
// called while the settings are being constructed. A resolver is created only when the seams bring
// none; one that is passed in stays the caller's.
TunnelProvider::TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs,
                               DataProtection &protection, Seams seams, QObject *parent)
    : QObject(parent)
    , _bridge(&bridge)
    , _ownResolver(seams.resolver ? nullptr : std::make_unique<HostNameResolver>())
    , _migrations(std::make_unique<TunnelMigrations>(prefs))
    , _settings(new TunnelSettings(bridge, prefs, [this] { return state() == TunnelState::Connected; }, this))
    , _list(new SavedConfigList(prefs, protection, LatencyProbe(bridge, seams.timing.pingLimit),
                                seams.timing.pingDelay, this))
    , _connection(new TunnelConnection(bridge, seams.clock ? *seams.clock : Clock::system(), *_list,
                                       *_settings,
                                       {seams.timing.startLimit, seams.timing.statsInterval}, this))
    , _recovery(new TunnelRecovery(bridge, *_connection, *_list, *_settings,
                                   seams.resolver ? *seams.resolver : *_ownResolver,
                                   seams.timing.probeInterval, this))
    , _statusText(new TunnelStatusText(*_connection, this))
{
    // QObject:: is spelled out because this class's own connect() overloads hide the inherited
    // one.
    QObject::connect(_connection, &TunnelConnection::stateChanged, this, &TunnelProvider::stateChanged);
    QObject::connect(_connection, &TunnelConnection::statsChanged, this, &TunnelProvider::statsChanged);
    QObject::connect(_connection, &TunnelConnection::connectedSinceChanged, this,
                     &TunnelProvider::connectedSinceChanged);
    QObject::connect(_connection, &TunnelConnection::lastErrorChanged, this,
                     &TunnelProvider::lastErrorChanged);
    QObject::connect(_connection, &TunnelConnection::biometricReasonChanged, this,
                     &TunnelProvider::biometricReasonChanged);
    QObject::connect(_statusText, &TunnelStatusText::changed, this, &TunnelProvider::statusTextChanged);
    QObject::connect(_list, &SavedConfigList::configsChanged, this, &TunnelProvider::configsChanged);
    QObject::connect(_list, &SavedConfigList::activeIndexChanged, this,
                     &TunnelProvider::activeIndexChanged);
    QObject::connect(_list, &SavedConfigList::latenciesChanged, this, &TunnelProvider::latenciesChanged);
    QObject::connect(_settings, &TunnelSettings::settingsChanged, this, &TunnelProvider::settingsChanged);
    QObject::connect(_recovery, &TunnelRecovery::recoveryStarted, this, &TunnelProvider::recoveryStarted);
    QObject::connect(_recovery, &TunnelRecovery::recoveryEnded, this, &TunnelProvider::recoveryEnded);
    // A refused autostart belongs to the settings, but lastError lives in the connection, so the
    // text is handed over there.
    QObject::connect(_settings, &TunnelSettings::autostartRefused, _connection,
                     &TunnelConnection::reportFailure);
}

// The parts are QObject children and are deleted by the base destructor, after _ownResolver and
// _migrations are already gone. Disposing here stops their work while the resolver that the
// recovery refers to still exists.
TunnelProvider::~TunnelProvider()
{
    dispose();
}

// The limit is the caller's; the list's own probe keeps the pingLimit from the seams, 15000 ms by
// default.
LatencyProbe TunnelProvider::latencyProbe(std::chrono::milliseconds limit) const
{
    return LatencyProbe(*_bridge, limit);
}

// ---------------------------------------------------------------- wiring

void TunnelProvider::setSplitTunnelProvider(SplitTunnelProvider *split)
{
    _connection->setSplitTunnelProvider(split);
}

void TunnelProvider::setConnectLock(ConnectLock *lock)
{
    _connection->setConnectLock(lock);
}

void TunnelProvider::setOnConnectError(ConnectErrorHook hook)
{
    _connection->setOnConnectError(std::move(hook));
}

void TunnelProvider::bindSystemEvents(SystemEventService &events)
{
    _recovery->bindSystemEvents(events);
}

// The destructor calls this again after an explicit call, so both parts must accept being disposed
// twice.
void TunnelProvider::dispose()
{
    _connection->dispose();
    _recovery->dispose();
}

// Read through a CONSTANT property without a change signal, so the answer must not change during a
// run.
bool TunnelProvider::useDesktopVpn() const
{
    return HostPlatform::instance().useDesktopVpn();
}

bool TunnelProvider::useMobileVpn() const
{
    return HostPlatform::instance().useMobileVpn();
}

// ------------------------------------------------------------ connection

QString TunnelProvider::statusText() const
{
    return _statusText->statusText();
}

QString TunnelProvider::errorText() const
{
    return _statusText->errorText();
}

AsyncOperation TunnelProvider::connect()
{
    return _connection->connect(std::nullopt);
}

AsyncOperation TunnelProvider::connect(SplitTunnelRules splitRules)
{
    return _connection->connect(std::move(splitRules));
}

AsyncOperation TunnelProvider::disconnect()
{
    return _connection->disconnect();
}

// A connecting tunnel counts as up, so a toggle during a start asks for a disconnect, which first
// waits for that start to end.
AsyncOperation TunnelProvider::toggle()
{
    return _connection->isUp() ? disconnect() : connect();
}

AsyncOperation TunnelProvider::tryAutoConnect()
{
    return _connection->tryAutoConnect();
}

void TunnelProvider::setBiometricConnectReason(const QString &text)
{
    _connection->setBiometricConnectReason(text);
}

void TunnelProvider::setVpnNotificationTexts(const QVariantMap &)
{
    // Only a mobile host shows a system VPN notification.
}

// -------------------------------------------------------- configurations

AsyncOperation TunnelProvider::loadConfig()
{
    return _loadConfig();
}

QCoro::Task<> TunnelProvider::_loadConfig()
{
    bool complete = false;
    try {
        _settings->load();
        QCoro::Task<> list = _list->load(*_migrations);
        co_await std::move(list);
        // Skipped when loading the list throws, like every later step in this block.
        _settings->loadAutoConnect();
        // The source configuration is taken before sortByFavorites() may reorder the list; sorting
        // first could change which one is asked. An upstream equal to the default yields nothing,
        // so the setting is then left alone.
        if (const std::optional<QString> dns = _migrations->dnsUpstream(
                _list->leadConfig(), TunnelSettings::dnsUpstreamKey, TunnelSettings::defaultDnsUpstream))
            _settings->adoptDnsUpstream(*dns);
        _list->sortByFavorites();
        // Set last, so an exception in any step above leaves it false.
        complete = true;
    } catch (const std::exception &error) {
        // What was read so far stays; the rest keeps its initial value.
        TunnelLog::line(QStringLiteral("loadConfig stopped: ") + TunnelLog::errorText(error));
    }
    // Observers see whatever was loaded, also after a failure part-way.
    _list->announce();
    _settings->announce();
    // A partial load is shown but not acted on: no delayed ping is scheduled and the automatic
    // connection is not armed.
    if (!complete)
        co_return;
    _list->pingAfterDelay();
    // This only arms; connecting waits for tryAutoConnect(). Passing false also clears an arming
    // left by an earlier load.
    _connection->armAutoConnect(_settings->autoConnect());
}

bool TunnelProvider::hasSelection() const
{
    return _list->hasSelection();
}

std::optional<TunnelConfig> TunnelProvider::activeConfig() const
{
    return _list->activeConfig();
}

QString TunnelProvider::activeLabel() const
{
    // The optional is empty when the selection is not valid, so this getter and the similar ones
    // below return empty text instead of reading a missing entry.
    const std::optional<TunnelConfig> selected = activeConfig();
    return selected ? configLabel(*selected) : QString();
}

QString TunnelProvider::activeServer() const
{
    const std::optional<TunnelConfig> selected = activeConfig();
    return selected ? selected->server : QString();
}

QString TunnelProvider::activeSni() const
{
    const std::optional<TunnelConfig> selected = activeConfig();
    return selected ? selected->sni : QString();
}

QString TunnelProvider::activeTransport() const
{
    const std::optional<TunnelConfig> selected = activeConfig();
    return selected ? selected->transport : QString();
}

QVariant TunnelProvider::activeLatency() const
{
    return _list->activeLatency();
}

QString TunnelProvider::configLabel(const TunnelConfig &config)
{
    return SavedConfigList::labelOf(config);
}

AsyncOperation TunnelProvider::selectConfig(int index)
{
    return _list->select(index);
}

AsyncOperation TunnelProvider::addConfig(const TunnelConfig &config)
{
    return _list->add(config);
}

AsyncOperation TunnelProvider::syncManagedConfigs(QList<TunnelConfig> configs)
{
    return _list->syncManaged(std::move(configs));
}

AsyncOperation TunnelProvider::resetAccountState()
{
    return _list->reset();
}

AsyncOperation TunnelProvider::pingAllServers()
{
    return _list->pingAll();
}

// -------------------------------------------------------------- settings

AsyncOperation TunnelProvider::setKillSwitch(bool on)
{
    return _settings->setKillSwitch(on);
}

AsyncOperation TunnelProvider::setSystemKillSwitch(bool on)
{
    return _settings->setSystemKillSwitch(on);
}

AsyncOperation TunnelProvider::setDisableIPv6(bool on)
{
    return _settings->setDisableIPv6(on);
}

AsyncOperation TunnelProvider::setDnsUpstream(const QString &upstream)
{
    return _settings->setDnsUpstream(upstream);
}

AsyncOperation TunnelProvider::setTlsFingerprintOverride(const QString &fingerprint)
{
    return _settings->setTlsFingerprintOverride(fingerprint);
}

// Serves as the property's WRITE accessor, so unlike the other setters it gives the caller no
// operation to wait for.
void TunnelProvider::setDesktopVpnEnabled(bool on)
{
    _settings->setDesktopVpnEnabled(on);
}

// A refusal also reaches lastError, through the autostartRefused connection made in the
// constructor.
AsyncOperation TunnelProvider::setAutostart(bool on)
{
    return _settings->setAutostart(on);
}

// Nothing is armed here; the setting is passed to armAutoConnect() when a load completes.
AsyncOperation TunnelProvider::setAutoConnect(bool on)
{
    return _settings->setAutoConnect(on);
}
