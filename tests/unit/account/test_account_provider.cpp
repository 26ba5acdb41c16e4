/*
 * Drives AccountProvider against a local scripted HTTP server, in-memory stores and a fake engine,
 * and checks what it keeps, sends and announces. A typical test first brings the provider to a
 * settled signed-out or signed-in state, then scripts the server's replies, awaits one operation
 * and looks at the provider, the stores and the recorded requests. The settling has to come first,
 * because loading starts requests of its own that would otherwise mix with the scripted ones.
 * After the test, a request that nothing had announced makes it fail.
 */
#include "account/account_provider.h"
#include "account/api_exception.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/state_error.h"
#include "engine/korvex_bridge.h"
#include "platform/aes_gcm_data_protection.h"
#include "platform/data_protection.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "util/log.h"
#include "support/fake_engine.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The two token texts are searched for again in the stores, so a change here has to be made in
// those checks too.
const QByteArray sessionBody =
    R"({"access_token":"acc-token-1","refresh_token":"ref-token-1","expires_in":3600})";
const QByteArray profileBody = R"({"account_id":"acc-1","email":"ann@example.org","plan":"pro"})";
// The last two keys are what the engine is given after a sign-in: policy_disabled becomes the
// argument "true" and policy_overlay the JSON text [{"d":"x"}].
const QByteArray configBody =
    R"({"tunnel":{"user_id":"user-1","psk":"psk-secret-1"},"nodes":[{"host":"10.0.0.1:443"}],)"
    R"("issued_at":"i1","expires_at":"e1","policy_disabled":true,"policy_overlay":[{"d":"x"}]})";
// One country with one city and two servers. The port is part of the host text, and a lookup by
// host has to give it as well.
const QByteArray catalogBody =
    R"({"countries":[{"code":"de","cities":[{"name":"Berlin","servers":[)"
    R"({"id":"de-1","host":"10.0.0.1:443"},{"id":"de-2","host":"10.0.0.2:443"}]}]}]})";

// The tag is passed with its own double quotes, as HTTP writes it. The provider stores it and
// sends it back in If-None-Match in that same form.
ScriptedResponse withEtag(ScriptedResponse response, const QByteArray &tag)
{
    response.headers.append({"ETag", tag});
    return response;
}

// Which of the model's change signals came while it lived.
class Notices
{
public:
    // Counting starts here, so build this object after the setup is over. A catalog load still
    // running at this point would add locationsChanged to the result.
    explicit Notices(AccountProvider *provider)
    {
        watch(provider, "loadedChanged", &AccountProvider::loadedChanged);
        watch(provider, "signedInChanged", &AccountProvider::signedInChanged);
        watch(provider, "signInChanged", &AccountProvider::signInChanged);
        watch(provider, "signingOutChanged", &AccountProvider::signingOutChanged);
        watch(provider, "serverChanged", &AccountProvider::serverChanged);
        watch(provider, "configChanged", &AccountProvider::configChanged);
        watch(provider, "meChanged", &AccountProvider::meChanged);
        watch(provider, "locationSelectionChanged", &AccountProvider::locationSelectionChanged);
        watch(provider, "locationsChanged", &AccountProvider::locationsChanged);
    }

    // The names come in the order of the watch() calls, not in the order the signals fired, and a
    // signal that fired several times is listed once. A test expecting two names must therefore
    // write them in the constructor's order.
    QStringList fired() const
    {
        QStringList names;
        for (const auto &[name, spy] : _spies) {
            if (!spy->isEmpty())
                names.append(name);
        }
        return names;
    }

private:
    // The signal is a member pointer, so a wrong one fails to compile. The name is a separate
    // label that nothing ties to the signal; keep the two in step.
    template <typename Signal>
    void watch(AccountProvider *provider, const char *name, Signal signal)
    {
        _spies.emplace_back(QString::fromLatin1(name),
                            std::make_unique<QSignalSpy>(provider, signal));
    }

    // The spies sit behind pointers because a QSignalSpy cannot be moved, which a growing vector
    // would require.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> _spies;
};

} // namespace

// Qt runs init() and cleanup() around each test function and around each data row, so what one row
// leaves in a store does not reach the next.
class AccountProviderTest : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the bridge takes the engine, the device ids take the secure store, and
    // makeProvider() dereferences all of them, so the provider is built last. It is not loaded
    // here, which lets a test plant stored values or replace the provider first.
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // A standing route instead of a scripted reply, since loading asks for the catalog by
        // itself. The counter shows how many requests really went out, which the joining of
        // concurrent loads is judged by.
        _server->route("GET", "/v1/locations", [this](const RecordedRequest &) {
            ++_catalogRequests;
            return ScriptedResponse::json(200, catalogBody);
        });
        _catalogRequests = 0;
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _engine = std::make_unique<FakeEngine>();
        // The engine counts as connected unless a test says otherwise. Tests in which a rejected
        // session has to end depend on this, because a reconnecting engine would keep the session.
        _engine->answer("getConnectionState", "connected");
        _bridge = std::make_unique<KorvexBridge>(*_engine);
        // The hardware id is a fixed text, so that the login body can be checked for device_id
        // "hw-1".
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _provider = makeProvider(_server->baseUrl().toString());
    }

    // The provider goes first, while the server and the stores it works with still exist; the next
    // init() replaces them. Only then is the list of unannounced requests read, and its entries
    // become the failure text.
    void cleanup()
    {
        _provider.reset();
        QVERIFY2(_server->unexpected().isEmpty(), qPrintable(_server->unexpected().join("; ")));
    }

    // ---- Loading ----

    void aFirstStartLoadsSignedOutWithTheBuildDefault()
    {
        QSignalSpy changed(_provider.get(), &AccountProvider::loadedChanged);
        awaitTask(_provider->load());
        QVERIFY(_provider->loaded());
        QVERIFY(!_provider->signedIn());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(_prefs->text(AccountProvider::kServerUrlKey), _server->baseUrl().toString());
        // load() does not wait for the catalog, so the request may still be on its way when the
        // task has finished.
        QVERIFY(_server->waitForRequests(1));
        QCOMPARE(_server->requests().first().path(), QByteArray("/v1/locations"));
    }

    void aStoredServerUrlGivesWayToTheBuildDefault()
    {
        _prefs->setText(AccountProvider::kServerUrlKey, "https://old.example/api");
        awaitTask(_provider->load());
        QCOMPARE(_provider->serverUrlText(), _server->baseUrl().toString());
        QCOMPARE(_prefs->text(AccountProvider::kServerUrlKey), _server->baseUrl().toString());
    }

    void damagedCachesAreIgnored()
    {
        // Three kinds of damage: JSON cut off in the middle, text that is no JSON, and valid JSON
        // of the wrong type, an array where an object belongs.
        _prefs->setText(AccountProvider::kMeCacheKey, "{\"email\":");
        _prefs->setText(AccountProvider::kConfigCacheKey, "not json");
        // This tag is well formed by itself but must go along with the unreadable config. If it
        // were kept, the server could answer 304 to the next fetch and the provider would have no
        // config to fall back on.
        _prefs->setText(AccountProvider::kConfigEtagKey, "\"e1\"");
        _prefs->setText(AccountProvider::kLocationSelectionKey, "[1]");
        awaitTask(_provider->load());
        QVERIFY(!_provider->me());
        QVERIFY(!_provider->config());
        QVERIFY(!_provider->configEtag());
        QVERIFY(_provider->locationSelection().isEmpty());
    }

    // ---- Signing in ----

    void aSignInStoresTheSessionAndFetchesProfileAndConfig()
    {
        loadSignedOut();
        _server->expect("POST", "/v1/auth/login", ScriptedResponse::json(200, sessionBody));
        _server->expect("GET", "/v1/me", ScriptedResponse::json(200, profileBody));
        _server->expect("GET", "/v1/me/config",
                        withEtag(ScriptedResponse::json(200, configBody), "\"c1\""));
        QVERIFY(awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        QVERIFY(_server->scriptDone());
        QVERIFY(_provider->signedIn());
        QVERIFY(!_provider->busy());
        QCOMPARE(_provider->me()->plan, QString("pro"));
        QCOMPARE(_provider->configEtag(), std::optional<QString>("\"c1\""));
        QVERIFY(_provider->configAttempted());
        // The login body carries the device identity after its own keys.
        const auto login = Json::parse(_server->requests().at(1).body.toStdString());
        // The login is at index 1 because index 0 is the catalog request that loadSignedOut()
        // waited for.
        QCOMPARE(_server->requests().at(1).path(), QByteArray("/v1/auth/login"));
        QCOMPARE(QString::fromStdString(login["device_id"].get<std::string>()), QString("hw-1"));
        // The policy overlay reached the engine.
        const auto overlay = _engine->lastCall("setUserPolicyOverlay");
        QVERIFY(overlay);
        QCOMPARE(overlay->args, (QStringList{"true", R"([{"d":"x"}])"}));
        // The cached config is protected; the tag is plain.
        const QString cached = *_prefs->text(AccountProvider::kConfigCacheKey);
        // The config carries the tunnel's psk, so both the protection mark and the absence of the
        // secret are checked; the mark alone would not show that the text had been changed.
        QVERIFY(DataProtection::isProtected(cached));
        QVERIFY(!cached.contains("psk-secret-1"));
        QCOMPARE(_prefs->text(AccountProvider::kConfigEtagKey), QString("\"c1\""));
        QVERIFY(!_prefs->text(SessionCopies::kAccessKey)->contains("acc-token-1"));
        // The secure store gets the refresh token as it is, whereas the preferences must not show
        // the access token in readable form.
        QCOMPARE(_secure->values().value(SessionCopies::kRefreshKey), QString("ref-token-1"));
    }

    // The host's data protection keeps its key in the keychain, so one
    // keychain call that fails (a dismissed unlock prompt) touches every
    // copy. The sign-in must survive a restart all the same.
    void aKeychainFailingOnceLosesNoSession()
    {
        // This protection works on the same secure store as the session copies, so a single
        // failing read can hit the key as well as a token.
        AesGcmDataProtection keyed(*_secure);
        _provider = makeProvider(_server->baseUrl().toString(), keyed);
        loadSignedOut();
        // The device id is fetched beforehand, so that the one failing read set up next is not
        // used up by it and falls into the storing of the session.
        awaitTask(_deviceIds->get());
        _secure->readFailure().once();
        _server->expect("POST", "/v1/auth/login", ScriptedResponse::json(200, sessionBody));
        _server->expect("GET", "/v1/me", ScriptedResponse::json(200, profileBody));
        _server->expect("GET", "/v1/me/config", ScriptedResponse::json(200, configBody));
        QVERIFY(awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        QVERIFY(_server->scriptDone());
        // The copy in the preferences can be written after login() has returned, so the test polls
        // for it instead of checking once.
        QTRY_VERIFY(_prefs->contains(SessionCopies::kRefreshKey));
        // Whichever key the fallback copy is under, its text must not show the refresh token. The
        // failing key name is the message.
        for (const QString &key : _prefs->keys())
            QVERIFY2(!_prefs->text(key).value_or(QString()).contains("ref-token-1"), qPrintable(key));

        // Stands for a restart: the old provider and its key in memory are left behind, and a new
        // protection object has to get the key from the keychain again to read the stored copies.
        _provider.reset();
        AesGcmDataProtection restarted(*_secure);
        _provider = makeProvider(_server->baseUrl().toString(), restarted);
        // A 500 makes the profile pull fail without ending the session. A 401 here could sign out
        // and hide whether the stored session was found.
        _server->route("GET", "/v1/me",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        awaitTask(_provider->load());
        QVERIFY(_provider->signedIn());
        QCOMPARE(_provider->session()->refreshToken, QString("ref-token-1"));
        awaitTask(_provider->ensureLocations());
        // The provider was given the local object restarted, which is destroyed when this function
        // returns, before cleanup() runs. Dropping the provider here keeps it from outliving its
        // protection.
        _provider.reset();
    }

    // The first three rows have an empty JSON object as body, so the status alone must lead to the
    // code. The last two have status 200 and differ in the body: text that cannot be parsed gives
    // server_error, while readable JSON without access_token gives unexpected_error.
    void aFailedSignInEndsInACode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong password") << 401 << QByteArray("{}") << "invalid_credentials";
        QTest::newRow("device limit") << 403 << QByteArray("{}") << "device_limit_reached";
        QTest::newRow("server error") << 500 << QByteArray("{}") << "server_error";
        QTest::newRow("malformed JSON") << 200 << QByteArray("{\"access_token\":") << "server_error";
        QTest::newRow("required string missing")
            << 200 << QByteArray(R"({"refresh_token":"r"})") << "unexpected_error";
    }

    void aFailedSignInEndsInACode()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        loadSignedOut();
        _server->expect("POST", "/v1/auth/login", ScriptedResponse::json(status, body));
        QSignalSpy changed(_provider.get(), &AccountProvider::signInChanged);
        QVERIFY(!awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        QCOMPARE(_provider->loginErrorText(), code);
        QVERIFY(!_provider->busy());
        QVERIFY(!_provider->signedIn());
        // One attempt gives exactly two notices, and busy() is already false again when the second
        // has been counted.
        QCOMPARE(changed.size(), 2);
    }

    void anUnreachableOrSilentServerIsANetworkError_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("refused") << false;
        QTest::newRow("no answer in time") << true;
    }

    void anUnreachableOrSilentServerIsANetworkError()
    {
        QFETCH(bool, stall);
        // The discard port: nothing listens there.
        _provider = makeProvider(stall ? _server->baseUrl().toString() : "http://127.0.0.1:9");
        awaitTask(_provider->load());
        // Only in the stalled case is there a server that answers the catalog request. Waiting for
        // it leaves the login as the only request that hangs. With the refused address the
        // scripted server sees no request at all, so nothing is scripted for it.
        if (stall) {
            awaitTask(_provider->ensureLocations());
            ScriptedResponse silent;
            // The server takes the request but does not answer, so the login can only end through
            // the provider's own time limit.
            silent.stall = true;
            _server->expect("POST", "/v1/auth/login", silent);
        }
        QSignalSpy changed(_provider.get(), &AccountProvider::signInChanged);
        // The tap is set up after loading, right before the login whose lines it is meant to
        // catch. The failure has to be logged, but without the password.
        const Log::Tap log;
        QVERIFY(!awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        QCOMPARE(_provider->loginErrorText(), QString("network_error"));
        QCOMPARE(changed.size(), 2);
        QVERIFY(log.contains("[account] login failed: "));
        QVERIFY(!log.contains("pw-secret-1"));
    }

    void withoutAServerUrlSignInIsRefused()
    {
        // No address is given and none is stored, so both ways of signing in must be refused
        // before a request is made; cleanup() would report one.
        _provider = makeProvider(QString());
        awaitTask(_provider->load());
        QVERIFY(!awaitTask(_provider->login("a@b.c", "pw", "en")));
        QCOMPARE(_provider->loginErrorText(), QString("server_url_missing"));
        QVERIFY(!awaitTask(_provider->passphraseSignup("en")));
        _provider->clearLoginError();
        QVERIFY(!_provider->loginError());
    }

    // A session from a QR sign-in is taken over like a signed-in one, and
    // the sign-in state of the screens is left as it was.
    void anAdoptedSessionIsStoredAndFetchesProfileAndConfig()
    {
        loadSignedOut();
        _server->expect("POST", "/v1/auth/login", ScriptedResponse::json(401, "{}"));
        // A failed login first, so that there is an error the adoption could wrongly clear. It is
        // looked for again at the end.
        QVERIFY(!awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        _server->expect("GET", "/v1/me", ScriptedResponse::json(200, profileBody));
        _server->expect("GET", "/v1/me/config", ScriptedResponse::json(200, configBody));
        QSignalSpy changed(_provider.get(), &AccountProvider::signedInChanged);
        // The session expires an hour from now, so its access token can be used directly. No
        // refresh is scripted, and an attempt at one would fail the test.
        QVERIFY(awaitTask(_provider->adoptSession(
            Session{"qr-access-1", "qr-refresh-1", QDateTime::currentDateTime().addSecs(3600)})));
        QVERIFY(_server->scriptDone());
        QVERIFY(_provider->signedIn());
        QCOMPARE(_provider->me()->plan, QString("pro"));
        QVERIFY(_provider->config());
        // The last request is the config fetch, and it must already carry the adopted token.
        QCOMPARE(_server->requests().last().header("Authorization"), QByteArray("Bearer qr-access-1"));
        QCOMPARE(_secure->values().value(SessionCopies::kRefreshKey), QString("qr-refresh-1"));
        QCOMPARE(_provider->loginErrorText(), QString("invalid_credentials"));
        QVERIFY(!_provider->busy());
        QVERIFY(changed.size() >= 1);
    }

    // ---- Server address ----

    void applyingTheBuildDefault_data()
    {
        QTest::addColumn<bool>("sameServer");
        QTest::newRow("same server keeps the session") << true;
        QTest::newRow("another server signs out") << false;
    }

    // Only a build without a default keeps a stored address; applying the
    // default then moves to it (here: to none) and signs out.
    void applyingTheBuildDefault()
    {
        QFETCH(bool, sameServer);
        if (!sameServer) {
            _provider = makeProvider(QString());
            // Written before loading, because load() is what picks up a stored address. Without it
            // this provider would have no server to be signed in to.
            _prefs->setText(AccountProvider::kServerUrlKey, _server->baseUrl().toString());
        }
        loadSignedIn();
        // Planted after loading, only to see whether it is wiped: it must survive for the same
        // server and be gone after the sign-out.
        _prefs->setText(AccountProvider::kConfigCacheKey, QString::fromUtf8(configBody));
        QSignalSpy changed(_provider.get(), &AccountProvider::serverChanged);
        awaitTask(_provider->setServerUrl());
        QCOMPARE(_provider->signedIn(), sameServer);
        QCOMPARE(changed.size(), sameServer ? 0 : 1);
        // The service exists only while there is a server address, so moving to none has to remove
        // it too.
        QCOMPARE(bool(_provider->service()), sameServer);
        QCOMPARE(_prefs->contains(SessionCopies::kAccessKey), sameServer);
        QCOMPARE(_prefs->contains(AccountProvider::kConfigCacheKey), sameServer);
        QCOMPARE(_secure->values().contains(SessionCopies::kRefreshKey), sameServer);
        QCOMPARE(*_prefs->text(AccountProvider::kServerUrlKey),
                 sameServer ? _server->baseUrl().toString() : QString());
        // Applied once; asking again changes nothing.
        awaitTask(_provider->setServerUrl());
        QCOMPARE(changed.size(), sameServer ? 0 : 1);
    }

    // ---- Config ----

    void aNotModifiedConfigKeepsTheCacheAndMarksTheAttempt()
    {
        // The cache is planted as plain text, and loading accepts that although the provider
        // itself writes it protected.
        _prefs->setText(AccountProvider::kConfigCacheKey, QString::fromUtf8(configBody));
        _prefs->setText(AccountProvider::kConfigEtagKey, "\"c1\"");
        loadSignedIn();
        _server->expect("GET", "/v1/me/config", ScriptedResponse::json(304, ""));
        QSignalSpy changed(_provider.get(), &AccountProvider::configChanged);
        awaitTask(_provider->refreshConfig());
        QCOMPARE(_server->requests().last().header("If-None-Match"), QByteArray("\"c1\""));
        QVERIFY(_provider->configAttempted());
        // The config is the same as before, but configAttempted() has changed, and that belongs to
        // the same group. Observers waiting for a first attempt would otherwise not hear of a 304.
        QCOMPARE(changed.size(), 1);
        QVERIFY(_provider->config());
        QCOMPARE(_provider->configEtag(), std::optional<QString>("\"c1\""));
    }

    void aNewLocationSelectionMakesTheNextFetchUnconditional()
    {
        _prefs->setText(AccountProvider::kConfigCacheKey, QString::fromUtf8(configBody));
        _prefs->setText(AccountProvider::kConfigEtagKey, "\"c1\"");
        loadSignedIn();
        _server->expect("GET", "/v1/me/config", ScriptedResponse::json(200, configBody));
        LocationSelection selection;
        selection.country = "de";
        selection.city = "New York";
        // The call returns at once and the fetch runs in the background, so the test waits until
        // one more request than before has been recorded.
        _provider->setLocationSelection(selection);
        QVERIFY(_server->waitForRequests(_server->requests().size() + 1));
        const RecordedRequest fetch = _server->requests().last();
        // target includes the query, unlike path(). The space in the city is sent as a plus sign:
        // "New York" becomes New+York.
        QCOMPARE(fetch.target, QByteArray("/v1/me/config?country=de&city=New+York"));
        // The old tag belongs to the config of the old location. Sending it could bring a 304, and
        // the provider would go on using servers of the wrong place.
        QVERIFY(fetch.header("If-None-Match").isEmpty());
        QCOMPARE(_prefs->text(AccountProvider::kLocationSelectionKey),
                 QString(R"({"country":"de","city":"New York"})"));
        QVERIFY(!_prefs->text(AccountProvider::kConfigEtagKey));

        _server->route("GET", "/v1/me/config",
                       [](const RecordedRequest &) { return ScriptedResponse::json(200, configBody); });
        // An empty selection removes the stored key instead of writing an empty object, and it too
        // starts a fetch. That is why a route was set up just before: the scripted reply is used
        // up.
        _provider->setLocationSelection(LocationSelection{});
        QVERIFY(!_prefs->contains(AccountProvider::kLocationSelectionKey));
        QVERIFY(_server->waitForRequests(_server->requests().size() + 1));
    }

    // ---- Rejections ----

    void aRejectionWhileTheEngineReconnectsKeepsTheSession_data()
    {
        QTest::addColumn<QString>("engineState");
        QTest::addColumn<bool>("kept");
        QTest::newRow("reconnecting") << "reconnecting" << true;
        QTest::newRow("connected") << "connected" << false;
    }

    void aRejectionWhileTheEngineReconnectsKeepsTheSession()
    {
        QFETCH(QString, engineState);
        QFETCH(bool, kept);
        loadSignedIn();
        // Set after loading, so both rows start from the same signed-in state and differ only in
        // what the engine says at the moment of the rejection.
        _engine->answer("getConnectionState", engineState);
        // The rejected fetch makes the provider try a refresh, and that is rejected as well. Only
        // the engine's state then decides whether the session is kept.
        _server->expect("GET", "/v1/me/config", ScriptedResponse::json(401, "{}"));
        _server->expect("POST", "/v1/auth/refresh", ScriptedResponse::json(401, "{}"));
        awaitTask(_provider->refreshConfig());
        QCOMPARE(_provider->signedIn(), kept);
        QCOMPARE(_prefs->contains(SessionCopies::kAccessKey), kept);
        // The access token has a copy in both stores, and both must share the same fate; a
        // leftover copy could bring the session back at the next start.
        QCOMPARE(_secure->values().contains(SessionCopies::kAccessKey), kept);
    }

    // ---- Signing out ----

    void signingOutClearsLocallyBeforeTellingTheServer()
    {
        loadSignedIn();
        _prefs->setText(AccountProvider::kMeCacheKey, "{}");
        bool clearedFirst = false;
        ScriptedResponse silent;
        silent.stall = true;
        // The handler runs when the request arrives, so it sees the state of that moment. A check
        // after logout() could not tell which came first.
        _server->expect("POST", "/v1/auth/logout", [&](const RecordedRequest &request) {
            // The one key left is the server address, as the last check of this test confirms.
            clearedFirst = _prefs->keys().filter("korvex.account.").size() == 1
                && !_provider->signedIn();
            const auto body = Json::parse(request.body.toStdString());
            // The local copies are gone by now, so the token in the body must have been taken
            // before the clearing.
            if (body["refresh_token"] != "ref-token-1")
                clearedFirst = false;
            return silent;
        });
        QSignalSpy changed(_provider.get(), &AccountProvider::signedInChanged);
        awaitTask(_provider->logout());
        QVERIFY(!_provider->signedIn());
        QCOMPARE(changed.size(), 1);
        // The count is read after logout() has returned, so this also shows that logout() does not
        // wait for the server: the request is still to come.
        QVERIFY(_server->waitForRequests(_server->requests().size() + 1));
        QVERIFY(clearedFirst);
        QVERIFY(_secure->values().isEmpty());
        QCOMPARE(_prefs->keys(), QStringList{AccountProvider::kServerUrlKey});
    }

    // ---- Locations ----

    void concurrentCatalogLoadsShareOneRequest()
    {
        // Loading starts the first load; both callers join it.
        awaitTask(_provider->load());
        // A QCoro task starts running when it is called, not when it is awaited, so both calls are
        // under way before the first await.
        QCoro::Task<QList<LocationCountry>> first = _provider->ensureLocations();
        // The argument true asks for a new load even if there is a cached catalog, but it still
        // joins a load that is already running. So the count stays at one.
        QCoro::Task<QList<LocationCountry>> second = _provider->ensureLocations(true);
        const auto a = awaitTask(std::move(first));
        const auto b = awaitTask(std::move(second));
        QCOMPARE(_catalogRequests, 1);
        QCOMPARE(a, b);
        QCOMPARE(a.size(), 1);
        // Cached from now on.
        awaitTask(_provider->ensureLocations());
        QCOMPARE(_catalogRequests, 1);
        const auto path = _provider->lookupLocationPathByHost("10.0.0.2:443");
        QVERIFY(path);
        QCOMPARE(path->server.id, QString("de-2"));
        QCOMPARE(path->city.name, QString("Berlin"));
        // The host is compared as a whole, port included, so the bare address finds nothing.
        QVERIFY(!_provider->lookupLocationPathByHost("10.0.0.2"));
    }

    void theWebOrigin_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("origin");
        QTest::newRow("api suffix") << "https://korvex.example/api" << "https://korvex.example";
        // The suffix is matched by case: /api is cut off, /API stays part of the result.
        QTest::newRow("upper-case suffix") << "https://korvex.example/API"
                                           << "https://korvex.example/API";
        QTest::newRow("no suffix") << "https://korvex.example" << "https://korvex.example";
    }

    void theWebOrigin()
    {
        QFETCH(QString, base);
        QFETCH(QString, origin);
        QCOMPARE(makeProvider(base)->webOrigin(), origin);
    }

    // ---- Notices ----

    // A view re-reads only the group it shows: a config refresh, a new
    // catalog or a failed sign-in leave the session, profile and selection
    // observers alone.
    void eachChangeNotifiesOnlyItsGroup()
    {
        loadSignedIn();
        _server->route("GET", "/v1/me/config", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, configBody);
        });
        {
            const Notices notices(_provider.get());
            awaitTask(_provider->refreshConfig());
            QCOMPARE(notices.fired(), QStringList{"configChanged"});
        }
        {
            const Notices notices(_provider.get());
            // loadSignedIn() has already filled the catalog, so true is needed to make a second
            // request and with it a notice.
            awaitTask(_provider->ensureLocations(true));
            QCOMPARE(notices.fired(), QStringList{"locationsChanged"});
        }
        {
            const Notices notices(_provider.get());
            LocationSelection selection;
            selection.country = "de";
            _provider->setLocationSelection(selection);
            // Checked right after the call, without waiting. The fetch that the new selection
            // starts has not been answered yet, so its configChanged is not among the names.
            QCOMPARE(notices.fired(), QStringList{"locationSelectionChanged"});
        }
        {
            const Notices notices(_provider.get());
            // There is no error to clear, and a call that changes nothing must not give a notice.
            _provider->clearLoginError();
            QCOMPARE(notices.fired(), QStringList());
        }
    }

    void aFailedSignInNotifiesTheSignInOnly()
    {
        loadSignedOut();
        _server->expect("POST", "/v1/auth/login",
                        ScriptedResponse::json(401, R"({"error":"invalid_credentials"})"));
        const Notices notices(_provider.get());
        QVERIFY(!awaitTask(_provider->login("ann@example.org", "pw-secret-1", "en")));
        QCOMPARE(notices.fired(), QStringList{"signInChanged"});
    }

    // A profile pull the server turns down ends the session, and the screens
    // hear of it.
    void aRejectedProfilePullSignsOutVisibly()
    {
        // loadSignedIn() does not fit here, because it answers the profile pull with 500. The
        // session is stored by hand instead, in the same stores and directory that the provider
        // reads.
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(
            Session{"acc-token-1", "ref-token-1", QDateTime::currentDateTime().addSecs(3600)}));
        _server->route("GET", "/v1/me", [](const RecordedRequest &) {
            return ScriptedResponse::json(401, R"({"error":"invalid_token"})");
        });
        _server->route("POST", "/v1/auth/refresh", [](const RecordedRequest &) {
            return ScriptedResponse::json(401, R"({"error":"invalid_refresh_token"})");
        });
        QSignalSpy signedInChanged(_provider.get(), &AccountProvider::signedInChanged);
        awaitTask(_provider->load());
        // load() finishes before the profile pull is turned down, so the stored session is seen
        // first. The end of it comes later and is polled for.
        QVERIFY(_provider->signedIn());
        QTRY_VERIFY(!_provider->signedIn());
        // At least one notice for the session found by loading and one for its end.
        QVERIFY(signedInChanged.size() >= 2);
        // The stored copies can go a little later than the state in memory, so this is polled
        // separately.
        QTRY_VERIFY(!_prefs->contains(SessionCopies::kAccessKey));
    }

    // ---- Account data ----

    void withoutASessionTheAccountDataFallsBack()
    {
        awaitTask(_provider->load());
        QVERIFY(awaitTask(_provider->listDevices()).isEmpty());
        QVERIFY(!awaitTask(_provider->deleteDevice("d1")));
        QVERIFY(awaitTask(_provider->listSessions()).isEmpty());
        const UsageReport usage = awaitTask(_provider->getUsage("30d"));
        QCOMPARE(usage.period, QString("30d"));
        // Without a session the report repeats the period asked for and has -1 as the remaining
        // quota, which a caller can tell apart from a quota used up to 0.
        QCOMPARE(usage.quotaRemaining, qint64(-1));
        QVERIFY(!awaitTask(_provider->getSubscription()));
        QVERIFY(!awaitTask(_provider->fetchPolicyPref()));
        // Written out instead of using the macro because message and status are checked too. The
        // 401 is set by the provider itself; no request goes out.
        try {
            awaitTask(_provider->redeemPromo("CODE"));
            QFAIL("no exception");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), QString("not_authenticated"));
            QCOMPARE(error.statusCode(), 401);
        }
        QVERIFY_THROWS_EXCEPTION(AuthException, awaitTask(_provider->detachEmail()));
        _provider = makeProvider(QString());
        QVERIFY_THROWS_EXCEPTION(StateError, awaitTask(_provider->savePolicyOverlay(Json::array())));
    }

    void failuresFollowEachOperationsRule()
    {
        loadSignedIn();
        _server->route("GET", "/v1/me/sessions",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        _server->route("GET", "/v1/me/devices",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        // The same 500 gives an empty list here but an exception for the devices. A caller
        // therefore cannot tell failed sessions from none, while a device list that comes back was
        // really read.
        QVERIFY(awaitTask(_provider->listSessions()).isEmpty());
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(_provider->listDevices()));
    }

    void savingTheOverlayKeepsTheOtherPolicyValues()
    {
        loadSignedIn();
        // The overlay is saved by reading the whole policy, setting one key and writing it all
        // back. Leaving out the read would lose override_profile and disabled.
        _server->expect("GET", "/v1/me/policy",
                        ScriptedResponse::json(200, R"({"override_profile":"strict","disabled":true})"));
        _server->expect("PUT", "/v1/me/policy", ScriptedResponse::json(200, "{}"));
        awaitTask(_provider->savePolicyOverlay(Json::parse(R"([{"domain":"a.example"}])")));
        // Compared byte by byte, so the order of keys counts: the values read come first in their
        // own order, and overlay is added at the end.
        QCOMPARE(_server->requests().last().body,
                 QByteArray(R"({"override_profile":"strict","disabled":true,"overlay":[{"domain":"a.example"}]})"));
        // The engine is told in the same step. Its "true" comes from disabled in the policy just
        // read, not from the caller.
        QCOMPARE(_engine->lastCall("setUserPolicyOverlay")->args,
                 (QStringList{"true", R"([{"domain":"a.example"}])"}));
    }

private:
    std::unique_ptr<AccountProvider> makeProvider(const QString &url)
    {
        return makeProvider(url, _protection);
    }

    // For tests with a protection of their own. It must live longer than the provider made here,
    // so a local one requires dropping the provider before the function ends.
    std::unique_ptr<AccountProvider> makeProvider(const QString &url, DataProtection &protection)
    {
        // The values go in by position. The two times after the directory have the same type, so
        // swapping them would compile and silently change the limits. The short times for the
        // session copies keep tests that poll for a late copy quick.
        return std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux", url,
            _dir->path(), std::chrono::milliseconds(4000), std::chrono::milliseconds(300),
            SessionCopies::Timing{std::chrono::milliseconds(10), std::chrono::milliseconds(10)}});
    }

    // Loaded with nothing stored; the catalog request that loading starts
    // has arrived, so that scripts only meet the requests of the test.
    void loadSignedOut()
    {
        awaitTask(_provider->load());
        // Joins the catalog load that loading started, so that its
        // notification is over before the test counts any.
        awaitTask(_provider->ensureLocations());
    }

    // Loaded with a stored session; the profile pull that loading starts
    // fails quietly.
    void loadSignedIn()
    {
        // The session is written through its own SessionCopies on the provider's stores, so no
        // login request is needed. It is valid for another hour, so nothing asks for a refresh.
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(
            Session{"acc-token-1", "ref-token-1", QDateTime::currentDateTime().addSecs(3600)}));
        // With 500 the session stays; a 401 would start the refresh and might end it. A test that
        // needs a profile must set its own answer.
        _server->route("GET", "/v1/me",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        awaitTask(_provider->load());
        QVERIFY(_provider->signedIn());
        awaitTask(_provider->ensureLocations());
        // Two requests: the catalog and the profile pull. Once both are recorded,
        // requests().last() and size() + 1 refer to what the test itself causes.
        QVERIFY(_server->waitForRequests(2));
    }

    // The one helper that init() does not renew. Members are destroyed from the bottom up, so the
    // provider, declared after everything it works with, goes before all of it.
    MemoryDataProtection _protection;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FakeEngine> _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _provider;
    int _catalogRequests = 0;
};

// Gives the tests a QCoreApplication, whose event loop the network replies and timers need, but no
// display.
QTEST_GUILESS_MAIN(AccountProviderTest)
#include "test_account_provider.moc"
