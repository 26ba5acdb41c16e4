#include "app/korvex_app.h"

#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/user_agent_client.h"
#include "app/desktop_integration.h"
#include "app/model_registry.h"
#include "build_config.h"
#include "desktop/desktop_preferences.h"
#include "engine/korvex_bridge.h"
#include "lock/lock_provider.h"
#include "platform/app_lifecycle.h"
#include "platform/data_protection.h"
#include "platform/host_data_protection.h"
#include "platform/host_paths.h"
#include "platform/host_platform.h"
#include "platform/host_secure_store.h"
#include "platform/settings_preference_store.h"
#include "platform/system_theme_watch.h"
#include "platform/user_presence.h"
#include "platform/window_chrome.h"
#include "policy/policy_provider.h"
#include "shell/application_exit.h"
#include "shell/catalog_loader.h"
#include "shell/link_inbox.h"
#include "shell/locale_provider.h"
#include "shell/secret_field_guard.h"
#include "shell/theme_provider.h"
#include "shell/user_agent.h"
#include "speedtest/speed_test_service.h"
#include "support/support_provider.h"
#include "tunnel/setup_wizard_finisher.h"
#include "tunnel/split_tunnel_provider.h"
#include "tunnel/system_event_service.h"
#include "tunnel/tunnel_provider.h"
#include "tunnel/tunnel_sign_out.h"
#include "update/update_provider.h"
#include "util/clock.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QQuickWindow>
#include <QResource>

namespace {

const QUrl rootQml(QStringLiteral("qrc:/qt/qml/Korvex/App/Main.qml"));
const QString fontFolder = QStringLiteral(":/assets/fonts");

// A font's bytes where they already lie: a resource stored uncompressed is
// part of the program's read-only data, and the font database reads it in
// place rather than from a heap copy of every face.
QByteArray fontData(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The toolkit's notion of the platform brightness: its window colour.
bool platformPaletteIsDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The account server: fixed by the build. Development builds alone may be
// pointed elsewhere, so that tests can run their own server on a free port;
// a release build never lets the environment decide where credentials go.
QString accountServerUrl()
{
#ifdef KORVEX_SERVER_URL_FROM_ENV
    const QString fromEnvironment = qEnvironmentVariable("KORVEX_SERVER_URL");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
#endif
    return QString::fromUtf8(BuildConfig::defaultServerUrl);
}

// The root window's QML. Development builds let a test name another (one
// that cannot be built) to see the process end with an error.
QUrl rootQmlUrl()
{
#ifdef KORVEX_ROOT_QML_FROM_ENV
    const QString fromEnvironment = qEnvironmentVariable("KORVEX_ROOT_QML");
    if (!fromEnvironment.isEmpty())
        return QUrl(fromEnvironment);
#endif
    return rootQml;
}

} // namespace

KorvexApp::KorvexApp(KorvexBridge &bridge, LinkInbox &links, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _registry(new ModelRegistry(&_engine))
{
    _registry->provide(&links);
    _loadFonts();
    _openStores();
    _composeTunnel();
    _composeDesktop();
    _registerLazyModels();
}

KorvexApp::~KorvexApp() = default;

void KorvexApp::_openStores()
{
    _preferences = std::make_unique<SettingsPreferenceStore>();
    _secureStore = std::make_unique<HostSecureStore>();
    _dataProtection = createHostDataProtection(*_secureStore);
    _deviceIds = std::make_unique<DeviceIdService>(*_secureStore, HostPlatform::instance().tag());
}

// Composition steps 1 to 5: the tunnel, its split rules and the app lock,
// loaded without waiting, wired together and to the host's events.
void KorvexApp::_composeTunnel()
{
    _tunnel = new TunnelProvider(_bridge, *_preferences, *_dataProtection, this);
    _tunnel->loadConfig();
    _splitTunnel = new SplitTunnelProvider(*_preferences, this);
    _splitTunnel->loadRules();
    _composeLock();
    _tunnel->setSplitTunnelProvider(_splitTunnel);
    _tunnel->setConnectLock(_lock);
    _tunnel->bindSystemEvents(SystemEventService::instance());
    _registry->provide(_tunnel);
    _registry->provide(_splitTunnel);
    _registry->provide(new SetupWizardFinisher(*_tunnel, *_preferences, this));
}

void KorvexApp::_composeLock()
{
    _presence = UserPresence::createForHost();
    _lock = new LockProvider(LockProvider::Environment{*_preferences, *_secureStore, *_presence, Clock::system(),
                                                       AppLifecycle::followApplication(this)},
                             this);
    _lock->setSignOut([this] { return _signOutForgettingPin(); });
    connect(_lock, &LockProvider::changed, this, &KorvexApp::startSettledChanged);
    _lock->load();
    _registry->provide(_lock);
}

void KorvexApp::_composeDesktop()
{
    _desktop = std::make_unique<DesktopIntegration>(
        *_preferences,
        DesktopIntegration::Models{*_tunnel, *_lock, [this] { return _registry->get<AccountProvider>(); },
                                   [this] {
                                       auto *locales = _registry->get<LocaleProvider>();
                                       return locales ? locales->language() : QString();
                                   }});
    _registry->provide(_desktop->preferences());
}

// A forgotten PIN costs the session: the same sign-out as the account
// page's, the tunnel stopped and emptied first.
QCoro::Task<> KorvexApp::_signOutForgettingPin()
{
    AccountProvider *account = _registry->get<AccountProvider>();
    QCoro::Task<> signingOut = account->signOut();
    co_await std::move(signingOut);
}

void KorvexApp::_registerLazyModels()
{
    // Created on first use, in the order the screens may ask for them; the
    // root gate asks for the account, the root window for the theme and the
    // language, all on the first frame.
    _registry->provideLazily<AccountProvider>([this] { return _createAccountProvider(); });
    _registry->provideLazily<PolicyProvider>([this] { return _createPolicyProvider(); });
    _registry->provideLazily<UpdateProvider>([this] { return _createUpdateProvider(); });
    _registry->provideLazily<ThemeProvider>([this] { return _createThemeProvider(); });
    _registry->provideLazily<LocaleProvider>([this] { return _createLocaleProvider(); });
    _registry->provideLazily<SupportProvider>([this] { return _createSupportProvider(); });
    _registry->provideLazily<SpeedTestService>(
        [this] { return new SpeedTestService(_bridge, *_preferences, {}, this); });
}

bool KorvexApp::show()
{
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    SecretFieldGuard::install(_engine);
    // A start in the tray builds the window without showing it: nothing of
    // it reaches the screen unless the user is needed there.
    if (_desktop->mayStartHidden())
        _engine.setInitialProperties({{QStringLiteral("visible"), false}});
    _engine.load(rootQmlUrl());
    SecretFieldGuard::install(_engine);
    if (window()) {
        _desktop->attach(window(), [this] { raise(); }, [] { ApplicationExit::request(0); });
        // The title bar could not follow the theme before the window existed.
        if (auto *theme = _registry->get<ThemeProvider>())
            theme->syncTitleBar();
        return true;
    }
    Log::line(QStringLiteral("[korvex] root window could not be built"));
    return false;
}

QQuickWindow *KorvexApp::window() const
{
    const auto roots = _engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

void KorvexApp::raise()
{
    QQuickWindow *shown = window();
    if (!shown)
        return;
    shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
    shown->show();
    shown->raise();
    shown->requestActivate();
}

ModelRegistry &KorvexApp::registry() const
{
    return *_registry;
}

bool KorvexApp::startSettled() const
{
    return _accountProvider && _accountProvider->loaded() && (!_accountProvider->signedIn() || _lock->loaded());
}

AccountProvider *KorvexApp::_createAccountProvider()
{
    const UserAgent &agent = UserAgent::current();
    _accountProvider = std::make_unique<AccountProvider>(AccountProvider::Environment{
        *_preferences, *_secureStore, *_dataProtection, _bridge, *_deviceIds,
        agent.userAgentString(), agent.platformTag(),
        accountServerUrl()});
    // Signing out stops the tunnel and empties it of the account's servers
    // first, while the account (and the binder watching it) still knows
    // that a sign-out is under way.
    _accountProvider->setSignOutPreparation(
        [tunnel = QPointer<TunnelProvider>(_tunnel)] { return TunnelSignOut::prepare(tunnel); });
    connect(_accountProvider.get(), &AccountProvider::loadedChanged, this, &KorvexApp::startSettledChanged);
    _accountProvider->load();
    return _accountProvider.get();
}

PolicyProvider *KorvexApp::_createPolicyProvider()
{
    auto *policy = new PolicyProvider(_bridge, *_preferences, this);
    policy->start();
    // The personal rules follow the account in and out of its session.
    AccountProvider *account = _registry->get<AccountProvider>();
    policy->attachAccount(account);
    const auto attach = [policy, account] { policy->attachAccount(account); };
    for (auto signal : {&AccountProvider::loadedChanged, &AccountProvider::signedInChanged,
                        &AccountProvider::signInChanged, &AccountProvider::signingOutChanged,
                        &AccountProvider::serverChanged, &AccountProvider::configChanged,
                        &AccountProvider::meChanged, &AccountProvider::locationSelectionChanged,
                        &AccountProvider::locationsChanged})
        connect(account, signal, policy, attach);
    return policy;
}

UpdateProvider *KorvexApp::_createUpdateProvider()
{
    const UserAgent &agent = UserAgent::current();
    auto *updates = new UpdateProvider(
        UpdateProvider::Environment{*_preferences, Clock::system(), agent.appVersion(), agent.platformTag(),
                                    agent.userAgentString(),
                                    [](const QUrl &url) { QDesktopServices::openUrl(url); },
                                    std::chrono::milliseconds(UserAgentClient::defaultHeadLimit),
                                    AppLifecycle::followApplication(this)},
        this);
    // Checks follow the account's server.
    AccountProvider *account = _registry->get<AccountProvider>();
    updates->attachAccount(account);
    connect(account, &AccountProvider::serverChanged, updates, [updates, account] { updates->attachAccount(account); });
    return updates;
}

SupportProvider *KorvexApp::_createSupportProvider()
{
    const UserAgent &agent = UserAgent::current();
    return new SupportProvider(
        SupportProvider::Environment{*_registry->get<AccountProvider>(), *_tunnel, Clock::system(),
                                     agent.userAgentString(), agent.platformTag(), HostPaths::logFile()},
        this);
}

ThemeProvider *KorvexApp::_createThemeProvider()
{
    ThemeProvider::Host host{SystemThemeWatch::createForHost(),
                             [this](bool dark) { WindowChrome::setDarkTitleBar(window(), dark); },
                             &platformPaletteIsDark};
    auto *theme = new ThemeProvider(*_preferences, std::move(host), this);
    // Palette changes tell the toolkit's own notion of the host brightness.
    qApp->installEventFilter(this);
    return theme;
}

LocaleProvider *KorvexApp::_createLocaleProvider()
{
    auto *locales = new LocaleProvider(*_preferences, QLocale::system().uiLanguages(), this);
    _catalogLoader = std::make_unique<CatalogLoader>(*locales, &_engine);
    // The host's language list can change while the client runs.
    qApp->installEventFilter(this);
    return locales;
}

bool KorvexApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != qApp)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::LocaleChange) {
        if (auto *locales = _registry->get<LocaleProvider>())
            locales->setSystemLanguages(QLocale::system().uiLanguages());
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        if (auto *theme = _registry->get<ThemeProvider>())
            theme->platformBrightnessChanged();
    }
    return QObject::eventFilter(watched, event);
}

void KorvexApp::_loadFonts()
{
    QDirIterator it(fontFolder, {QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    bool loaded = false;
    while (it.hasNext())
        loaded = QFontDatabase::addApplicationFontFromData(fontData(it.next())) >= 0 || loaded;
    if (loaded) {
        QFont font(QStringLiteral("Inter"));
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
        QGuiApplication::setFont(font);
    }
}
