#include "shell/korvex_app.h"

#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "platform/host_data_protection.h"
#include "platform/host_secure_store.h"
#include "platform/settings_preference_store.h"
#include "shell/host_platform.h"
#include "shell/user_agent.h"
#include "shell/model_registry.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>

namespace {

const QUrl rootQml(QStringLiteral("qrc:/qt/qml/Korvex/Main.qml"));
const QString fontFolder = QStringLiteral(":/assets/fonts");
const QString translationFolder = QStringLiteral(":/i18n");

} // namespace

KorvexApp::KorvexApp(KorvexBridge &bridge, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _preferences(std::make_unique<SettingsPreferenceStore>())
    , _secureStore(std::make_unique<HostSecureStore>())
    , _protection(createHostDataProtection(*_secureStore))
    , _deviceIds(std::make_unique<DeviceIdService>(*_secureStore, HostPlatform::instance().tag()))
    , _registry(new ModelRegistry(&_engine))
{
    _loadFonts();
    _installTranslations();
    _provideModels();
}

KorvexApp::~KorvexApp() = default;

void KorvexApp::_provideModels()
{
    _registry->provideLazily<AccountProvider>([this] { return _createAccountProvider(); });
}

AccountProvider *KorvexApp::_createAccountProvider()
{
    const UserAgent &agent = UserAgent::current();
    _accountProvider = std::make_unique<AccountProvider>(AccountProvider::Environment{
        *_preferences, *_secureStore, *_protection, _bridge, *_deviceIds,
        agent.userAgentString(), agent.platformTag(),
        QString::fromUtf8(BuildConfig::defaultServerUrl)});
    _accountProvider->load();
    return _accountProvider.get();
}

bool KorvexApp::show()
{
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine.load(rootQml);
    if (window())
        return true;
    Log::line(QStringLiteral("[korvex] root window could not be built"));
    return false;
}

QQuickWindow *KorvexApp::window() const
{
    const auto roots = _engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

ModelRegistry &KorvexApp::registry() const
{
    return *_registry;
}

void KorvexApp::_installTranslations()
{
    if (_translator.load(QLocale(), QStringLiteral("korvex"), QStringLiteral("_"), translationFolder))
        QCoreApplication::installTranslator(&_translator);
}

void KorvexApp::_loadFonts()
{
    QDirIterator it(fontFolder, {QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    bool loaded = false;
    while (it.hasNext())
        loaded = QFontDatabase::addApplicationFont(it.next()) >= 0 || loaded;
    if (loaded) {
        QFont font(QStringLiteral("Inter"));
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
        QGuiApplication::setFont(font);
    }
}
