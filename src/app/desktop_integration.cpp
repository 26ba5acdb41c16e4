/*
 * Builds the tray, the window keeper and the notifications around the client's window, and decides
 * whether a hidden start stays hidden. attach() either waits for the first frame before calling
 * _compose(), or, for a hidden start, composes at once and goes on to _decideStart(). That step
 * returns through signals until both the account and the lock are loaded, then shows the window or
 * leaves it in the tray. _composed and _decided let each step take effect once.
 */
#include "app/desktop_integration.h"

#include "account/account_provider.h"
#include "desktop/desktop_preferences.h"
#include "desktop/desktop_tray.h"
#include "desktop/start_window_rule.h"
#include "desktop/tray_window_keeper.h"
#include "desktop/tunnel_notifications.h"
#include "lock/lock_provider.h"
#include "platform/desktop_notifier.h"
#include "platform/system_tray.h"
#include "tunnel/tunnel_provider.h"
#include "util/clock.h"
#include "util/country_names.h"
#include "util/log.h"

#include <QGuiApplication>
#include <QQuickWindow>

DesktopIntegration::DesktopIntegration(PreferenceStore &prefs, Models models, QObject *parent)
    : QObject(parent)
    , _models(std::move(models))
    , _prefs(new DesktopPreferences(prefs, this))
{
}

DesktopIntegration::~DesktopIntegration()
{
    // The notifications read the notifier, which may read the tray.
    delete _notifications;
    _notifier.reset();
}

bool DesktopIntegration::mayStartHidden() const
{
    return _prefs->startMinimised() && _prefs->windowSeen();
}

void DesktopIntegration::attach(QQuickWindow *window, std::function<void()> show, std::function<void()> quit)
{
    _window = window;
    _show = std::move(show);
    _quit = std::move(quit);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            _prefs->markWindowSeen();
    });
    // A window already on screen sends no visibleChanged for it, so the signal alone would miss
    // this case.
    if (window->isVisible())
        _prefs->markWindowSeen();
    _startHidden = mayStartHidden();
    // A hidden window swaps no frame to wait for. The tray must also exist before the decision,
    // which asks whether it is available.
    if (_startHidden) {
        _compose();
        _decideStart();
        return;
    }
    // Frames may be swapped on the render thread; the tray is built on ours.
    connect(window, &QQuickWindow::frameSwapped, this, &DesktopIntegration::_compose,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void DesktopIntegration::_compose()
{
    // The queued call can arrive after the window has been destroyed; _window is then null and
    // nothing is built.
    if (_composed || !_window)
        return;
    _composed = true;
    // Passed as a function, so that the name can be worked out afresh, in the language then in
    // effect.
    const auto location = [this] { return _locationName(); };
    _tray = std::make_unique<DesktopTray>(_models.tunnel, SystemTray::createForHost(), location);
    connect(_tray.get(), &DesktopTray::openRequested, this, [this] { _show(); });
    connect(_tray.get(), &DesktopTray::quitRequested, this, [this] { _quit(); });
    if (AccountProvider *account = _models.account())
        connect(account, &AccountProvider::locationsChanged, _tray.get(), &DesktopTray::refresh);
    _prefs->setTrayAvailable(_tray->available());

    // The client outlives its window only where the tray leads back to it;
    // the keeper quits by itself where it does not.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    DesktopTray *tray = _tray.get();
    new TrayWindowKeeper(_window, *_prefs,
                         {[tray] { return tray->available(); },
                          [tray] { tray->tray().showMessage(qtTrId("trayKeptTitle"), qtTrId("trayKeptBody")); },
                          _quit},
                         this);

    // Built after the tray, because the notifier takes a pointer to it and the notifications a
    // reference to the notifier. The destructor takes the two down in the opposite order.
    _notifier = DesktopNotifier::createForHost(&_tray->tray());
    _notifications = new TunnelNotifications(_models.tunnel, *_notifier, *_prefs, Clock::system(), location);
}

// Hidden only while the user has nothing to do in the window: the decision
// waits for the session and the lock to be read.
void DesktopIntegration::_decideStart()
{
    // Once decided, a later change of session or lock no longer shows the window from here.
    if (_decided)
        return;
    AccountProvider *account = _models.account();
    LockProvider &lock = _models.lock;
    if (!account->loaded() || !lock.loaded()) {
        // This function can run several times before both are loaded, for example when the lock
        // changes twice while the account still loads; unique connections keep those runs from
        // piling up.
        connect(account, &AccountProvider::loadedChanged, this, &DesktopIntegration::_decideStart,
                Qt::UniqueConnection);
        connect(&lock, &LockProvider::changed, this, &DesktopIntegration::_decideStart, Qt::UniqueConnection);
        return;
    }
    _decided = true;
    // Drops only connections whose receiver is this object. The one that refreshes the tray on
    // locationsChanged has the tray as receiver and stays.
    disconnect(account, nullptr, this, nullptr);
    disconnect(&lock, nullptr, this, nullptr);
    StartWindowRule::Facts facts;
    facts.startMinimised = _prefs->startMinimised();
    // _tray is still null when _compose() returned early.
    facts.trayAvailable = _tray && _tray->available();
    facts.firstRun = !_prefs->windowSeen();
    facts.signedIn = account->signedIn();
    // A lock without a PIN does not count as locked, as there would be nothing to enter in the
    // window.
    facts.locked = lock.pinSet() && lock.locked();
    if (StartWindowRule::showWindow(facts)) {
        _show();
        return;
    }
    Log::line(QStringLiteral("[korvex] started in the tray"));
}

// Gives an empty text without a selection, the tunnel's own label when the active server's host
// leads to no known location, and otherwise the country, followed by the city if it has a name.
QString DesktopIntegration::_locationName() const
{
    TunnelProvider &tunnel = _models.tunnel;
    if (!tunnel.hasSelection())
        return {};
    AccountProvider *account = _models.account();
    const std::optional<LocationPath> path =
        account ? account->lookupLocationPathByHost(tunnel.activeServer()) : std::nullopt;
    if (!path)
        return tunnel.activeLabel();
    const QString country = countryDisplayName(path->country.code, _models.language());
    return path->city.name.isEmpty() ? country : country + QStringLiteral(" · ") + path->city.name;
}
