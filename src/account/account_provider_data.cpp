/*
 * Runs the account-data requests, each as an operation that _withAccess calls with an access
 * token. Lists, usage and similar reads mostly go through _orFallback, and simple commands through
 * _succeeds; both log a failure and return a plain value. Operations whose caller needs the reason
 * let the exception through, after a check that throws when the service or session is missing.
 * Changes to the sign-in methods end with _pullMe, which must come after the server has accepted
 * the change. The operations hold the service and their arguments by value because they are used
 * across waits.
 */
#include "account/account_provider.h"

#include "account/account_service.h"
#include "account/api_exception.h"
#include "account/state_error.h"
#include "util/log.h"

// The account-data operations: each runs through the session layer and
// turns a failure into the fallback its screens expect.

template <typename T>
QCoro::Task<T> AccountProvider::_orFallback(QString name, Operation<T> operation, T fallback)
{
    // Without a service or session the operation is not run and nothing is logged, as this is a
    // normal state and not a failure.
    if (!_canCallAccount())
        co_return fallback;
    try {
        QCoro::Task<T> calling = _withAccess<T>(std::move(operation));
        co_return co_await std::move(calling);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] %1 failed: %2").arg(name, QString::fromUtf8(error.what())));
    }
    // Reached only after an exception, since a successful call has already returned its own
    // result.
    co_return fallback;
}

// The counterpart of _orFallback for operations without a result: finishing without an exception
// is the success. False therefore covers both a failed request and one that was not sent.
QCoro::Task<bool> AccountProvider::_succeeds(QString name, Operation<void> operation)
{
    if (!_canCallAccount())
        co_return false;
    try {
        QCoro::Task<> calling = _withAccess<void>(std::move(operation));
        co_await std::move(calling);
        co_return true;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] %1 failed: %2").arg(name, QString::fromUtf8(error.what())));
    }
    co_return false;
}

// Needs both a configured service and a session; either one can be missing without the other.
bool AccountProvider::_canCallAccount() const
{
    return service() && signedIn();
}

// Checks the service only, not the session. Inside a coroutine the exception is kept in the task
// and appears when the caller awaits it.
void AccountProvider::_requireService() const
{
    if (!service())
        throw StateError(QStringLiteral("server_url_missing"));
}

// Throws the same error for a missing service as for a missing session, with status 401 although
// no request was made, so callers handle it like the server's own refusal.
void AccountProvider::_requireSessionForApi() const
{
    if (!_canCallAccount())
        throw ApiException(QStringLiteral("not_authenticated"), 401);
}

// Signed out gives an empty list, but a failed request throws. Unlike listSessions, this lets the
// caller tell "no devices" from "could not ask".
QCoro::Task<QList<TunnelDevice>> AccountProvider::listDevices()
{
    if (!_canCallAccount())
        co_return QList<TunnelDevice>();
    const auto service = this->service();
    Operation<QList<TunnelDevice>> list = [service](QString token) {
        return service->listDevices(token);
    };
    QCoro::Task<QList<TunnelDevice>> listing = _withAccess<QList<TunnelDevice>>(std::move(list));
    co_return co_await std::move(listing);
}

QCoro::Task<bool> AccountProvider::deleteDevice(QString id)
{
    // The service may still be null here. That does no harm, because _succeeds checks for it
    // before the lambda can run.
    const auto service = this->service();
    Operation<void> remove = [service, id](QString token) {
        return service->deleteDevice(token, id);
    };
    co_return co_await _succeeds(QStringLiteral("deleteDevice"), std::move(remove));
}

QCoro::Task<QList<DeviceSession>> AccountProvider::listSessions()
{
    const auto service = this->service();
    Operation<QList<DeviceSession>> list = [service](QString token) {
        return service->listSessions(token);
    };
    // The empty list stands for a failure as well as for no sessions; only the log tells them
    // apart.
    co_return co_await _orFallback<QList<DeviceSession>>(QStringLiteral("listSessions"),
                                                         std::move(list), {});
}

QCoro::Task<bool> AccountProvider::revokeSession(QString id)
{
    const auto service = this->service();
    Operation<void> revoke = [service, id](QString token) {
        return service->revokeSession(token, id);
    };
    co_return co_await _succeeds(QStringLiteral("revokeSession"), std::move(revoke));
}

QCoro::Task<UsageReport> AccountProvider::getUsage(QString period)
{
    const auto service = this->service();
    Operation<UsageReport> get = [service, period](QString token) {
        return service->getUsage(token, period);
    };
    // The fallback repeats the requested period and sets noQuota instead of 0, so a failed request
    // does not read as a used-up quota. For a period of "month" it holds "month", 0 bytes and an
    // empty plan.
    UsageReport fallback;
    fallback.period = period;
    fallback.totalBytes = 0;
    fallback.quotaRemaining = UsageReport::noQuota;
    fallback.plan.clear();
    co_return co_await _orFallback<UsageReport>(QStringLiteral("getUsage"), std::move(get),
                                                std::move(fallback));
}

QCoro::Task<QList<UsageByNode>> AccountProvider::getUsageByNode(QString period)
{
    const auto service = this->service();
    Operation<QList<UsageByNode>> get = [service, period](QString token) {
        return service->getUsageByNode(token, period);
    };
    co_return co_await _orFallback<QList<UsageByNode>>(QStringLiteral("getUsageByNode"),
                                                       std::move(get), {});
}

QCoro::Task<QList<PaymentRecord>> AccountProvider::listPayments()
{
    const auto service = this->service();
    Operation<QList<PaymentRecord>> list = [service](QString token) {
        return service->listPayments(token);
    };
    co_return co_await _orFallback<QList<PaymentRecord>>(QStringLiteral("listPayments"),
                                                         std::move(list), {});
}

QCoro::Task<std::optional<SubscriptionInfo>> AccountProvider::getSubscription()
{
    const auto service = this->service();
    Operation<std::optional<SubscriptionInfo>> get = [service](QString token) {
        return service->getSubscription(token);
    };
    // Nothing is returned both when the service reports no subscription and when the request
    // fails, so callers must not take it as proof that there is none.
    co_return co_await _orFallback<std::optional<SubscriptionInfo>>(
        QStringLiteral("getSubscription"), std::move(get), std::nullopt);
}

QCoro::Task<PromoRedemption> AccountProvider::redeemPromo(QString code)
{
    // Checked up front and run without a fallback, so the caller receives the exception and can
    // show why a code was refused.
    _requireSessionForApi();
    const auto service = this->service();
    Operation<PromoRedemption> redeem = [service, code](QString token) {
        return service->redeemPromo(token, code);
    };
    QCoro::Task<PromoRedemption> redeeming = _withAccess<PromoRedemption>(std::move(redeem));
    co_return co_await std::move(redeeming);
}

QCoro::Task<std::optional<ReferralsInfo>> AccountProvider::getReferrals()
{
    const auto service = this->service();
    Operation<std::optional<ReferralsInfo>> get =
        [service](QString token) -> QCoro::Task<std::optional<ReferralsInfo>> {
        co_return co_await service->getReferrals(token);
    };
    co_return co_await _orFallback<std::optional<ReferralsInfo>>(QStringLiteral("getReferrals"),
                                                                 std::move(get), std::nullopt);
}

QCoro::Task<bool> AccountProvider::approveQrLogin(QString deviceLabel, QString nonce)
{
    const auto service = this->service();
    Operation<void> approve = [service, deviceLabel, nonce](QString token) {
        // Both arguments are strings, so the compiler would not notice a swap: the label goes
        // before the nonce.
        return service->qrApprove(token, deviceLabel, nonce);
    };
    co_return co_await _succeeds(QStringLiteral("approveQrLogin"), std::move(approve));
}

QCoro::Task<WebHandoff> AccountProvider::createWebHandoff()
{
    // A handoff has no useful fallback value, so a missing session and a failed request both reach
    // the caller as exceptions.
    _requireSessionForApi();
    const auto service = this->service();
    Operation<WebHandoff> create = [service](QString token) {
        return service->createWebHandoff(token);
    };
    QCoro::Task<WebHandoff> creating = _withAccess<WebHandoff>(std::move(create));
    co_return co_await std::move(creating);
}

QCoro::Task<std::optional<AccountProvider::Json>> AccountProvider::fetchPolicyPref()
{
    // An empty result means only that there was no service or session to ask with; a failed
    // request throws instead.
    if (!_canCallAccount())
        co_return std::nullopt;
    const auto service = this->service();
    Operation<Json> get = [service](QString token) { return service->getPolicy(token); };
    QCoro::Task<Json> getting = _withAccess<Json>(std::move(get));
    co_return co_await std::move(getting);
}

QCoro::Task<> AccountProvider::attachEmail(QString email, QString password)
{
    _requireService();
    const auto service = this->service();
    Operation<void> attach = [service, email, password](QString token) {
        return service->attachEmail(token, email, password);
    };
    QCoro::Task<> attaching = _withAccess<void>(std::move(attach));
    co_await std::move(attaching);
    // Skipped when the attach throws, so the account data is pulled again only after a change that
    // took effect.
    co_await _pullMe();
}

QCoro::Task<> AccountProvider::detachEmail()
{
    _requireService();
    const auto service = this->service();
    Operation<void> detach = [service](QString token) { return service->detachEmail(token); };
    QCoro::Task<> detaching = _withAccess<void>(std::move(detach));
    co_await std::move(detaching);
    // As in attachEmail, this runs only once the server has accepted the change.
    co_await _pullMe();
}

QCoro::Task<QString> AccountProvider::attachPassphrase()
{
    _requireService();
    const auto service = this->service();
    Operation<QString> attach = [service](QString token) {
        return service->attachPassphrase(token);
    };
    QCoro::Task<QString> attaching = _withAccess<QString>(std::move(attach));
    // The passphrase comes from the service and is passed to the caller; nothing here stores or
    // logs it, so the caller has to show or keep it.
    const QString passphrase = co_await std::move(attaching);
    co_await _pullMe();
    co_return passphrase;
}

QCoro::Task<> AccountProvider::detachPassphrase()
{
    _requireService();
    const auto service = this->service();
    Operation<void> detach = [service](QString token) { return service->detachPassphrase(token); };
    QCoro::Task<> detaching = _withAccess<void>(std::move(detach));
    co_await std::move(detaching);
    co_await _pullMe();
}
