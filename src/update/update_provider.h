#pragma once

#include "async/async_operation.h"
#include "async/single_flight.h"
#include "update/update_check_state.h"
#include "update/update_info.h"
#include "update/update_preferences.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AccountProvider;
class AppLifecycle;
class Clock;
class PreferenceStore;
class UpdateService;

// Whether a newer client exists, for the connect page's banner and the
// settings tile. Asks the account server at most every six hours (and
// whenever the user asks), remembers the last check and the version the
// user put off across restarts, and opens the download page in the
// browser: nothing downloaded is ever run by the client.
class UpdateProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UpdateCheckState::Value state READ state NOTIFY changed)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY changed)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY changed)
    Q_PROPERTY(QString bannerVersion READ bannerVersion NOTIFY changed)

public:
    using UrlOpener = std::function<void(const QUrl &)>;
    static constexpr std::chrono::hours kCheckInterval{6};

    struct Environment
    {
        PreferenceStore &preferences;
        const Clock &clock;
        QString appVersion;  // "0.0.0" when unknown: never offered an update
        QString platformTag; // the host's tag, as the server files releases
        QString userAgent;
        UrlOpener openUrl;   // the host's default browser
        std::chrono::milliseconds requestHeadLimit{15000};
        // Each return to the foreground runs the throttled check.
        AppLifecycle *lifecycle = nullptr;
    };

    explicit UpdateProvider(Environment environment, QObject *parent = nullptr);
    ~UpdateProvider() override;

    UpdateCheckState::Value state() const { return _state; }
    const std::optional<UpdateInfo> &available() const { return _available; }
    bool hasUpdate() const { return _available.has_value(); }
    QString availableVersion() const { return _available ? _available->version : QString(); }
    // The available update unless the user put its version off.
    std::optional<UpdateInfo> bannerInfo() const;
    bool bannerShown() const { return bannerInfo().has_value(); }
    QString bannerVersion() const;
    std::optional<QString> snoozedVersion() const { return _preferences.snoozedVersion(); }
    QString serviceUrl() const;

    // Follows the account's server: a new server gets a new client and a
    // throttled check. Called at start-up and after each account change.
    void attachAccount(AccountProvider *account);
    void attachServer(const QString &baseUrl, const QString &webOrigin);

    // The background check: runs when six hours have passed since the last
    // completed one (or there never was one); failures are swallowed.
    QCoro::Task<> maybeCheck();
    // The user's check: not throttled, and the only thing that moves the
    // state. Joins a check already under way instead of starting another.
    Q_INVOKABLE AsyncOperation checkNow();
    // Hides the banner for the available version, also after a restart.
    Q_INVOKABLE void snooze();

    // The update's own page, else the account site's download page in the
    // given language. Empty when that is no web address.
    QUrl downloadUrl(const QString &languageCode) const;
    // Opens downloadUrl in the browser; false when there was nothing to open.
    Q_INVOKABLE bool openDownload(const QString &languageCode);

signals:
    void changed();

private:
    QCoro::Task<> _checkNow();
    QCoro::Task<bool> _check();
    QCoro::Task<bool> _fetchAndDecide();
    std::optional<UpdateInfo> _decide(const std::optional<UpdateInfo> &answer) const;
    bool _due() const;
    void _setState(UpdateCheckState::Value state);

    Environment _env;
    UpdatePreferences _preferences;
    std::shared_ptr<UpdateService> _service;
    QString _webOrigin;
    std::optional<UpdateInfo> _available;
    UpdateCheckState::Value _state = UpdateCheckState::Idle;
    SingleFlight<bool> _inFlight;
};
