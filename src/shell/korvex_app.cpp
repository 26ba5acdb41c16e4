/*
 * Builds the client around one QML engine. Construction loads the fonts and registers factories
 * for the theme and locale models; show() then loads the root QML. The factories run when a model
 * is first asked for, and each also installs this object as an event filter on the application.
 * From then on, changes of the system's language or palette reach the models through
 * eventFilter().
 */
#include "shell/korvex_app.h"

#include "engine/korvex_bridge.h"
#include "platform/system_theme_watch.h"
#include "platform/window_chrome.h"
#include "shell/catalog_loader.h"
#include "shell/locale_provider.h"
#include "shell/model_registry.h"
#include "shell/theme_provider.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QQuickWindow>

namespace {

const QUrl rootQml(QStringLiteral("qrc:/qt/qml/Korvex/Main.qml"));
const QString fontFolder = QStringLiteral(":/assets/fonts");

// The toolkit's notion of the platform brightness: its window colour.
bool platformPaletteIsDark()
{
    // Lightness runs from 0 to 255, so 128 is the middle: a white window (255) counts as light, a
    // black one (0) as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

KorvexApp::KorvexApp(KorvexBridge &bridge, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _registry(new ModelRegistry(&_engine))
{
    // The application font is set before any QML is loaded, so the first items are already laid
    // out with it.
    _loadFonts();
    _registerModels();
}

KorvexApp::~KorvexApp() = default;

bool KorvexApp::show()
{
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A qrc URL loads synchronously, so window() can tell the outcome right after this call.
    _engine.load(rootQml);
    if (window()) {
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
    // Null when loading failed, and also when the root object is not a window.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

ModelRegistry &KorvexApp::registry() const
{
    return *_registry;
}

void KorvexApp::_registerModels()
{
    // Created on first use; the root window asks for both on its first frame.
    _registry->provideLazily<ThemeProvider>([this] { return _createThemeProvider(); });
    _registry->provideLazily<LocaleProvider>([this] { return _createLocaleProvider(); });
}

ThemeProvider *KorvexApp::_createThemeProvider()
{
    // The title bar callback asks for window() on each call instead of capturing it, since the
    // theme may be created while the root window is still being built.
    ThemeProvider::Host host{SystemThemeWatch::createForHost(),
                             [this](bool dark) { WindowChrome::setDarkTitleBar(window(), dark); },
                             &platformPaletteIsDark};
    auto *theme = new ThemeProvider(_preferences, std::move(host), this);
    // Palette changes tell the toolkit's own notion of the host brightness.
    qApp->installEventFilter(this);
    return theme;
}

LocaleProvider *KorvexApp::_createLocaleProvider()
{
    auto *locales = new LocaleProvider(_preferences, QLocale::system().uiLanguages(), this);
    // The loader applies the language in its constructor, so the catalog is in place before the
    // caller gets the provider. The provider is a child of this object and the loader a member, so
    // the loader is destroyed first and its reference stays valid.
    _catalogLoader = std::make_unique<CatalogLoader>(*locales, &_engine);
    // The host's language list can change while the client runs.
    qApp->installEventFilter(this);
    return locales;
}

bool KorvexApp::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too; only those sent to
    // the application itself count here. Although both factories install the filter, Qt keeps a
    // single entry for it, so an event is not handled twice.
    if (watched != qApp)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::LocaleChange) {
        if (auto *locales = _registry->get<LocaleProvider>())
            locales->setSystemLanguages(QLocale::system().uiLanguages());
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        if (auto *theme = _registry->get<ThemeProvider>())
            theme->platformBrightnessChanged();
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void KorvexApp::_loadFonts()
{
    QDirIterator it(fontFolder, {QStringLiteral("*.otf"), QStringLiteral("*.ttf")});
    bool loaded = false;
    // The call stands left of the || so that it runs for every file; the other way round, the
    // first success would stop further fonts from being added. A failure returns -1.
    while (it.hasNext())
        loaded = QFontDatabase::addApplicationFont(it.next()) >= 0 || loaded;
    if (loaded) {
        QFont font(QStringLiteral("Inter"));
        // Only the family changes; the size stays the platform's.
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
        QGuiApplication::setFont(font);
    }
}
