#include "screen_rig.h"

#include "../unit/tunnel/tunnel_rig.h"

#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "shell/catalog_loader.h"
#include "shell/locale_provider.h"
#include "shell/model_registry.h"
#include "shell/theme_provider.h"
#include "platform/system_theme_watch.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "tunnel/setup_wizard_finisher.h"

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

struct ScreenRig::Parts
{
    TunnelRig tunnel;
    ScriptedHttpServer server;
    MemorySecureStore secure;
    QTemporaryDir sessionDir;
    std::unique_ptr<DeviceIdService> deviceIds;
    std::unique_ptr<AccountProvider> account;
    std::optional<ScriptedResponse> signInAnswer;
    QList<QByteArray> signInBodies;
    bool startHeld = false;
    QString heldExport = QStringLiteral("startDesktopVPN");
    // Screen tests run in English unless a test picks another language.
    LocaleProvider locales{tunnel.prefs, {QStringLiteral("en")}};
    ThemeProvider theme{tunnel.prefs, ThemeProvider::Host{std::make_unique<SilentThemeWatch>(),
                                                          [](bool) {}, [] { return true; }}};
    SetupWizardFinisher setupWizard{*tunnel.tunnel, tunnel.prefs};
};

ScreenRig::ScreenRig(QObject *parent)
    : QObject(parent)
    , _parts(std::make_unique<Parts>())
{
    Parts &parts = *_parts;
    parts.server.listen();
    parts.server.route("GET", "/v1/locations", [](const RecordedRequest &) {
        return ScriptedResponse::json(200, R"({"countries":[]})");
    });
    const auto signIn = [&parts](const RecordedRequest &request) {
        parts.signInBodies.append(request.body);
        return parts.signInAnswer.value_or(ScriptedResponse::json(500, "{}"));
    };
    parts.server.route("POST", "/v1/auth/login", signIn);
    parts.server.route("POST", "/v1/auth/register", signIn);
    parts.deviceIds = std::make_unique<DeviceIdService>(
        parts.secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-screens"); });
    parts.account = std::make_unique<AccountProvider>(AccountProvider::Environment{
        parts.tunnel.prefs, parts.secure, parts.tunnel.protection, parts.tunnel.bridge,
        *parts.deviceIds, "korvex-linux/test", "linux", parts.server.baseUrl().toString(),
        parts.sessionDir.path()});
    awaitTask(parts.account->load());
}

ScreenRig::~ScreenRig() = default;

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
    _parts->tunnel.engine.holdNext(_parts->heldExport);
}

void ScreenRig::releaseStart(const QString &answer)
{
    _parts->tunnel.engine.release(_parts->heldExport, answer);
}

void ScreenRig::answerStart(const QString &answer)
{
    _parts->tunnel.engine.answer(QStringLiteral("startTunnel"), answer);
    _parts->tunnel.engine.answer(QStringLiteral("startDesktopVPN"), answer);
}

void ScreenRig::answerSignIn(int status, const QString &body, int delayMs)
{
    ScriptedResponse response = ScriptedResponse::json(status, body.toUtf8());
    response.delayMs = delayMs;
    _parts->signInAnswer = response;
}

QString ScreenRig::lastSignInBody() const
{
    return _parts->signInBodies.isEmpty() ? QString() : QString::fromUtf8(_parts->signInBodies.last());
}

int ScreenRig::signInCount() const
{
    return int(_parts->signInBodies.size());
}

bool ScreenRig::stored(const QString &key) const
{
    return _parts->tunnel.prefs.contains(key);
}

bool ScreenRig::storedBoolean(const QString &key) const
{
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
    return call ? call->args : QStringList();
}

void ScreenRig::answerEngine(const QString &exportName, const QString &answer)
{
    _parts->tunnel.engine.answer(exportName, answer);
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
    _parts->account->clearLoginError();
}

void ScreenRig::showLoginError()
{
    answerSignIn(401, QStringLiteral(R"({"error":"invalid_credentials"})"));
    awaitTask(_parts->account->login(QStringLiteral("ann@example.org"), QStringLiteral("not-the-password"),
                                     QStringLiteral("en")));
}

void ScreenRig::showDisconnected()
{
    TunnelProvider &model = tunnel();
    if (_parts->startHeld) {
        _parts->startHeld = false;
        releaseStart(QString());
        if (!QTest::qWaitFor([&model] { return model.state() != TunnelState::Connecting; }))
            qWarning("ScreenRig: the held start did not end");
    }
    if (model.state() != TunnelState::Disconnected)
        _parts->tunnel.run(model.disconnect());
    if (model.killSwitch())
        _parts->tunnel.run(model.setKillSwitch(false));
    answerStart(QString());
}

bool ScreenRig::showConnected()
{
    showDisconnected();
    FakeClock &clock = _parts->tunnel.clock;
    clock.advance(clock.now().secsTo(QDateTime::currentDateTime()) - 3725);
    _parts->tunnel.engine.queueStats({QStringLiteral(
        R"({"bytes_up":48234496,"bytes_down":1288490188,"connected":true,"conn_state":"connected"})")});
    _parts->tunnel.run(tunnel().connect());
    return QTest::qWaitFor([this] { return tunnel().hasStats(); });
}

bool ScreenRig::showConnecting()
{
    showDisconnected();
    holdStart();
    _parts->startHeld = true;
    tunnel().connect();
    return QTest::qWaitFor([this] { return tunnel().state() == TunnelState::Connecting; });
}

void ScreenRig::showError(const QString &code, bool killSwitch)
{
    showDisconnected();
    answerStart(code);
    _parts->tunnel.run(tunnel().connect());
    answerStart(QString());
    if (killSwitch)
        _parts->tunnel.run(tunnel().setKillSwitch(true));
}
