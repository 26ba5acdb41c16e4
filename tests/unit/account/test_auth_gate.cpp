/*
 * Drives the QML gate with real account, tunnel, lock, locale, theme and update models, while a
 * scripted HTTP server, a fake engine and in-memory stores stand in for the outside world. Before
 * each test a fresh set of models is wired up and registered with a new QML engine; the test then
 * builds the gate, loads the account and looks up pages by object name. Building before loading
 * matters, because the gate shows progress until the load ends. A signed-in case writes its
 * session to the shared stores first, or signs in through the screens themselves. Page changes
 * that finish with a deferred delete need posted events flushed before absence is checked.
 */
#include "korvex_qml_modules.h"
#include "account/account_config_binder.h"
#include "account/account_provider.h"
#include "account/qr_login_flow.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "app/model_registry.h"
#include "engine/korvex_bridge.h"
#include "lock/lock_provider.h"
#include "platform/unavailable_user_presence.h"
#include "shell/locale_provider.h"
#include "shell/theme_provider.h"
#include "support/await_task.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "tunnel/tunnel_provider.h"
#include "update/update_provider.h"
#include "util/clock.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

// Depth-first search over visual children, with the root itself tested first, so the first match
// in paint-tree order wins. It walks childItems(), not QObject children, so non-visual objects
// such as the config binder have to be looked up with findChild instead. The root must not be
// null.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// What the gate's branch loader shows right now.
QQuickItem *shownBranch(QQuickItem *gate)
{
    // Yields null both when the loader is absent and when it has no item loaded, so callers that
    // expect a branch check the pointer or compare its name.
    QQuickItem *loader = findItem(gate, "authGateBranch");
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

// The signed-in test traces these values through the models: host becomes the server of the first
// tunnel config and the server_addr of the error report, and hostname comes back as its sni.
const QByteArray configBody =
    R"({"tunnel":{"user_id":"user-1","psk":"psk-1"},"issued_at":"i1","expires_at":"e1",)"
    R"("nodes":[{"host":"10.0.0.1:443","hostname":"edge.example"}]})";

} // namespace

// The root gate over a real account model: which branch shows when.
class AuthGateTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. The stores, bridge and device id service come
    // first because the account and tunnel models are built on them, and the models must be
    // registered before buildGate() creates QML that reads them.
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _server->route("GET", "/v1/locations", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"countries":[]})");
        });
        _server->route("GET", "/v1/me", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"account_id":"a","email":"ann@example.org"})");
        });
        _server->route("GET", "/v1/me/config", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, configBody);
        });
        _server->route("POST", "/v1/support/client-errors", [](const RecordedRequest &) {
            return ScriptedResponse::json(204, "");
        });
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        // The account and the tunnel share this one bridge over _engine, so answers scripted on
        // the fake engine decide how a tunnel start ends.
        _bridge = std::make_unique<KorvexBridge>(_engine);
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
            _server->baseUrl().toString(), _dir->path()});
        _tunnel = std::make_unique<TunnelProvider>(*_bridge, *_prefs, _protection);
        awaitTask(_tunnel->loadConfig().task());
        _engineQml = std::make_unique<QQmlEngine>();
        // Lets the engine resolve "import Korvex.App" from the compiled-in resources when
        // buildGate() compiles its snippet.
        _engineQml->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto *registry = new ModelRegistry(_engineQml.get());
        registry->provide(_account.get());
        registry->provide(_tunnel.get());
        // What the pages of every branch read: the language and the theme.
        _locales = std::make_unique<LocaleProvider>(*_prefs, QStringList{"en-US"});
        _theme = std::make_unique<ThemeProvider>(
            *_prefs, ThemeProvider::Host{nullptr, nullptr, [] { return true; }});
        registry->provide(_locales.get());
        registry->provide(_theme.get());
        // No PIN: the signed-in branch goes straight to the main screen.
        _lock = std::make_unique<LockProvider>(
            LockProvider::Environment{*_prefs, *_secure, _presence, Clock::system()});
        awaitTask(_lock->load().task());
        registry->provide(_lock.get());
        // The connect page's update banner; no server, so it never asks.
        _updates = std::make_unique<UpdateProvider>(UpdateProvider::Environment{
            *_prefs, Clock::system(), "1.0.0", "linux", "korvex-linux/test", {}});
        registry->provide(_updates.get());
    }

    // Tears down from the users to the used: the gate's items go before their QML engine, and both
    // go before the models they are bound to. The stores, bridge and server stay until the next
    // init() replaces them, by which time no model refers to them. Resetting an empty pointer does
    // nothing, so this also works after an init() that stopped early.
    void cleanup()
    {
        _gate.reset();
        _engineQml.reset();
        _account.reset();
        _tunnel.reset();
        _theme.reset();
        _locales.reset();
        _lock.reset();
        _updates.reset();
    }

    void untilTheAccountHasLoadedOnlyProgressShows()
    {
        // The account's load() is deliberately not called, which keeps the gate in its initial
        // state.
        buildGate();
        QVERIFY(findItem(_gate.get(), "progressPage"));
        QVERIFY(!findItem(_gate.get(), "signedInBranch"));
        // Checks that the page is the loader's own item, not merely present somewhere in the tree.
        QCOMPARE(shownBranch(_gate.get())->objectName(), QString("progressPage"));
    }

    // Whatever page the signed-out branch shows, it is neither the progress
    // page nor anything of the signed-in branch.
    void signedOutShowsTheSignedOutBranch()
    {
        buildGate();
        awaitTask(_account->load());
        QQuickItem *shown = shownBranch(_gate.get());
        QVERIFY(shown);
        QVERIFY(!findItem(_gate.get(), "progressPage"));
        QVERIFY(!findItem(_gate.get(), "signedInBranch"));
        QVERIFY(!_gate->findChild<AccountConfigBinder *>());
    }

    // Signed in: the binder hands the account's servers to the tunnel model
    // and a failed start reaches the account server; signing out takes the
    // branch and its binder away.
    void theSignedInBranchBindsTheAccountToTheTunnel()
    {
        // Has to come before load(), which picks up the stored session and so leads to the
        // signed-in branch.
        storeSession();
        buildGate();
        awaitTask(_account->load());
        QVERIFY(findItem(_gate.get(), "signedInBranch"));
        QVERIFY(!findItem(_gate.get(), "progressPage"));
        QVERIFY(_gate->findChild<AccountConfigBinder *>());
        QSignalSpy tunnelChanged(_tunnel.get(), &TunnelProvider::configsChanged);
        // The condition is tested before each wait, so keys that arrived before the spy existed
        // are not missed, and a change signal that brings no managed keys just leads to another
        // wait. A wait that times out fails the test.
        while (_tunnel->managedKeys().isEmpty())
            QVERIFY(tunnelChanged.wait());
        QCOMPARE(_tunnel->configs().first().server, QString("10.0.0.1:443"));

        // Both start calls get the same failure text, so the outcome is the same whichever one
        // connect() uses.
        _engine.answer("startDesktopVPN", "handshake failed");
        _engine.answer("startTunnel", "handshake failed");
        awaitTask(_tunnel->connect().task());
        QCOMPARE(_tunnel->stateName(), QString("error"));
        const RecordedRequest report = awaitRequest("/v1/support/client-errors");
        const auto body = nlohmann::ordered_json::parse(report.body.toStdString());
        QVERIFY(body["message"] == "handshake failed");
        QVERIFY(body["server_addr"] == "10.0.0.1:443");
        QVERIFY(body["sni"] == "edge.example");
        // "acc" is the access token written by storeSession(), which shows that the report is sent
        // under the stored session.
        QCOMPARE(report.header("Authorization"), QByteArray("Bearer acc"));

        _server->route("POST", "/v1/auth/logout", [](const RecordedRequest &) {
            return ScriptedResponse::json(204, "");
        });
        awaitTask(_account->logout());
        // The loader lets go of the old branch with a deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!findItem(_gate.get(), "signedInBranch"));
        QVERIFY(shownBranch(_gate.get()));
        QVERIFY(!_gate->findChild<AccountConfigBinder *>());
    }

    // A new anonymous account is signed in before its passphrase is shown:
    // the disclosure stays over the signed-in branch until it is confirmed.
    void passphraseDisclosureOutlastsTheLoginScreen()
    {
        // The one response carries both the session tokens and the passphrase, so the account is
        // signed in while the passphrase still waits to be confirmed.
        _server->route("POST", "/v1/auth/passphrase/signup", [](const RecordedRequest &) {
            return ScriptedResponse::json(
                200, R"({"access_token":"acc","refresh_token":"ref","expires_in":3600,)"
                     R"("account_number":"K7M3-X9YA","passphrase":"fox-lamp-river-stone-cloud"})");
        });
        buildGate();
        awaitTask(_account->load());
        QQuickItem *login = findItem(_gate.get(), "loginScreen");
        QVERIFY(login);
        // invokeMethod looks the method up by name and argument types and returns false when
        // nothing matches, so the QVERIFY also guards the screen's interface. The call runs
        // directly on this thread, which is why the signup screen can be looked up right after it.
        QVERIFY(QMetaObject::invokeMethod(login, "passphraseSignupRequested",
                                          Q_ARG(QString, QStringLiteral("en"))));
        QQuickItem *signup = findItem(_gate.get(), "passphraseSignupScreen");
        QVERIFY(signup);
        QVERIFY(QMetaObject::invokeMethod(signup, "generate"));

        QTRY_VERIFY(findItem(_gate.get(), "signedInBranch"));
        // Compares pointers: the same screen instance must survive the switch of branches, since a
        // recreated one would not be the one that received the passphrase.
        QCOMPARE(findItem(_gate.get(), "passphraseSignupScreen"), signup);
        QTRY_VERIFY(findItem(signup, "passphraseDisclosure")->isVisible());

        signup->setProperty("saved", true);
        QVERIFY(QMetaObject::invokeMethod(signup, "closed", Q_ARG(QVariant, true)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!findItem(_gate.get(), "passphraseSignupScreen"));
        QVERIFY(findItem(_gate.get(), "signedInBranch"));
    }

    // The QR tile opens the code over the login screen; once another device
    // approved it, the session is taken over and the screen goes with the
    // login screen.
    void anApprovedQrCodeSignsInAndCloses()
    {
        // Epoch seconds two minutes ahead, so the code cannot expire while the test runs. The
        // value is captured by the handler and put into the JSON in place of %1.
        const qint64 expires = QDateTime::currentSecsSinceEpoch() + 120;
        _server->route("POST", "/v1/auth/qr/start", [expires](const RecordedRequest &) {
            return ScriptedResponse::json(
                200, QStringLiteral(R"({"nonce":"qr-gate","expires_at":%1})").arg(expires).toUtf8());
        });
        // Answers with tokens from the first poll on, as if the other device had already approved
        // the code.
        _server->route("GET", "/v1/auth/qr/poll", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"access_token":"acc","refresh_token":"ref","expires_in":3600})");
        });
        buildGate();
        awaitTask(_account->load());
        QQuickItem *login = findItem(_gate.get(), "loginScreen");
        QVERIFY(login);
        QVERIFY(login->property("qrAvailable").toBool());
        QVERIFY(QMetaObject::invokeMethod(login, "qrLoginRequested", Q_ARG(QString, QStringLiteral("en"))));
        QQuickItem *display = findItem(_gate.get(), "qrLoginDisplayScreen");
        QVERIFY(display);
        auto *flow = display->findChild<QrLoginFlow *>();
        QVERIFY(flow);
        // Twenty milliseconds for both intervals lets polling finish well within the default
        // five-second limit of QTRY_VERIFY.
        flow->setIntervals(std::chrono::milliseconds(20), std::chrono::milliseconds(20));

        QTRY_VERIFY(findItem(_gate.get(), "signedInBranch"));
        QVERIFY(_account->signedIn());
        // Deferred deletes are flushed on every attempt, since the moment the screen is released
        // is not known. The outer parentheses keep the comma expression a single macro argument;
        // its value is the findItem check.
        QTRY_VERIFY((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
                     !findItem(_gate.get(), "qrLoginDisplayScreen")));
    }

private:
    // Writes through the same preferences, secure store, protection and directory that init() gave
    // the account, so a later load() finds the session. The expiry lies an hour ahead, so the
    // token is still current during the test.
    void storeSession()
    {
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(Session{"acc", "ref", QDateTime::currentDateTime().addSecs(3600)}));
    }

    // Returns the first recorded request with this path, including one that arrived before the
    // call. The index visits each request once and waits only when it has caught up: with two
    // other requests at 0 and 1, it waits for a count of 3 and then checks index 2. If a wait
    // fails, the result is a default-constructed request.
    RecordedRequest awaitRequest(const QByteArray &path)
    {
        for (int seen = 0;; ++seen) {
            while (_server->requests().size() <= seen) {
                if (!_server->waitForRequests(seen + 1))
                    return {};
            }
            if (_server->requests().at(seen).path() == path)
                return _server->requests().at(seen);
        }
    }

    void buildGate()
    {
        QQmlComponent component(_engineQml.get());
        component.setData("import Korvex.App\nAuthGate { width: 400; height: 600 }", QUrl());
        // create() returns null when the snippet does not compile, the cast passes that on, and
        // the check below prints the QML errors. The created item belongs to the caller, so _gate
        // owns it and it outlives the local component.
        _gate.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(_gate, qPrintable(component.errorString()));
    }

    // Held by value, so this object, the fake engine and the presence stub last for the whole test
    // class, while the pointers below are refilled by init(). Members are destroyed in reverse
    // order, so the gate and QML engine go before the models, and the models before the stores and
    // bridge.
    MemoryDataProtection _protection;
    FakeEngine _engine;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<TunnelProvider> _tunnel;
    std::unique_ptr<AccountProvider> _account;
    std::unique_ptr<LocaleProvider> _locales;
    std::unique_ptr<ThemeProvider> _theme;
    UnavailableUserPresence _presence;
    std::unique_ptr<LockProvider> _lock;
    std::unique_ptr<UpdateProvider> _updates;
    std::unique_ptr<QQmlEngine> _engineQml;
    std::unique_ptr<QQuickItem> _gate;
};

// The class is declared in a .cpp file, so its moc output is included right below; Qt Test finds
// the private slots through that meta-object.
KORVEX_TEST_MAIN(AuthGateTest)
#include "test_auth_gate.moc"
