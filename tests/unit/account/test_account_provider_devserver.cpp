/*
 * Takes an AccountProvider through sign-in, sign-up, config fetches, token refresh, sign-out and
 * restart while it talks to a development server process. Before each test init() builds a new
 * home, server, set of stores and provider, and cleanup() takes the provider, server and home down
 * again. The tests await the provider's tasks and then compare its state with the stored copies,
 * the log, the files in the home or the server's own answers. The home has to come first, because
 * the server is built on it and the session folder is looked up in it, and the server must be
 * running before its address goes to the provider.
 */
#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "engine/korvex_bridge.h"
#include "platform/host_data_protection.h"
#include "platform/settings_preference_store.h"
#include "support/await_task.h"
#include "support/dev_server_process.h"
#include "support/memory_secure_store.h"
#include "support/temp_home.h"
#include "util/log.h"
#include "support/fake_engine.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace {

using Json = nlohmann::ordered_json;

const QString strongPassword = QStringLiteral("Correct-Horse-Battery-42");

// Reads the country of the first node. The config must hold a "nodes" list with at least one
// entry: at(0) throws on an empty list, and the const lookup of "nodes" cannot add a missing key.
QString nodeCountryOf(const Json &config)
{
    return QString::fromStdString(config["nodes"].at(0)["country"].get<std::string>());
}

} // namespace

// AccountProvider against the real development server, over the real
// preference file, session file and data protection in a temporary home (the
// keychain is in memory: a test has no desktop session).
class AccountProviderDevServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The temporary home comes before the stores, so the preference file and the default
        // session folder resolve inside it and not in the home of whoever runs the tests.
        _home = std::make_unique<TempHome>();
        _server = std::make_unique<DevServerProcess>(*_home);
        // A server that does not start fails the test here with everything it printed, instead of
        // as a connection error later on.
        QVERIFY2(_server->start(), qPrintable(_server->allOutput()));
        _secure = std::make_unique<MemorySecureStore>();
        _prefs = std::make_unique<SettingsPreferenceStore>();
        _protection = createHostDataProtection(*_secure);
        _bridge = std::make_unique<KorvexBridge>(_engine);
        _deviceIds = std::make_unique<DeviceIdService>(*_secure, "linux");
        _provider = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, *_protection, *_bridge, *_deviceIds, "korvex-linux/0.1.0", "linux",
            _server->baseUrl(), SessionFileStore::defaultFolder()});
        // load() runs before the catalogue fetch, the same order as at a program start: stored
        // state first, then the network.
        awaitTask(_provider->load());
        awaitTask(_provider->ensureLocations());
    }

    void cleanup()
    {
        // The provider goes first because it works on the server and on files in the home. The
        // server goes before the home, since its state file lies there too.
        _provider.reset();
        _server.reset();
        _home.reset();
    }

    void signingInByEmailBringsProfileAndServers()
    {
        // QVERIFY leaves the test when the sign-in fails, so the dereferences of me() and config()
        // below are not reached without a signed-in account.
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        QCOMPARE(_provider->me()->email, QString(DevServerProcess::demoEmail));
        QCOMPARE(_provider->me()->plan, QString("pro"));
        QVERIFY(_provider->config());
        QVERIFY(!(*_provider->config())["nodes"].empty());
        QVERIFY(_provider->configEtag());
    }

    void signInFailuresEndInTheirCodes_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong password") << DevServerProcess::demoEmail << "not-the-password"
                                        << "invalid_credentials";
        // This row uses the correct password, so the refusal can come only from the account's
        // device limit and not from the credentials.
        QTest::newRow("device limit") << DevServerProcess::fullEmail
                                      << DevServerProcess::demoPassword << "device_limit_reached";
    }

    void signInFailuresEndInTheirCodes()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QVERIFY(!awaitTask(_provider->login(email, password, "en")));
        QCOMPARE(_provider->loginErrorText(), code);
        QVERIFY(!_provider->signedIn());
    }

    void signingUpByEmail()
    {
        const QString email = QStringLiteral("new-%1@example.org")
                                  .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        QVERIFY(awaitTask(_provider->registerAccount(email, strongPassword, "en")));
        QCOMPARE(_provider->me()->email, email);
        // Signing out first means the second attempt starts without a session, and the repeated
        // address is the one thing left to refuse.
        awaitTask(_provider->logout());
        QVERIFY(!awaitTask(_provider->registerAccount(email, strongPassword, "en")));
        QCOMPARE(_provider->loginErrorText(), QString("email_taken"));
    }

    void aPassphraseAccountSignsUpAndInAgain()
    {
        // The answer to the sign-up carries the number and passphrase the account needs later.
        // They are kept here because the sign-in after the logout has nothing else to go by.
        const auto created = awaitTask(_provider->passphraseSignup("en"));
        QVERIFY(created);
        QVERIFY(!created->accountNumber.isEmpty());
        QVERIFY(!created->passphrase.isEmpty());
        QVERIFY(_provider->signedIn());
        awaitTask(_provider->logout());
        QVERIFY(awaitTask(
            _provider->passphraseLogin(created->accountNumber, created->passphrase, "en")));
        QCOMPARE(_provider->me()->accountNumber, created->accountNumber);
        awaitTask(_provider->logout());
        QVERIFY(awaitTask(_provider->passphraseLogin(DevServerProcess::anonymousNumber,
                                                     DevServerProcess::anonymousPassphrase, "en")));
    }

    // The second fetch carries the tag and the server confirms it: nothing
    // changes and nobody is notified.
    void aSecondConfigFetchIsNotModified()
    {
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        // A copy, not a reference: a refresh that replaced the config would otherwise change both
        // sides of the comparison below.
        const Json before = *_provider->config();
        // The spy starts after the sign-in, so the signals of the first full config are not
        // counted against the refresh.
        QSignalSpy changed(_provider.get(), &AccountProvider::configChanged);
        awaitTask(_provider->refreshConfig());
        QCOMPARE(changed.size(), 0);
        QVERIFY(*_provider->config() == before);
    }

    void aLocationSelectionReachesTheServer()
    {
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        const QList<LocationCountry> catalog = awaitTask(_provider->ensureLocations());
        QVERIFY(catalog.size() >= 15);
        // This refers into the local catalogue, which therefore has to live until the final
        // comparison. At least 15 countries are required above, so last() has an element to
        // return.
        const LocationCountry &last = catalog.last();
        LocationSelection selection;
        selection.country = last.code;
        // The spy is in place before the selection is set. Setting it returns no task to await, so
        // the loop below waits for the signal until both a config and its tag are there again.
        QSignalSpy changed(_provider.get(), &AccountProvider::configChanged);
        _provider->setLocationSelection(selection);
        // The selection drops the config's tag, so the answer is a full one.
        while (!_provider->config() || !_provider->configEtag())
            QVERIFY(changed.wait());
        QCOMPARE(nodeCountryOf(*_provider->config()), last.code);
    }

    void anExpiredTokenIsRefreshedAndRotated()
    {
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        const Session before = *_provider->session();
        // The client is not told about this. Its session still looks valid, so the next call goes
        // out with the old token and is refused.
        QVERIFY(_server->expireAccessTokens());
        // The server turns the old token down; one refresh, one retry.
        const QList<TunnelDevice> devices = awaitTask(_provider->listDevices());
        QVERIFY(!devices.isEmpty());
        const Session after = *_provider->session();
        QVERIFY(after.accessToken != before.accessToken);
        QVERIFY(after.refreshToken != before.refreshToken);
        // The new refresh token must also be in the stored copies. If the old one stayed there, a
        // restart would load a token the server answers with 401, as the request below shows.
        QCOMPARE(awaitTask(storedCopies().read())->refreshToken, after.refreshToken);
        // The rotated-out refresh token is dead.
        QCOMPARE(_server->request("POST", "/api/v1/auth/refresh",
                                  Json{{"refresh_token", before.refreshToken.toStdString()}}
                                      .dump()
                                      .c_str()),
                 401);
    }

    void aTokenAboutToExpireIsRefreshedBeforeUse()
    {
        // The lifetimes are set before the sign-in because they have to apply to the tokens it
        // hands out. With 30 seconds, the session's expiry falls inside the next 60 seconds, which
        // is checked before the call.
        QVERIFY(_server->setTokenLifetimes(30, 3600));
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        const Session before = *_provider->session();
        QVERIFY(before.expiresAt < QDateTime::currentDateTime().addSecs(60));
        QVERIFY(awaitTask(_provider->getSubscription()));
        // The server would still have accepted the 30-second token, so a changed one shows that
        // the provider renewed it by its own clock and not after a refusal.
        QVERIFY(_provider->session()->accessToken != before.accessToken);
    }

    // After a run that signs in and out, nothing of the account is left, and
    // no secret ever reached the log or a file of the home in the clear.
    void signingOutLeavesNoCopyAndNoSecretAnywhere()
    {
        // The tap is opened before the sign-in so that it also catches what is logged while the
        // password and the first tokens are in use.
        const Log::Tap log;
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        // The tokens and the key are copied out now, because the sign-out clears the provider's
        // state and the search below needs their values.
        const Session session = *_provider->session();
        const QString psk = QString::fromStdString((*_provider->config())["tunnel"]["psk"]);
        awaitTask(_provider->listDevices());
        awaitTask(_provider->logout());

        QVERIFY(!_provider->signedIn());
        QVERIFY(!awaitTask(storedCopies().read()));
        QVERIFY(!QFile::exists(SessionFileStore::defaultFolder() + "/session.json"));
        // Besides the session itself, the cached config, profile and tag have to go, or the next
        // start would show data of an account that has signed out.
        for (const char *key : {SessionCopies::kAccessKey, SessionCopies::kRefreshKey,
                                SessionCopies::kExpiresKey, AccountProvider::kConfigCacheKey,
                                AccountProvider::kMeCacheKey, AccountProvider::kConfigEtagKey})
            QVERIFY2(!_prefs->contains(key), key);
        QVERIFY(!_secure->values().contains(SessionCopies::kAccessKey));

        const QStringList secrets{session.accessToken, session.refreshToken, psk,
                                  DevServerProcess::demoPassword};
        for (const QString &line : log.lines()) {
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
        // QDir::Hidden makes the walk enter dot folders such as .config as well. Without it, files
        // in such places would be passed over.
        QDirIterator files(_home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.startsWith(_server->stateFile()))
                continue; // the server's own database and its save temporaries, not the client's
            QFile file(path);
            // A file that cannot be opened fails the test, so none is passed over unread.
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            for (const QString &secret : secrets)
                QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(path));
        }
    }

    void signingInAgainAfterARestartNeedsNothing()
    {
        QVERIFY(awaitTask(_provider->login(DevServerProcess::demoEmail,
                                           DevServerProcess::demoPassword, "en")));
        const Session session = *_provider->session();
        // A second provider over the same stores stands for the restarted program. The first one
        // is not signed out, which would wipe what the second is meant to find, and no login is
        // called on the new one.
        AccountProvider restarted(AccountProvider::Environment{
            *_prefs, *_secure, *_protection, *_bridge, *_deviceIds, "korvex-linux/0.1.0", "linux",
            _server->baseUrl(), SessionFileStore::defaultFolder()});
        awaitTask(restarted.load());
        // The same refresh token shows that loading took over the stored session without rotating
        // it.
        QCOMPARE(restarted.session()->refreshToken, session.refreshToken);
        QVERIFY(*restarted.config() == *_provider->config());
        QCOMPARE(restarted.me()->email, QString(DevServerProcess::demoEmail));
    }

private:
    // Builds a reader over the same stores the provider uses. The file store is kept in a member
    // because the returned object is built on it and outlives this function. Each call replaces
    // that store, so use a result before calling again.
    SessionCopies storedCopies()
    {
        _file = std::make_unique<SessionFileStore>(SessionFileStore::defaultFolder(), *_protection);
        return SessionCopies(*_prefs, *_secure, *_protection, *_file);
    }

    // Members are destroyed in reverse order of declaration, so the provider, declared last, goes
    // before the stores, the bridge and the engine it was built on. Keep new dependencies above
    // it.
    std::unique_ptr<TempHome> _home;
    std::unique_ptr<DevServerProcess> _server;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<SettingsPreferenceStore> _prefs;
    std::unique_ptr<DataProtection> _protection;
    FakeEngine _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<SessionFileStore> _file;
    std::unique_ptr<AccountProvider> _provider;
};

// The guiless main creates a core application without a display. The tasks, sockets and signal
// waits need its event loop.
QTEST_GUILESS_MAIN(AccountProviderDevServerTest)
#include "test_account_provider_devserver.moc"
