/*
 * Runs the account, tunnel, policy, lock, support and update models for screen tests against a
 * scripted server, a fake engine and in-memory stores. The constructor sets the routes and builds
 * the models in dependency order; attach() then offers them to a QML engine. Tests steer through
 * the fields of Parts: handlers read them on each request, so an answer set now applies from the
 * next request on. The show methods bring the shared models into a known state, mostly by way of
 * the models' own calls, and they build on each other, with showDisconnected() as the common start
 * of the tunnel states.
 */
#include "screen_rig.h"

#include "account_area_server.h"

#include "../unit/lock/fake_user_presence.h"
#include "../unit/tunnel/tunnel_rig.h"

#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "shell/catalog_loader.h"
#include "shell/link_inbox.h"
#include "shell/locale_provider.h"
#include "desktop/desktop_preferences.h"
#include "app/model_registry.h"
#include "lock/lock_provider.h"
#include "platform/app_lifecycle.h"
#include "support/fake_clock.h"
#include "shell/theme_provider.h"
#include "platform/system_theme_watch.h"
#include "policy/policy_provider.h"
#include "support/memory_secure_store.h"
#include "speedtest/speed_test_service.h"
#include "support/support_provider.h"
#include "support/scripted_http_server.h"
#include "tunnel/setup_wizard_finisher.h"
#include "tunnel/tunnel_sign_out.h"
#include "update/update_provider.h"
#include "util/clock.h"
#include "qr_matrix.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>
#include <QTemporaryDir>

#include <optional>

namespace {

// A host that never reports a brightness: screen tests pick the theme.
class SilentThemeWatch final : public SystemThemeWatch
{
public:
    void start() override {}
};

} // namespace

// Members are built from top to bottom, so `tunnel`, `server`, `secure` and the other members that
// later initialisers refer to must stay above their users. The object lives on the heap and never
// moves, which lets handlers and models keep references into it.
struct ScreenRig::Parts
{
    TunnelRig tunnel;
    ScriptedHttpServer server;
    MemorySecureStore secure;
    QTemporaryDir sessionDir;
    std::unique_ptr<DeviceIdService> deviceIds;
    std::unique_ptr<AccountProvider> account;
    // Empty until a test sets an answer; until then every sign-in gets a 500.
    std::optional<ScriptedResponse> signInAnswer;
    QList<QByteArray> signInBodies;
    // Emptying this text makes GET /v1/me answer 500.
    QByteArray profile = R"({"account_id":"acc-screens"})";
    // The account's policy preference, as the server keeps it.
    QByteArray policyPreference = R"({"override_profile":"","disabled":false,"overlay":[]})";
    ScriptedResponse catalog = ScriptedResponse::json(200, R"({"countries":[]})");
    int configDelayMs = 0;
    bool configFails = false;
    int configFetches = 0;
    // The serial seen at the last configChanged, by which a new config is told from a repeated
    // signal.
    QString lastConfigSerial;
    QStringList events;
    // True while showConnecting() has left a start waiting in the engine. showDisconnected() has
    // to release it before anything else can be done with the tunnel.
    bool startHeld = false;
    QString heldExport = QStringLiteral("startDesktopVPN");
    // Screen tests run in English unless a test picks another language.
    LocaleProvider locales{tunnel.prefs, {QStringLiteral("en")}};
    ThemeProvider theme{tunnel.prefs, ThemeProvider::Host{std::make_unique<SilentThemeWatch>(),
                                                          [](bool) {}, [] { return true; }}};
    SetupWizardFinisher setupWizard{*tunnel.tunnel, tunnel.prefs};
    SpeedTestService speedTest{tunnel.bridge, tunnel.prefs};
    // Built by attach(), on the account's stores, as the app builds it on
    // first use.
    std::unique_ptr<PolicyProvider> policy;
    FakeUserPresence presence;
    FakeClock lockClock;
    AppLifecycle lifecycle;
    LockProvider lock{LockProvider::Environment{tunnel.prefs, secure, presence, lockClock, &lifecycle}};
    // The order in which "sign out" and "PIN removed" happened when a PIN is forgotten.
    QStringList forgetSteps;
    // Offers nothing until a test names a release (answerUpdate).
    std::unique_ptr<UpdateProvider> updates;
    ScriptedResponse updateAnswer = ScriptedResponse::json(404, "{}");
    int updateFetches = 0;
    // Links the update model asked to open through its own callback; those sent through
    // QDesktopServices land in browserUrls.
    QStringList openedUrls;
    // The support model is given korvex.log in this directory, the file writeLog() writes.
    QTemporaryDir logDir;
    // Support: the answers to filing, listing, a thread and a reply, and
    // the bodies of the tickets and replies sent.
    std::unique_ptr<SupportProvider> support;
    ScriptedResponse submitAnswer = ScriptedResponse::json(201, R"({"id":"t-new","number":42})");
    ScriptedResponse listAnswer = ScriptedResponse::json(200, R"({"tickets":[]})");
    ScriptedResponse threadAnswer = ScriptedResponse::json(404, "{}");
    ScriptedResponse replyAnswer = ScriptedResponse::json(201, "{}");
    QList<QByteArray> ticketBodies;
    QList<QByteArray> replyBodies;
    // The sign-in methods: one answer for all four changes, and the changes
    // asked for ("POST /v1/me/auth/email" ...) with their bodies.
    ScriptedResponse authMethodAnswer = ScriptedResponse::json(200, "{}");
    QStringList authMethodCalls;
    // The QR sign-in endpoints: what they answer and what reached them.
    ScriptedResponse qrStartAnswer = ScriptedResponse::json(404, "{}");
    ScriptedResponse qrPollAnswer = ScriptedResponse::json(202, "{}");
    ScriptedResponse qrApproveAnswer = ScriptedResponse::json(200, "{}");
    int qrStarts = 0;
    QList<QByteArray> qrApproveBodies;
    LinkInbox links;
    std::unique_ptr<DesktopPreferences> desktop;
    // Sets its routes while Parts is being built, so they exist before the server starts to
    // listen.
    AccountAreaServer accountArea{server};
    QStringList browserUrls;
};

ScreenRig::ScreenRig(QObject *parent)
    : QObject(parent)
    , _parts(std::make_unique<Parts>())
{
    Parts &parts = *_parts;
    // The server listens first because the account model below is given its baseUrl().
    parts.server.listen();
    // The handlers hold a reference to Parts, not to the rig. The destructor releases Parts
    // without deleting it, so a late request still finds its fields.
    parts.server.route("GET", "/v1/locations", [&parts](const RecordedRequest &) { return parts.catalog; });
    parts.server.route("GET", "/v1/me", [&parts](const RecordedRequest &) {
        return parts.profile.isEmpty() ? ScriptedResponse::json(500, "{}")
                                       : ScriptedResponse::json(200, parts.profile);
    });
    parts.server.route("GET", "/v1/me/config", [&parts](const RecordedRequest &) {
        ++parts.configFetches;
        parts.events.append(QStringLiteral("config requested"));
        // The running count serves as the serial, so no two answers carry the same one. Failed
        // fetches count too: after one failure the first good config has serial "2".
        ScriptedResponse answer = parts.configFails
            ? ScriptedResponse::json(500, "{}")
            : ScriptedResponse::json(200, QStringLiteral(R"({"serial":"%1","nodes":[]})")
                                              .arg(parts.configFetches).toUtf8());
        answer.delayMs = parts.configDelayMs;
        return answer;
    });
    parts.server.route("GET", "/v1/me/policy",
                       [&parts](const RecordedRequest &) { return ScriptedResponse::json(200, parts.policyPreference); });
    parts.server.route("PUT", "/v1/me/policy", [&parts](const RecordedRequest &request) {
        // What the client stores is what the next GET returns, so a saved preference survives a
        // reload in the test.
        parts.policyPreference = request.body;
        return ScriptedResponse::json(200, "{}");
    });
    parts.server.route("GET", "/v1/public/updates/linux", [&parts](const RecordedRequest &) {
        ++parts.updateFetches;
        return parts.updateAnswer;
    });
    parts.server.route("POST", "/v1/auth/logout", [](const RecordedRequest &) {
        return ScriptedResponse::json(200, "{}");
    });
    // One handler serves all four sign-in and sign-up paths, so signInCount() and lastSignInBody()
    // do not tell them apart.
    const auto signIn = [&parts](const RecordedRequest &request) {
        parts.signInBodies.append(request.body);
        return parts.signInAnswer.value_or(ScriptedResponse::json(500, "{}"));
    };
    parts.server.route("POST", "/v1/auth/qr/start", [&parts](const RecordedRequest &) {
        ++parts.qrStarts;
        return parts.qrStartAnswer;
    });
    parts.server.route("GET", "/v1/auth/qr/poll",
                       [&parts](const RecordedRequest &) { return parts.qrPollAnswer; });
    parts.server.route("POST", "/v1/auth/qr/approve", [&parts](const RecordedRequest &request) {
        parts.qrApproveBodies.append(request.body);
        return parts.qrApproveAnswer;
    });
    parts.server.route("POST", "/v1/auth/login", signIn);
    parts.server.route("POST", "/v1/auth/register", signIn);
    parts.server.route("POST", "/v1/auth/passphrase/login", signIn);
    parts.server.route("POST", "/v1/auth/passphrase/signup", signIn);
    // The coroutine finishes at once with a fixed id, so the host's own is not involved.
    parts.deviceIds = std::make_unique<DeviceIdService>(
        parts.secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-screens"); });
    parts.account = std::make_unique<AccountProvider>(AccountProvider::Environment{
        parts.tunnel.prefs, parts.secure, parts.tunnel.protection, parts.tunnel.bridge,
        *parts.deviceIds, "korvex-linux/test", "linux", parts.server.baseUrl().toString(),
        parts.sessionDir.path()});
    // The QPointer turns null if the tunnel model is destroyed first, so a late sign-out does not
    // carry a dangling pointer.
    parts.account->setSignOutPreparation([tunnel = QPointer<TunnelProvider>(parts.tunnel.tunnel.get())] {
        return TunnelSignOut::prepare(tunnel);
    });
    // The stored account state is loaded to the end before the policy and support models are given
    // the account.
    awaitTask(parts.account->load());
    parts.policy = std::make_unique<PolicyProvider>(parts.tunnel.bridge, parts.tunnel.prefs);
    parts.desktop = std::make_unique<DesktopPreferences>(parts.tunnel.prefs);
    parts.desktop->setTrayAvailable(true);
    parts.policy->start();
    parts.policy->attachAccount(parts.account.get());
    // Attaches again on every change of the sign-in state, so the policy model picks up the
    // account as it now stands.
    connect(parts.account.get(), &AccountProvider::signedInChanged, parts.policy.get(),
            [&parts] { parts.policy->attachAccount(parts.account.get()); });
    awaitTask(parts.lock.load().task());
    // The tunnel gets the lock only after load() has ended, so a connect does not consult a lock
    // that is still loading.
    parts.tunnel.tunnel->setConnectLock(&parts.lock);
    parts.lock.setSignOut([&parts]() -> QCoro::Task<> {
        // Recorded before the sign-out is awaited, so anything it sets off comes later in the
        // list.
        parts.forgetSteps.append(QStringLiteral("sign out"));
        QCoro::Task<> signingOut = parts.account->signOut();
        co_await std::move(signingOut);
    });
    connect(&parts.lock, &LockProvider::changed, this, [&parts] {
        // `changed` may come several times and for other reasons. The step is noted only without a
        // PIN, only after some earlier step, and not twice in a row: an empty list stays empty,
        // and "sign out" gains one "PIN removed" however often the signal repeats.
        if (!parts.lock.pinSet() && !parts.forgetSteps.isEmpty() && parts.forgetSteps.last() != QStringLiteral("PIN removed"))
            parts.forgetSteps.append(QStringLiteral("PIN removed"));
    });
    _routeSupport();
    // URL handlers are set for the whole process. From here on, links opened by any screen are
    // recorded instead of starting a browser, until the destructor takes the handlers out.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "_openInBrowser");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "_openInBrowser");
    for (const QByteArray method : {"POST", "DELETE"}) {
        for (const QByteArray path : {"/v1/me/auth/email", "/v1/me/auth/passphrase"}) {
            parts.server.route(method, path, [&parts](const RecordedRequest &request) {
                // trimmed() drops the trailing space left by an empty body, so a deletion without
                // one reads "DELETE /v1/me/auth/email".
                parts.authMethodCalls.append(QString::fromUtf8(request.method + ' ' + request.path() + ' ' + request.body)
                                                 .trimmed());
                return parts.authMethodAnswer;
            });
        }
    }
    parts.support = std::make_unique<SupportProvider>(SupportProvider::Environment{
        *parts.account, *parts.tunnel.tunnel, Clock::system(), "korvex-linux/1.2.3", "linux",
        parts.logDir.filePath(QStringLiteral("korvex.log"))});
    parts.updates = std::make_unique<UpdateProvider>(UpdateProvider::Environment{
        parts.tunnel.prefs, Clock::system(), "1.2.3", "linux", "korvex-linux/1.2.3",
        [&parts](const QUrl &url) { parts.openedUrls.append(url.toString()); }});
    // The order of what the account and tunnel models did, for the tests of
    // sequences that span both.
    connect(parts.account.get(), &AccountProvider::configChanged, this, [&parts] {
        // An event is added only for a serial that is new and not empty. The last serial is
        // updated even to empty, so "1", then no config, then "1" again counts as applied twice,
        // while "1" followed directly by "1" counts once.
        const auto &config = parts.account->config();
        const QString serial = config && config->contains("serial")
            ? QString::fromStdString(config->at("serial").get<std::string>()) : QString();
        if (serial != parts.lastConfigSerial && !serial.isEmpty())
            parts.events.append(QStringLiteral("config applied"));
        parts.lastConfigSerial = serial;
    });
    // With `this` as the context, the connection ends with the rig although the tunnel model lives
    // on.
    connect(parts.tunnel.tunnel.get(), &TunnelProvider::stateChanged, this, [&parts] {
        parts.events.append(QStringLiteral("tunnel ") + parts.tunnel.tunnel->stateName());
    });
}

ScreenRig::~ScreenRig()
{
    // The handlers point at this object, so they must be gone before it is.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // A test file may end with an account request still on its way (a
    // refresh started by a location change). Its answer resumes the account
    // model's coroutine later, on the next file's event loop, so the models
    // stay until the process ends, as the app's own do.
    static_cast<void>(_parts.release());
}

// Works with a registry the engine already has or creates one. The registry gets the addresses of
// models that remain in Parts, several of them plain members, so it must not delete them.
void ScreenRig::attach(QQmlEngine &engine)
{
    ModelRegistry *registry = ModelRegistry::of(&engine);
    if (!registry)
        registry = new ModelRegistry(&engine);
    // The screen tests bring their own language and theme models.
    if (!registry->get<LocaleProvider>()) {
        new CatalogLoader(_parts->locales, &engine, &engine);
        registry->provide(&_parts->theme);
        registry->provide(&_parts->locales);
    }
    registry->provide(_parts->tunnel.tunnel.get());
    registry->provide(_parts->tunnel.split.get());
    registry->provide(_parts->account.get());
    registry->provide(&_parts->setupWizard);
    registry->provide(&_parts->speedTest);
    registry->provide(_parts->policy.get());
    registry->provide(_parts->support.get());
    registry->provide(&_parts->lock);
    registry->provide(_parts->updates.get());
    registry->provide(&_parts->links);
    registry->provide(_parts->desktop.get());
}

LockProvider &ScreenRig::lock()
{
    return _parts->lock;
}

bool ScreenRig::setLockPin(const QString &pin)
{
    return awaitTask(_parts->lock.setPin(pin));
}

void ScreenRig::removeLockPin()
{
    awaitTask(_parts->lock.reset());
    _parts->lock.setRequireBiometricOnConnect(false);
    _parts->lock.setPolicy(LockPolicy::Immediate);
    // Cleared last, because reset() can itself make the lock report a change and add a "PIN
    // removed" step.
    _parts->forgetSteps.clear();
}

void ScreenRig::answerPresence(bool available, bool answer)
{
    _parts->presence.supported = available;
    _parts->presence.answer = answer;
}

int ScreenRig::presencePrompts() const
{
    return _parts->presence.prompts;
}

QString ScreenRig::lastPresenceReason() const
{
    return _parts->presence.lastReason;
}

void ScreenRig::reportLifecycle(int state)
{
    // The number is cast without a check, so callers must pass a value of AppLifecycle::State.
    _parts->lifecycle.report(AppLifecycle::State(state));
}

QStringList ScreenRig::forgetPinSteps() const
{
    return _parts->forgetSteps;
}

void ScreenRig::answerUpdate(const QString &version, const QString &url)
{
    // Built as a JSON object instead of pasted text, so quotes or backslashes in the arguments are
    // escaped.
    const nlohmann::ordered_json body{{"version", version.toStdString()}, {"url", url.toStdString()}};
    _parts->updateAnswer = ScriptedResponse::json(200, QByteArray::fromStdString(body.dump()));
    // The first answer brings the server, and with it the first check.
    const QString server = _parts->server.baseUrl().toString();
    _parts->updates->attachServer(server, server);
}

// Sets the answer before the check runs, then tells whether the banner shows exactly that version.
// False therefore means that the check failed or that the model does not offer the release.
bool ScreenRig::showUpdateOffered(const QString &version)
{
    answerUpdate(version);
    awaitTask(_parts->updates->checkNow().task());
    return _parts->updates->bannerVersion() == version;
}

void ScreenRig::snoozeUpdate()
{
    _parts->updates->snooze();
}

QString ScreenRig::writeLog(int lines, bool broken)
{
    const QString path = _parts->logDir.filePath(QStringLiteral("korvex.log"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    for (int i = 1; i <= lines; ++i)
        file.write("line " + QByteArray::number(i) + "\n");
    // The bytes 0xff and 0xfe cannot occur in UTF-8, so the log is no longer valid text.
    if (broken)
        file.write("\xff\xfe\n");
    return path;
}

QString ScreenRig::missingLogPath() const
{
    // The "absent" directory is not created by the rig, so the parent is missing as well as the
    // file.
    return _parts->logDir.filePath(QStringLiteral("absent/korvex.log"));
}

qint64 ScreenRig::fileSize(const QString &path) const
{
    const QFileInfo info(path);
    // -1 tells a missing file from an empty one, which gives 0.
    return info.exists() ? info.size() : -1;
}

QString ScreenRig::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

int ScreenRig::updateFetchCount() const
{
    return _parts->updateFetches;
}

QStringList ScreenRig::openedUrls() const
{
    return _parts->openedUrls;
}

TunnelProvider &ScreenRig::tunnel()
{
    return *_parts->tunnel.tunnel;
}

AccountProvider &ScreenRig::account()
{
    return *_parts->account;
}

void ScreenRig::addServer(const QString &server)
{
    _parts->tunnel.addServers({server});
}

// The desktop tunnel is the model's default on this host.
void ScreenRig::holdStart()
{
    // The start export the model will call: a hold on the other one would
    // never be met, and a release of it would wait for a later start.
    _parts->heldExport = tunnel().desktopVpnEnabled() ? QStringLiteral("startDesktopVPN")
                                                      : QStringLiteral("startTunnel");
    // Has to be set before connect() is called, or the start would already have passed.
    _parts->tunnel.engine.holdNext(_parts->heldExport);
}

void ScreenRig::releaseStart(const QString &answer)
{
    // Uses the remembered export, because the desktop setting may have changed since the hold.
    _parts->tunnel.engine.release(_parts->heldExport, answer);
}

// Gives both start exports the same answer, so it holds in either tunnel mode. An empty answer
// lets the start succeed; showError() passes an error code instead.
void ScreenRig::answerStart(const QString &answer)
{
    _parts->tunnel.engine.answer(QStringLiteral("startTunnel"), answer);
    _parts->tunnel.engine.answer(QStringLiteral("startDesktopVPN"), answer);
}

void ScreenRig::answerSignIn(int status, const QString &body, int delayMs)
{
    ScriptedResponse response = ScriptedResponse::json(status, body.toUtf8());
    response.delayMs = delayMs;
    // The answer stays for all later sign-ins until another call replaces it.
    _parts->signInAnswer = response;
}

QString ScreenRig::lastSignInBody() const
{
    return _parts->signInBodies.isEmpty() ? QString() : QString::fromUtf8(_parts->signInBodies.last());
}

void ScreenRig::answerQrStart(int status, const QString &body)
{
    _parts->qrStartAnswer = ScriptedResponse::json(status, body.toUtf8());
}

void ScreenRig::offerQrCode(const QString &nonce, int lifetimeSeconds)
{
    // The deadline is in whole seconds since the epoch and agrees with the lifetime: at 1000 with
    // 120 seconds, expires_at is 1120 and ttl_seconds 120. A negative lifetime offers a code that
    // has already run out.
    const qint64 expires = QDateTime::currentSecsSinceEpoch() + lifetimeSeconds;
    answerQrStart(200, QStringLiteral(R"({"nonce":"%1","expires_at":%2,"ttl_seconds":%3})")
                           .arg(nonce).arg(expires).arg(lifetimeSeconds));
}

int ScreenRig::qrStartCount() const
{
    return _parts->qrStarts;
}

void ScreenRig::answerQrPoll(int status, const QString &body)
{
    _parts->qrPollAnswer = ScriptedResponse::json(status, body.toUtf8());
}

void ScreenRig::answerQrApprove(int status)
{
    _parts->qrApproveAnswer = ScriptedResponse::json(status, "{}");
}

QStringList ScreenRig::qrApproveBodies() const
{
    QStringList bodies;
    for (const QByteArray &body : _parts->qrApproveBodies)
        bodies.append(QString::fromUtf8(body));
    return bodies;
}

void ScreenRig::setClipboardImage(const QString &text, int moduleSize)
{
    QGuiApplication::clipboard()->setImage(QrMatrix::encode(text).toImage(moduleSize));
}

int ScreenRig::signInCount() const
{
    return int(_parts->signInBodies.size());
}

bool ScreenRig::stored(const QString &key) const
{
    return _parts->tunnel.prefs.contains(key);
}

void ScreenRig::setTrayAvailable(bool available)
{
    _parts->desktop->setTrayAvailable(available);
}

bool ScreenRig::storedBoolean(const QString &key) const
{
    // A missing key and a stored false both give false; stored() tells them apart.
    return _parts->tunnel.prefs.boolean(key).value_or(false);
}

void ScreenRig::removeStored(const QString &key)
{
    _parts->tunnel.prefs.remove(key);
}

int ScreenRig::engineCallCount(const QString &exportName) const
{
    return _parts->tunnel.engine.callCount(exportName);
}

QStringList ScreenRig::lastEngineArgs(const QString &exportName) const
{
    const auto call = _parts->tunnel.engine.lastCall(exportName);
    // An export that was never called gives an empty list, the same as a call without arguments.
    return call ? call->args : QStringList();
}

void ScreenRig::answerEngine(const QString &exportName, const QString &answer)
{
    _parts->tunnel.engine.answer(exportName, answer);
}

void ScreenRig::holdEngine(const QString &exportName)
{
    _parts->tunnel.engine.holdNext(exportName);
}

void ScreenRig::releaseEngine(const QString &exportName)
{
    _parts->tunnel.engine.release(exportName);
}

int ScreenRig::policyPollSeconds() const
{
    const auto interval = _parts->policy->pollInterval();
    // Milliseconds are cut to whole seconds, 30000 to 30. Zero stands for no polling, though an
    // interval under one second would give it too.
    return interval ? int(interval->count() / 1000) : 0;
}

void ScreenRig::setTheme(const QString &mode)
{
    _parts->theme.setMode(mode);
}

void ScreenRig::setLanguage(const QString &code)
{
    _parts->locales.setLocale(code);
}

void ScreenRig::showSignedOut()
{
    if (_parts->account->signedIn())
        awaitTask(_parts->account->logout());
    // Runs even when nobody was signed in, since a failed login leaves its error without a
    // session.
    _parts->account->clearLoginError();
}

// Produces the error through a real login that the server refuses. The 401 stays in place
// afterwards, so a later login needs a new answer; signIn() sets its own.
void ScreenRig::showLoginError()
{
    answerSignIn(401, QStringLiteral(R"({"error":"invalid_credentials"})"));
    awaitTask(_parts->account->login(QStringLiteral("ann@example.org"), QStringLiteral("not-the-password"),
                                     QStringLiteral("en")));
}

// Brings the tunnel back to rest from whatever state the last test left: it ends a held start,
// disconnects, turns the kill switch off and restores successful starts. The other tunnel states
// begin with this call, so tests can run in any order.
void ScreenRig::showDisconnected()
{
    TunnelProvider &model = tunnel();
    // The model cannot leave Connecting while the engine keeps the call. The empty answer lets the
    // start succeed, and the disconnect below then takes down whatever it brought up.
    if (_parts->startHeld) {
        _parts->startHeld = false;
        releaseStart(QString());
        if (!QTest::qWaitFor([&model] { return model.state() != TunnelState::Connecting; }))
            qWarning("ScreenRig: the held start did not end");
    }
    // Anything but Disconnected is taken down here, a failed state as well as a connected one.
    if (model.state() != TunnelState::Disconnected)
        _parts->tunnel.run(model.disconnect());
    if (model.killSwitch())
        _parts->tunnel.run(model.setKillSwitch(false));
    // Removes an error code that an earlier test may have left for the next start.
    answerStart(QString());
}

bool ScreenRig::showConnected()
{
    showDisconnected();
    FakeClock &clock = _parts->tunnel.clock;
    // Puts the tunnel's clock 3725 seconds behind the real one, so that a page counting to the
    // real time shows about 01:02:05. With the fake clock at 12:00:00 and the real one at 14:00:00
    // it advances 7200 - 3725 = 3475 seconds, to 12:57:55.
    clock.advance(std::chrono::seconds(clock.now().secsTo(QDateTime::currentDateTime()) - 3725));
    // Queued before connecting, so the first request for statistics finds them. By
    // SessionFormat::fmtBytes() the amounts read "46.0 MB" and "1.20 GB".
    _parts->tunnel.engine.queueStats({QStringLiteral(
        R"({"bytes_up":48234496,"bytes_down":1288490188,"connected":true,"conn_state":"connected"})")});
    _parts->tunnel.run(tunnel().connect());
    // Waits for the first statistics and not just for the connection, so a true result means the
    // traffic figures can be shown.
    return QTest::qWaitFor([this] { return tunnel().hasStats(); });
}

bool ScreenRig::showConnecting()
{
    // Must come before the hold: it would otherwise see a start of its own and release it, and it
    // also puts back the normal start answer.
    showDisconnected();
    holdStart();
    _parts->startHeld = true;
    // The task is left running. Waiting for it here would not end, because the engine keeps the
    // start until showDisconnected() or releaseStart() lets it go.
    tunnel().connect();
    return QTest::qWaitFor([this] { return tunnel().state() == TunnelState::Connecting; });
}

void ScreenRig::showError(const QString &code, bool killSwitch)
{
    showDisconnected();
    answerStart(code);
    _parts->tunnel.run(tunnel().connect());
    // The error applies to this one attempt; a retry from the screen then succeeds.
    answerStart(QString());
    // Turned on only after the failure, so the start itself ran without the kill switch.
    if (killSwitch)
        _parts->tunnel.run(tunnel().setKillSwitch(true));
}

void ScreenRig::showPolicy()
{
    // Clears the excluded domains and personal rules first, so repeated calls do not pile them up.
    showPolicyUnavailable();
    // The rule counts add up to the active total: 912 + 214 + 96 + 41 + 24 = 1287. The rows also
    // cover the odd cases: a user override against the server's setting, an empty description and
    // an empty name.
    answerEngine(QStringLiteral("getPolicyStatus"), QStringLiteral(R"({
      "active": true, "reason": "", "bundle_rev": 42, "active_rule_count": 1287, "categories": [
        {"code": "ads-trackers", "name": "Ads & trackers", "description": "Ad networks and analytics beacons",
         "default_action": "block", "server_enabled": true, "rule_count": 912},
        {"code": "streaming", "name": "Streaming", "description": "Video and music services",
         "default_action": "tunnel", "server_enabled": true, "rule_count": 214},
        {"code": "ai-agents", "name": "AI assistants", "description": "Chat and coding assistants",
         "default_action": "tunnel", "server_enabled": false, "user_override": true, "rule_count": 96},
        {"code": "local-banking", "name": "Local banking", "description": "",
         "default_action": "bypass", "server_enabled": true, "rule_count": 41},
        {"code": "gaming", "name": "", "description": "Game launchers and matchmaking",
         "default_action": "bypass", "server_enabled": false, "rule_count": 24}
      ]})"));
    for (const char *domain : {"bank.example.kz", "intranet.corp.example", "printer.local"})
        _parts->tunnel.split->addExcludedDomain(QString::fromLatin1(domain));
    awaitTask(_parts->policy->addPersonalRule(QStringLiteral("news.example.org"), QStringLiteral("tunnel")));
    awaitTask(_parts->policy->addPersonalRule(QStringLiteral("tracker.example.net"), QStringLiteral("block")));
    // Refreshed last, so the model reads the new status after all rules are in place.
    awaitTask(_parts->policy->refresh());
}

// Leaves policy inactive with nothing personal in it: the status answer is replaced first, then
// domains and rules are removed one by one, and the refresh makes the model read the result.
void ScreenRig::showPolicyUnavailable()
{
    answerEngine(QStringLiteral("getPolicyStatus"), QStringLiteral(R"({"active":false,"reason":"not_started"})"));
    for (const QString &domain : _parts->tunnel.split->excludedDomains())
        _parts->tunnel.split->removeExcludedDomain(domain);
    for (const PersonalRule &rule : _parts->policy->personal())
        awaitTask(_parts->policy->removePersonalRule(rule.domain));
    awaitTask(_parts->policy->refresh());
}

bool ScreenRig::signIn(const QString &profileJson)
{
    Parts &parts = *_parts;
    // A fresh account: nothing of the previous profile stays.
    if (parts.account->signedIn())
        awaitTask(parts.account->logout());
    // Set between the logout and the login, so the new session is the one that reads this profile.
    parts.profile = profileJson.toUtf8();
    answerSignIn(200, QStringLiteral(R"({"access_token":"acc-screens","refresh_token":"ref-screens","expires_in":3600})"));
    const bool ok = awaitTask(parts.account->login(QStringLiteral("ann@example.org"), QStringLiteral("screens-pass"),
                                                   QStringLiteral("en")));
    // Both are asked, since a finished login call and a signed-in model are separate facts.
    return ok && parts.account->signedIn();
}

void ScreenRig::signOut()
{
    if (_parts->account->signedIn())
        awaitTask(_parts->account->logout());
    // Goes further than showSignedOut(): the tunnel's account state is reset too, even if nobody
    // was signed in.
    _parts->tunnel.run(tunnel().resetAccountState());
}

void ScreenRig::answerCatalog(const QString &countriesJson)
{
    // The argument is the bare array of countries and is pasted in as it is, so it must already be
    // valid JSON.
    _parts->catalog = ScriptedResponse::json(200, "{\"countries\":" + countriesJson.toUtf8() + "}");
}

void ScreenRig::failCatalog(int status)
{
    _parts->catalog = ScriptedResponse::json(status, "{}");
}

// Builds a catalog of any size with one city per country. The values follow from the indices
// alone, so two runs with the same sizes give the same text.
void ScreenRig::answerLargeCatalog(int countries, int servers)
{
    static const char *const codes[] = {"DE", "NL", "FR", "GB", "SE", "FI", "PL", "ES", "IT", "US",
                                        "CA", "JP", "SG", "AU", "BR", "TR", "KZ", "GE", "AM", "RS"};
    QByteArray json = "[";
    for (int c = 0; c < countries; ++c) {
        // After the twenty codes a number keeps them distinct: country 25 takes codes[5] and 25 /
        // 20 = 1, giving "FI1". Server ids keep the upper case, while the code field is lowered.
        const QByteArray code = QByteArray(codes[c % 20]) + (c < 20 ? QByteArray() : QByteArray::number(c / 20));
        // The best score falls from 99 to 40 and starts again after sixty countries.
        json += (c ? "," : "") + QByteArray(R"({"code":")") + code.toLower() + R"(","node_count":)"
                + QByteArray::number(servers) + R"(,"best_score":)" + QByteArray::number(99 - c % 60)
                + R"(,"cities":[{"name":"City )" + QByteArray::number(c) + R"(","servers":[)";
        for (int s = 0; s < servers; ++s)
            json += (s ? "," : "") + QByteArray(R"({"id":")") + code + "-" + QByteArray::number(s)
                    + R"(","host":"10.)" + QByteArray::number(c % 250) + "." + QByteArray::number(s / 250) + "."
                    + QByteArray::number(s % 250) + R"(:443","hostname":"n)" + QByteArray::number(s) + "."
                    + code.toLower() + R"(.korvex.net","score":)" + QByteArray::number(40 + (s * 7) % 60) + "}";
        json += "]}]}";
    }
    answerCatalog(QString::fromUtf8(json + "]"));
}

void ScreenRig::answerConfig(int delayMs, bool fail)
{
    // Both settings are written each time, so a call that sets only a delay also ends an earlier
    // failure.
    _parts->configDelayMs = delayMs;
    _parts->configFails = fail;
}

int ScreenRig::configFetchCount() const
{
    return _parts->configFetches;
}

QStringList ScreenRig::events() const
{
    return _parts->events;
}

void ScreenRig::clearEvents()
{
    _parts->events.clear();
}

void ScreenRig::holdProbes(bool hold)
{
    _parts->tunnel.engine.holdEvery(QStringLiteral("testConnection"), hold);
}

void ScreenRig::releaseProbe(int latencyMs)
{
    _parts->tunnel.engine.release(QStringLiteral("testConnection"), probeAnswer(latencyMs));
}

void ScreenRig::releaseAllProbes()
{
    GatedEngine &engine = _parts->tunnel.engine;
    const QString probe = QStringLiteral("testConnection");
    // Holding ends first; otherwise a probe started during the release would be caught and left
    // behind.
    engine.holdEvery(probe, false);
    // The number is read once before the loop, since each release may change heldCount().
    const int held = engine.heldCount(probe);
    for (int i = 0; i < held; ++i)
        engine.release(probe, probeAnswer(42));
    // The released calls may end later, so the event loop runs until none is counted as held.
    if (!QTest::qWaitFor([&engine, &probe] { return engine.heldCount(probe) == 0; }))
        qWarning("ScreenRig: held probes did not end");
}

int ScreenRig::heldProbes() const
{
    return _parts->tunnel.engine.heldCount(QStringLiteral("testConnection"));
}

// Lists the first argument of every probe in calling order, so a server probed twice appears
// twice.
QStringList ScreenRig::probedServers() const
{
    QStringList servers;
    for (const FakeEngine::Call &call : _parts->tunnel.engine.calls()) {
        if (call.exportName == QLatin1String("testConnection"))
            servers.append(call.args.value(0));
    }
    return servers;
}

void ScreenRig::answerProbes(int latencyMs)
{
    _parts->tunnel.engine.answer(QStringLiteral("testConnection"), probeAnswer(latencyMs));
}

QString ScreenRig::probeAnswer(int latencyMs)
{
    // Any negative latency stands for a failed probe and is answered as -1 with an error text.
    return latencyMs < 0 ? QStringLiteral(R"({"latency_ms":-1,"error":"connection refused"})")
                         : QStringLiteral(R"({"latency_ms":%1})").arg(latencyMs);
}

// Prepares the catalog, signs in with the given plan, selects a server and waits for the
// locations. False means that the sign-in failed, and then no selection is made.
bool ScreenRig::showLocations(const QString &plan)
{
    // Set before the sign-in, so a fetch started by it already gets this catalog. The rows include
    // a jurisdiction in capitals, one that differs from its country, a server with a bare address
    // and no hostname, a city name outside ASCII and the code "xx".
    answerCatalog(QStringLiteral(
        R"([{"code":"de","node_count":3,"best_score":92,"cities":[{"name":"Frankfurt","servers":[)"
        R"({"id":"de-1","host":"fra-1.korvex.net:443","hostname":"fra-1.korvex.net","score":92,"jurisdiction":"de"},)"
        R"({"id":"de-2","host":"fra-2.korvex.net:443","hostname":"fra-2.korvex.net","score":81,"jurisdiction":"DE"}]},)"
        R"({"name":"Berlin","servers":[{"id":"de-3","host":"185.12.4.7:443","hostname":"","score":64,"jurisdiction":"nl"}]}]},)"
        R"({"code":"nl","node_count":2,"best_score":88,"cities":[{"name":"Amsterdam","servers":[)"
        R"({"id":"nl-1","host":"ams-1.korvex.net:443","hostname":"ams-1.korvex.net","score":88},)"
        R"({"id":"nl-2","host":"ams-2.korvex.net:443","hostname":"ams-2.korvex.net","score":71}]}]},)"
        R"({"code":"us","node_count":2,"best_score":74,"cities":[{"name":"New York","servers":[)"
        R"({"id":"us-1","host":"nyc-1.korvex.net:443","hostname":"nyc-1.korvex.net","score":74}]},)"
        R"({"name":"Los Angeles","servers":[{"id":"us-2","host":"lax-1.korvex.net:443","hostname":"lax-1.korvex.net","score":58}]}]},)"
        R"({"code":"sg","node_count":1,"best_score":61,"cities":[{"name":"Singapore","servers":[)"
        R"({"id":"sg-1","host":"sin-1.korvex.net:443","hostname":"sin-1.korvex.net","score":61}]}]},)"
        R"({"code":"kz","node_count":1,"best_score":55,"cities":[{"name":"Almaty","servers":[)"
        R"({"id":"kz-1","host":"ala-1.korvex.net:443","hostname":"ala-1.korvex.net","score":55}]}]},)"
        R"({"code":"br","node_count":1,"best_score":42,"cities":[{"name":"São Paulo","servers":[)"
        R"({"id":"br-1","host":"gru-1.korvex.net:443","hostname":"gru-1.korvex.net","score":42}]}]},)"
        R"({"code":"xx","node_count":1,"best_score":30,"cities":[{"name":"Test","servers":[)"
        R"({"id":"xx-1","host":"lab.korvex.net:443","hostname":"lab.korvex.net","score":30}]}]}])"));
    if (!signIn(QStringLiteral(R"({"account_id":"acc-1","account_number":"4821 7730 1925 6604",)"
                               R"("email":"ann@example.org","plan":"%1","device_count":3})").arg(plan)))
        return false;
    // Selects de-2, which has the lower score in its city, 81 against 92, so a kept choice can be
    // told from an automatic pick of the best.
    _parts->account->setLocationSelection(LocationSelection::fromVariantMap(
        {{"country", "de"}, {"city", "Frankfurt"}, {"server", "de-2"}}));
    awaitTask(_parts->account->ensureLocations(true));
    return true;
}

// Every ticket path answers the one thread the test named: the screens only
// ever open the ticket they were given.
void ScreenRig::_routeSupport()
{
    Parts &parts = *_parts;
    parts.server.route("POST", "/v1/support/tickets", [&parts](const RecordedRequest &request) {
        parts.ticketBodies.append(request.body);
        return parts.submitAnswer;
    });
    parts.server.route("GET", "/v1/support/tickets", [&parts](const RecordedRequest &) { return parts.listAnswer; });
    // The ids are those of the tickets in showSupportTickets(); another id has no route here.
    for (const QByteArray id : {"t-1", "t-2", "t-3", "t-4"}) {
        parts.server.route("GET", "/v1/support/tickets/" + id,
                           [&parts](const RecordedRequest &) { return parts.threadAnswer; });
        parts.server.route("POST", "/v1/support/tickets/" + id + "/messages", [&parts](const RecordedRequest &request) {
            // Replies are kept apart from new tickets, so submitCount() does not count them.
            parts.replyBodies.append(request.body);
            return parts.replyAnswer;
        });
    }
}

void ScreenRig::answerSubmit(int status, const QString &body, int delayMs)
{
    _parts->submitAnswer = ScriptedResponse::json(status, body.toUtf8());
    _parts->submitAnswer.delayMs = delayMs;
}

int ScreenRig::submitCount() const
{
    return int(_parts->ticketBodies.size());
}

QString ScreenRig::lastTicketBody() const
{
    return _parts->ticketBodies.isEmpty() ? QString() : QString::fromUtf8(_parts->ticketBodies.last());
}

void ScreenRig::answerTickets(int status, const QString &body)
{
    _parts->listAnswer = ScriptedResponse::json(status, body.toUtf8());
}

void ScreenRig::answerThread(int status, const QString &body)
{
    _parts->threadAnswer = ScriptedResponse::json(status, body.toUtf8());
}

void ScreenRig::answerReply(int status, int delayMs)
{
    _parts->replyAnswer = ScriptedResponse::json(status, "{}");
    _parts->replyAnswer.delayMs = delayMs;
}

QStringList ScreenRig::replyBodies() const
{
    QStringList bodies;
    for (const QByteArray &body : _parts->replyBodies)
        bodies.append(QString::fromUtf8(body));
    return bodies;
}

// Fills the ticket list and the one thread. The thread describes t-1, but it is the answer for
// whichever of the four tickets is opened.
void ScreenRig::showSupportTickets()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // All ages count back from the same `now`, so the rows keep their distances however long the
    // text takes to build.
    const auto ago = [now](qint64 seconds) { return now.addSecs(-seconds).toString(Qt::ISODate); };
    // The ages fall on each step of RelativeTime: 40 seconds is "justNow", then come 3 hours and 6
    // days, and 52 days is past 29 and shows a date. The third ticket has an empty subject.
    answerTickets(200, QStringLiteral(R"({"tickets":[
        {"id":"t-1","number":1042,"subject":"[Connection] The tunnel drops every few minutes on hotel Wi-Fi","status":"open","updated_at":"%1"},
        {"id":"t-2","number":1031,"subject":"[Billing] Charged twice for the yearly plan","status":"pending","updated_at":"%2"},
        {"id":"t-3","number":1007,"subject":"","status":"resolved","updated_at":"%3"},
        {"id":"t-4","number":998,"subject":"[Other] Kazakh translation of the settings page","status":"closed","updated_at":"%4"}]})")
                           .arg(ago(40), ago(3 * 3600), ago(6 * 86400), ago(52 * 86400)));
    // The first two messages share one time, because "%1" is used twice.
    answerThread(200, QStringLiteral(R"({"ticket":{"id":"t-1","number":1042,
        "subject":"[Connection] The tunnel drops every few minutes on hotel Wi-Fi","status":"open"},
        "messages":[
        {"author_type":"user","body":"Since yesterday the tunnel drops every few minutes while I am on the hotel Wi-Fi. At home it is fine.","created_at":"%1"},
        {"author_type":"system","body":"Diagnostic log attached (500 lines).","created_at":"%1"},
        {"author_type":"operator","body":"Thanks for the log. The hotel network blocks long TLS sessions; please try the Frankfurt 2 server and tell us whether it holds.","created_at":"%2"},
        {"author_type":"user","body":"Frankfurt 2 has held for an hour now.","created_at":"%3"}]})")
                          .arg(ago(26 * 3600), ago(5 * 3600), ago(40)));
}

void ScreenRig::answerAuthMethods(int status, const QString &body, int delayMs)
{
    _parts->authMethodAnswer = ScriptedResponse::json(status, body.toUtf8());
    _parts->authMethodAnswer.delayMs = delayMs;
}

QStringList ScreenRig::authMethodCalls() const
{
    return _parts->authMethodCalls;
}

void ScreenRig::setProfile(const QString &profileJson)
{
    // Changes only what the server will say; the account model learns of it with its next request
    // for the profile.
    _parts->profile = profileJson.toUtf8();
}

void ScreenRig::openLinks(const QStringList &links)
{
    _parts->links.receive(links);
}

void ScreenRig::answerAccountData(const QString &method, const QString &path, int status, const QString &body,
                                  int delayMs)
{
    // Give the path without a query, since the answers are looked up that way; accountDataCalls()
    // shows the query as sent.
    _parts->accountArea.answer(method.toUtf8(), path.toUtf8(), status, body.toUtf8(), delayMs);
}

QStringList ScreenRig::accountDataCalls() const
{
    return _parts->accountArea.calls();
}

void ScreenRig::showFilledAccount()
{
    _parts->accountArea.showFilledAccount();
}

QStringList ScreenRig::browserUrls() const
{
    return _parts->browserUrls;
}

// QDesktopServices calls this by the name given as a string in the constructor, so a new name must
// be changed there too, and the method must stay invokable.
void ScreenRig::_openInBrowser(const QUrl &url)
{
    _parts->browserUrls.append(url.toString());
}
