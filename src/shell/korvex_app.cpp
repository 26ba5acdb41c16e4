#include "shell/korvex_app.h"

#include "engine/korvex_bridge.h"
#include "platform/data_protection.h"
#include "platform/host_data_protection.h"
#include "platform/host_secure_store.h"
#include "platform/settings_preference_store.h"
#include "shell/model_registry.h"
#include "tunnel/split_tunnel_provider.h"
#include "tunnel/system_event_service.h"
#include "tunnel/tunnel_provider.h"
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
    , _registry(new ModelRegistry(&_engine))
{
    _loadFonts();
    _installTranslations();
    _openStores();
    _composeTunnel();
}

KorvexApp::~KorvexApp() = default;

void KorvexApp::_openStores()
{
    _preferences = std::make_unique<SettingsPreferenceStore>();
    _secureStore = std::make_unique<HostSecureStore>();
    _dataProtection = createHostDataProtection(*_secureStore);
}

// Composition steps 1, 2, 4 and 5: the tunnel and its split rules, loaded
// without waiting, wired together and to the host's events. The lock model
// joins as the tunnel's ConnectLock once it exists (step 3).
void KorvexApp::_composeTunnel()
{
    _tunnel = new TunnelProvider(_bridge, *_preferences, *_dataProtection, this);
    _tunnel->loadConfig();
    _splitTunnel = new SplitTunnelProvider(*_preferences, this);
    _splitTunnel->loadRules();
    _tunnel->setSplitTunnelProvider(_splitTunnel);
    _tunnel->bindSystemEvents(SystemEventService::instance());
    _registry->provide(_tunnel);
    _registry->provide(_splitTunnel);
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
