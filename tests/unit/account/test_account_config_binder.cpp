/*
 * Runs the binder between a real account and a real tunnel and checks when it hands the account's
 * servers over, and when it must not. init() sets up everything except the account and the binder.
 * A test calls loadAccount() with the config to be found in the cache, then startBinder(), and
 * then follows the applied signal through waitApplied(), whose count runs from the start of the
 * binder. Later config replies are chosen by setting _configAnswer before the refresh that is to
 * receive them.
 */
#include "account/account_config_binder.h"
#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "engine/korvex_bridge.h"
#include "support/await_task.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "tunnel/tunnel_provider.h"
#include "tunnel/tunnel_sign_out.h"
#include "util/log.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray configBodyIssuedAt(const QString &issuedAt, bool withPsk = true)
{
    const QString psk = withPsk ? QStringLiteral(R"(,"psk":"psk-1")") : QString();
    return QStringLiteral(R"({"tunnel":{"user_id":"user-1"%1},"issued_at":"%2","expires_at":"e",)"
                          R"("nodes":[{"host":"10.0.0.1:443"},{"host":"10.0.0.2:443"}]})")
        .arg(psk, issuedAt)
        .toUtf8();
}

} // namespace

class AccountConfigBinderTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // Unless a test says otherwise, a refresh is told that nothing has changed, so the cached
        // config stays in force.
        _configAnswer = ScriptedResponse::json(304, "");
        _server->route("GET", "/v1/locations", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"countries":[]})");
        });
        _server->route("GET", "/v1/me", [](const RecordedRequest &) {
            return ScriptedResponse::json(500, "{}");
        });
        // The reply is read when a request arrives, not when the route is made, so a test can
        // change _configAnswer without setting a new route.
        _server->route("GET", "/v1/me/config", [this](const RecordedRequest &) {
            ++_configRequests;
            return _configAnswer;
        });
        _configRequests = 0;
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _bridge = std::make_unique<KorvexBridge>(_engine);
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _tunnel = std::make_unique<TunnelProvider>(*_bridge, *_prefs, _protection);
        awaitTask(_tunnel->loadConfig().task());
    }

    void cleanup()
    {
        // The binder was given plain pointers to the account and the tunnel, so it goes before
        // both of them.
        _binder.reset();
        _account.reset();
        _tunnel.reset();
    }

    void theFirstFrameHandsTheServersOverAndRefreshes()
    {
        // The config comes from the cache while the server has nothing new to offer, so this
        // hand-over does not depend on the refresh.
        loadAccount(configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        const QList<TunnelConfig> configs = _tunnel->configs();
        QCOMPARE(configs.size(), 2);
        for (const TunnelConfig &config : configs) {
            QVERIFY(_tunnel->isManaged(config.server));
            QCOMPARE(config.psk, QString("psk-1"));
            QCOMPARE(config.userId, QString("user-1"));
        }
        // Other paths are served too, so the next request need not be for the config. The loop
        // waits for one more request of whatever kind until the config counter has moved.
        while (_configRequests == 0)
            QVERIFY(_server->waitForRequests(_server->requests().size() + 1));
    }

    // A notification with nothing new hands nothing over; the next real
    // change does, once.
    void anUnchangedConfigIsNotHandedOverAgain()
    {
        loadAccount(configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        // Both signals are sent by hand with nothing behind them. Had either caused a hand-over,
        // the count at the end would be three and not two.
        emit _account->configChanged();
        emit _tunnel->configsChanged();
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i2"));
        awaitTask(_account->refreshConfig());
        QVERIFY(waitApplied(2));
        // Lets queued work run first, so a surplus hand-over would show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(_applied->size(), 2);
        QCOMPARE(*_binder->lastAppliedEtag(), QString("i2|e|10.0.0.1:443,10.0.0.2:443"));
    }

    void aDeletedManagedConfigurationIsHandedOverAgain()
    {
        loadAccount(configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        // Clears the tunnel while the account keeps the same config and so the same change tag.
        // Comparing tags alone would find nothing to do; the binder also has to react to its
        // servers being gone from the tunnel.
        awaitTask(_tunnel->resetAccountState().task());
        QVERIFY(waitApplied(2));
        QCOMPARE(_tunnel->configs().size(), 2);
    }

    void aConfigWithoutCredentialsEmptiesTheManagedListOnce()
    {
        loadAccount(configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        // Issue time and nodes are the same as before, so the tag does not change; only the key is
        // missing. The hand-over must still happen, this time with an empty list, so that servers
        // without credentials do not stay behind.
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i1", false));
        awaitTask(_account->refreshConfig());
        QVERIFY(waitApplied(2));
        QVERIFY(_tunnel->managedKeys().isEmpty());
        emit _account->configChanged();
        emit _tunnel->configsChanged();
        // The control: a config with credentials again is handed over, and
        // nothing was handed over in between.
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i3"));
        awaitTask(_account->refreshConfig());
        QVERIFY(waitApplied(3));
        QCOMPARE(_applied->size(), 3);
    }

    // A node the engine could not start on is left out and told once, by
    // its position, with no credential in the log.
    void aNodeWithoutAPortIsSkippedAndToldOnce()
    {
        // The tap is in place before the account loads, so the check for credentials covers the
        // lines written during loading as well.
        Log::Tap log;
        loadAccount(R"({"tunnel":{"user_id":"user-1","psk":"psk-1"},"issued_at":"i1",)"
                    R"("nodes":[{"host":"no port"},{"host":"10.0.0.2:443"}]})");
        startBinder();
        QVERIFY(waitApplied(1));
        // These signals make the binder look at the same config again, which must not log the
        // skipped node a second time. Positions are counted from one, so the first node in the
        // list is node 1.
        emit _tunnel->configsChanged();
        emit _account->configChanged();

        const QList<TunnelConfig> configs = _tunnel->configs();
        QCOMPARE(configs.size(), 1);
        QCOMPARE(configs.first().server, QString("10.0.0.2:443"));
        const QStringList told = log.lines().filter("node 1 skipped");
        QCOMPARE(told.size(), 1);
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains("psk-1") && !line.contains("user-1"), qPrintable(line));
    }

    void withoutAConfigTheBinderAsksForOne()
    {
        // With nothing in the cache, the first hand-over can only come from a reply. The useful
        // reply is set after loading, so it is a later request that brings it.
        loadAccount(QByteArray());
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        QCOMPARE(_tunnel->configs().size(), 2);
    }

    void theTimerKeepsRefreshing()
    {
        // Starting accounts for one request and a single timer tick for a second, so a third shows
        // that the timer goes on repeating.
        loadAccount(configBodyIssuedAt("i1"));
        startBinder(std::chrono::milliseconds(10));
        while (_configRequests < 3)
            QVERIFY(_server->waitForRequests(_server->requests().size() + 1));
    }

    void returningToTheForegroundRefreshesTheConfig()
    {
        loadAccount(configBodyIssuedAt("i1"));
        startBinder();
        QVERIFY(waitApplied(1));
        // The first frame's refresh has ended once it marked the attempt.
        QSignalSpy accountChanged(_account.get(), &AccountProvider::configChanged);
        while (!_account->configAttempted())
            QVERIFY(accountChanged.wait());
        // Counted after the first refresh has ended, so that it cannot be mistaken for the one
        // caused by the return to the foreground.
        const int before = _configRequests;
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i2"));
        // The states are announced by hand, as no window is involved. The request count below may
        // rise by one only, so leaving the foreground must not refresh as well.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(waitApplied(2));
        QCOMPARE(_configRequests, before + 1);
        QCOMPARE(*_binder->lastAppliedEtag(), QString("i2|e|10.0.0.1:443,10.0.0.2:443"));
    }

    // The first hand-over of the run connects when the user asked for it;
    // later ones leave the tunnel as the user left it.
    void onlyTheFirstHandOverConnects()
    {
        // Connecting at start is a setting the run finds when it loads.
        awaitTask(_tunnel->setAutoConnect(true).task());
        // init() has already loaded the tunnel once without this setting, so it is loaded again to
        // pick it up.
        awaitTask(_tunnel->loadConfig().task());
        loadAccount(configBodyIssuedAt("i1"));
        QSignalSpy tunnelChanged(_tunnel.get(), &TunnelProvider::stateChanged);
        startBinder();
        QVERIFY(waitApplied(1));
        // The hand-over is announced before the connection stands, so the state is awaited
        // separately.
        while (_tunnel->state() != TunnelState::Connected)
            QVERIFY(tunnelChanged.wait());
        awaitTask(_tunnel->disconnect().task());
        _configAnswer = ScriptedResponse::json(200, configBodyIssuedAt("i2"));
        awaitTask(_account->refreshConfig());
        QVERIFY(waitApplied(2));
        QCOMPARE(_tunnel->state(), TunnelState::Disconnected);
        // Either of the two start calls counts, and together they may have happened once. The
        // engine is shared by the whole class, so this also relies on no earlier test having
        // connected.
        QCOMPARE(_engine.callCount("startDesktopVPN") + _engine.callCount("startTunnel"), 1);
    }

    // The account page's sign-out empties the tunnel while the binder still
    // watches: nothing of the account may come back, in memory or stored,
    // now or after a restart. (Last: it starts the shared fake engine.)
    void aSignOutHandsNothingBack()
    {
        loadAccount(configBodyIssuedAt("i1"));
        // The guarded pointer becomes null if the tunnel is destroyed first, so the callback
        // cannot pass on a dangling one.
        _account->setSignOutPreparation([tunnel = QPointer<TunnelProvider>(_tunnel.get())] {
            return TunnelSignOut::prepare(tunnel);
        });
        startBinder();
        QVERIFY(waitApplied(1));
        awaitTask(_tunnel->connect().task());
        QCOMPARE(_tunnel->state(), TunnelState::Connected);
        // Shows that something was stored, without which its absence after the sign-out would
        // prove nothing.
        QVERIFY(_prefs->contains(TunnelProvider::savedConfigsKey));

        awaitTask(_account->signOut());
        QCoreApplication::processEvents();
        QVERIFY(!_account->signedIn());
        QVERIFY(!_account->signingOut());
        QCOMPARE(_tunnel->state(), TunnelState::Disconnected);
        QVERIFY(_tunnel->configs().isEmpty());
        QVERIFY(_tunnel->managedKeys().isEmpty());
        QVERIFY(_tunnel->latencies().isEmpty());
        // An emptied tunnel normally brings another hand-over, as
        // aDeletedManagedConfigurationIsHandedOverAgain() shows. During a sign-out it must not, so
        // the count stays at one.
        QCOMPARE(_applied->size(), 1);
        for (const QString &key : {TunnelProvider::savedConfigsKey, TunnelProvider::activeConfigIndexKey,
                                   TunnelProvider::managedConfigKeysKey})
            QVERIFY2(!_prefs->contains(key), qPrintable(key));

        // A second provider over the same store stands for the next run and finds only what was
        // left on disk.
        TunnelProvider restarted(*_bridge, *_prefs, _protection);
        awaitTask(restarted.loadConfig().task());
        QVERIFY(restarted.configs().isEmpty());
        QVERIFY(restarted.managedKeys().isEmpty());
    }

private:
    // Prepares the stores before the account exists, since load() reads them. An empty argument
    // leaves the cache without an entry, which is different from storing an empty config. The
    // locations are awaited here, so that work is over before a test starts the binder.
    void loadAccount(const QByteArray &cachedConfig)
    {
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(
            Session{"acc-1", "ref-1", QDateTime::currentDateTime().addSecs(3600)}));
        if (!cachedConfig.isEmpty())
            _prefs->setText(AccountProvider::kConfigCacheKey, QString::fromUtf8(cachedConfig));
        _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
            _server->baseUrl().toString(), _dir->path()});
        awaitTask(_account->load());
        awaitTask(_account->ensureLocations());
    }

    // The default interval of an hour keeps the timer from firing within a test. The spy is
    // connected before the account and the tunnel are set, so the first hand-over cannot be
    // missed.
    void startBinder(std::chrono::milliseconds interval = std::chrono::hours(1))
    {
        _binder = std::make_unique<AccountConfigBinder>(nullptr, interval);
        _applied = std::make_unique<QSignalSpy>(_binder.get(), &AccountConfigBinder::applied);
        _binder->setAccount(_account.get());
        _binder->setTunnel(_tunnel.get());
        _binder->start();
    }

    // Returns at once if enough hand-overs have already happened, and false when one wait runs out
    // without a signal. It does not notice a surplus, so tests that allow no more compare the size
    // of the spy as well.
    bool waitApplied(int count)
    {
        while (_applied->size() < count) {
            if (!_applied->wait())
                return false;
        }
        return true;
    }

    MemoryDataProtection _protection;
    // Held by value and not remade by init(), so its recorded calls and its state pass from one
    // test to the next.
    FakeEngine _engine;
    std::unique_ptr<ScriptedHttpServer> _server;
    ScriptedResponse _configAnswer;
    int _configRequests = 0;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<TunnelProvider> _tunnel;
    std::unique_ptr<AccountProvider> _account;
    std::unique_ptr<AccountConfigBinder> _binder;
    std::unique_ptr<QSignalSpy> _applied;
};

// Needs a GUI application, because the foreground test sends its signals through qGuiApp.
KORVEX_TEST_MAIN(AccountConfigBinderTest)
#include "test_account_config_binder.moc"
