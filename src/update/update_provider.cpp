/*
 * Decides whether a release newer than the running one is on offer and where its download page is.
 * A new server address, a return to the foreground and the user's request lead to _check, which
 * lets one fetch run at a time; its answer becomes _available, from which the banner and the
 * download address are derived. Background checks are throttled by the stored last check time,
 * while the user's check reports its outcome through the state. These coroutines may outlive the
 * object, so members are touched after a wait only once a QPointer confirms it still exists.
 */
#include "update/update_provider.h"

#include "account/account_provider.h"
#include "account/user_agent_client.h"
#include "update/update_service.h"
#include "platform/app_lifecycle.h"
#include "util/clock.h"

#include <QPointer>

namespace {

// Hosts the server publishes no desktop releases for.
bool platformHasReleases(const QString &tag)
{
    return tag != QLatin1String("web") && tag != QLatin1String("unknown");
}

// Only a web page may be opened: an address from the server must never make
// the host open a local file or hand a custom scheme to another program.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

UpdateProvider::UpdateProvider(Environment environment, QObject *parent)
    : QObject(parent)
    , _env(std::move(environment))
    , _preferences(_env.preferences)
{
    if (_env.lifecycle) {
        connect(_env.lifecycle, &AppLifecycle::changed, this, [this](AppLifecycle::State state) {
            if (state == AppLifecycle::Resumed)
                maybeCheck();
        });
    }
}

UpdateProvider::~UpdateProvider() = default;

std::optional<UpdateInfo> UpdateProvider::bannerInfo() const
{
    // A snooze covers one version: with 1.4.0 put off, an available 1.5.0 shows the banner again.
    if (!_available || _available->version == _preferences.snoozedVersion())
        return std::nullopt;
    return _available;
}

QString UpdateProvider::bannerVersion() const
{
    const std::optional<UpdateInfo> banner = bannerInfo();
    return banner ? banner->version : QString();
}

QString UpdateProvider::serviceUrl() const
{
    return _service ? _service->baseUrl() : QString();
}

// ---- Following the account ----

void UpdateProvider::attachAccount(AccountProvider *account)
{
    if (account)
        attachServer(account->serverUrlText(), account->webOrigin());
}

void UpdateProvider::attachServer(const QString &baseUrl, const QString &webOrigin)
{
    const QString url = baseUrl.trimmed();
    if (url.isEmpty())
        return;
    // Stored before the early return, so a changed site address takes effect even when the server
    // stays the same.
    _webOrigin = webOrigin;
    if (_service && _service->baseUrl() == url)
        return;
    _service = std::make_shared<UpdateService>(
        url, std::make_shared<UserAgentClient>(_env.userAgent, _env.requestHeadLimit));
    maybeCheck();
}

// ---- Checks ----

bool UpdateProvider::_due() const
{
    const std::optional<QDateTime> &last = _preferences.lastCheck();
    // The boundary counts: exactly 21,600,000 ms after the last check a new one is due.
    return !last || last->msecsTo(_env.clock.now()) >= std::chrono::milliseconds(kCheckInterval).count();
}

QCoro::Task<> UpdateProvider::maybeCheck()
{
    _preferences.load();
    if (!_due())
        co_return;
    try {
        QCoro::Task<bool> checking = _check();
        co_await std::move(checking);
    } catch (const std::exception &) {
        // Silent: the last check time stays, so the next trigger tries again.
    }
}

AsyncOperation UpdateProvider::checkNow()
{
    return _checkNow();
}

QCoro::Task<> UpdateProvider::_checkNow()
{
    const QPointer<UpdateProvider> self(this);
    _preferences.load();
    _setState(UpdateCheckState::Checking);
    // Stays Error if the check throws, so the state leaves Checking on failure too.
    UpdateCheckState::Value outcome = UpdateCheckState::Error;
    try {
        QCoro::Task<bool> checking = _check();
        co_await std::move(checking);
        if (self)
            outcome = _available ? UpdateCheckState::Available : UpdateCheckState::UpToDate;
    } catch (const std::exception &) {
    }
    if (self)
        _setState(outcome);
}

// One fetch at a time: a check that arrives while one runs waits for its
// outcome instead of asking the server again.
QCoro::Task<bool> UpdateProvider::_check()
{
    // Returning here leaves the last check time untouched, so a skipped attempt does not use up
    // the six hours.
    if (!_service || !platformHasReleases(_env.platformTag))
        co_return false;
    const QPointer<UpdateProvider> self(this);
    SingleFlight<bool>::Work work = [self]() -> QCoro::Task<bool> {
        if (!self)
            co_return false;
        QCoro::Task<bool> fetching = self->_fetchAndDecide();
        co_return co_await std::move(fetching);
    };
    QCoro::Task<bool> joined = _inFlight.run(std::move(work));
    co_return co_await std::move(joined);
}

QCoro::Task<bool> UpdateProvider::_fetchAndDecide()
{
    const QPointer<UpdateProvider> self(this);
    // This copy keeps the service alive through the wait, even if attachServer replaces _service
    // meanwhile.
    const std::shared_ptr<UpdateService> service = _service;
    QCoro::Task<std::optional<UpdateInfo>> fetching = service->fetchLatest(_env.platformTag);
    // A failure throws out of here, leaving the last check time and _available as they were.
    const std::optional<UpdateInfo> answer = co_await std::move(fetching);
    if (!self)
        co_return false;
    // An answer of nothing counts as a completed check too, and further down it clears an earlier
    // offer.
    _preferences.setLastCheck(_env.clock.now());
    std::optional<UpdateInfo> next = _decide(answer);
    // Only the versions are compared: a new address for the same version is stored without a
    // signal.
    const bool sameVersion = (next ? std::optional<QString>(next->version) : std::nullopt)
                          == (_available ? std::optional<QString>(_available->version) : std::nullopt);
    _available = std::move(next);
    if (!sameVersion)
        emit changed();
    co_return true;
}

std::optional<UpdateInfo> UpdateProvider::_decide(const std::optional<UpdateInfo> &answer) const
{
    if (!answer || _env.appVersion == QLatin1String("0.0.0"))
        return std::nullopt;
    // Strictly newer only: running 1.2.3, an answer of 1.2.3-beta compares equal and offers
    // nothing.
    if (!UpdateService::isNewer(answer->version, _env.appVersion))
        return std::nullopt;
    return answer;
}

void UpdateProvider::_setState(UpdateCheckState::Value state)
{
    _state = state;
    emit changed();
}

// ---- Banner and download ----

void UpdateProvider::snooze()
{
    if (!_available)
        return;
    _preferences.load();
    _preferences.setSnoozedVersion(_available->version);
    emit changed();
}

QUrl UpdateProvider::downloadUrl(const QString &languageCode) const
{
    QString address = _available ? _available->url : QString();
    // For language en the fallback is the web origin followed by /en/download. With an empty
    // origin that has no host, so isWebAddress refuses it and the result is an empty URL.
    if (address.isEmpty())
        address = _webOrigin + QLatin1Char('/') + languageCode + QStringLiteral("/download");
    // Strict parsing makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(address, QUrl::StrictMode);
    return isWebAddress(url) ? url : QUrl();
}

bool UpdateProvider::openDownload(const QString &languageCode)
{
    const QUrl url = downloadUrl(languageCode);
    if (url.isEmpty() || !_env.openUrl)
        return false;
    _env.openUrl(url);
    return true;
}
