/*
 * Sends account requests through the session, which supplies the access token to the operation it
 * is given. A public method captures the service and its own arguments in a lambda that takes the
 * token, then picks a path by how failure should look: _orFallback() for reads with a default
 * result, _succeeds() for actions answered with true or false, and _withAccess() where the
 * exception must reach the caller. Changes to the ways of signing in also await the profile
 * callback, after the server call has succeeded.
 */
#include "account/account_data.h"

#include "account/account_service.h"
#include "account/api_exception.h"
#include "account/state_error.h"
#include "util/log.h"

// The fallback is given without a log line when no call is possible, and with one when the call
// throws a std::exception. `name` serves only as the label in that line.
template <typename T>
QCoro::Task<T> AccountData::_orFallback(QString name, Operation<T> operation, T fallback)
{
    if (!_canCall())
        co_return fallback;
    try {
        QCoro::Task<T> calling = _withAccess<T>(std::move(operation));
        // The await has to sit inside the try: a failed task rethrows at its co_await, and
        // returning the task unawaited would carry the exception past the catch.
        co_return co_await std::move(calling);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] %1 failed: %2").arg(name, QString::fromUtf8(error.what())));
    }
    co_return fallback;
}

// The counterpart of _orFallback() for operations without a result. False covers both "not
// attempted" and "failed"; the log line is what tells them apart.
QCoro::Task<bool> AccountData::_succeeds(QString name, Operation<void> operation)
{
    if (!_canCall())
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

// `profileChanged` must hold a callable: invoking an empty std::function throws
// std::bad_function_call, and that would happen after the server had already made the change.
AccountData::AccountData(AccountSession &session, ProfileChanged profileChanged)
    : _session(session)
    , _profileChanged(std::move(profileChanged))
{
}

// Adds no check and no catch of its own, so testing for a server or a sign-in beforehand is up to
// the calling method.
template <typename T>
QCoro::Task<T> AccountData::_withAccess(Operation<T> operation)
{
    QCoro::Task<T> call = _session.withAccess<T>(std::move(operation));
    co_return co_await std::move(call);
}

bool AccountData::_canCall() const
{
    return _session.service() && _session.current();
}

void AccountData::_requireService() const
{
    if (!_session.service())
        throw StateError(QStringLiteral("server_url_missing"));
}

// Built on _canCall(), so a missing server raises the same 401 as a missing sign-in, unlike
// _requireService(), which has its own error for the server.
void AccountData::_requireSession() const
{
    if (!_canCall())
        throw ApiException(QStringLiteral("not_authenticated"), 401);
}

QCoro::Task<QList<TunnelDevice>> AccountData::listDevices()
{
    if (!_canCall())
        co_return QList<TunnelDevice>();
    const auto service = _session.service();
    Operation<QList<TunnelDevice>> list = [service](QString token) {
        return service->listDevices(token);
    };
    QCoro::Task<QList<TunnelDevice>> listing = _withAccess<QList<TunnelDevice>>(std::move(list));
    co_return co_await std::move(listing);
}

QCoro::Task<bool> AccountData::deleteDevice(QString id)
{
    // The service may be unset here. That does not matter yet, because the lambda using it is
    // passed on only after _succeeds() has checked _canCall().
    const auto service = _session.service();
    Operation<void> remove = [service, id](QString token) {
        return service->deleteDevice(token, id);
    };
    co_return co_await _succeeds(QStringLiteral("deleteDevice"), std::move(remove));
}

QCoro::Task<QList<DeviceSession>> AccountData::listSessions()
{
    const auto service = _session.service();
    Operation<QList<DeviceSession>> list = [service](QString token) {
        return service->listSessions(token);
    };
    // An empty list can mean no sessions, signed out or a failed call; the caller cannot tell
    // which from the result.
    co_return co_await _orFallback<QList<DeviceSession>>(QStringLiteral("listSessions"),
                                                         std::move(list), {});
}

QCoro::Task<bool> AccountData::revokeSession(QString id)
{
    const auto service = _session.service();
    Operation<void> revoke = [service, id](QString token) {
        return service->revokeSession(token, id);
    };
    co_return co_await _succeeds(QStringLiteral("revokeSession"), std::move(revoke));
}

QCoro::Task<UsageReport> AccountData::getUsage(QString period)
{
    const auto service = _session.service();
    Operation<UsageReport> get = [service, period](QString token) {
        return service->getUsage(token, period);
    };
    UsageReport fallback;
    fallback.period = period;
    fallback.totalBytes = 0;
    fallback.quotaRemaining = UsageReport::noQuota;
    fallback.plan.clear();
    co_return co_await _orFallback<UsageReport>(QStringLiteral("getUsage"), std::move(get),
                                                std::move(fallback));
}

QCoro::Task<QList<UsageByNode>> AccountData::getUsageByNode(QString period)
{
    const auto service = _session.service();
    Operation<QList<UsageByNode>> get = [service, period](QString token) {
        return service->getUsageByNode(token, period);
    };
    co_return co_await _orFallback<QList<UsageByNode>>(QStringLiteral("getUsageByNode"),
                                                       std::move(get), {});
}

QCoro::Task<QList<PaymentRecord>> AccountData::listPayments()
{
    const auto service = _session.service();
    Operation<QList<PaymentRecord>> list = [service](QString token) {
        return service->listPayments(token);
    };
    co_return co_await _orFallback<QList<PaymentRecord>>(QStringLiteral("listPayments"),
                                                         std::move(list), {});
}

QCoro::Task<std::optional<SubscriptionInfo>> AccountData::getSubscription()
{
    const auto service = _session.service();
    Operation<std::optional<SubscriptionInfo>> get = [service](QString token) {
        return service->getSubscription(token);
    };
    // The service itself may also answer std::nullopt, so an empty result does not prove that the
    // call failed.
    co_return co_await _orFallback<std::optional<SubscriptionInfo>>(
        QStringLiteral("getSubscription"), std::move(get), std::nullopt);
}

QCoro::Task<PromoRedemption> AccountData::redeemPromo(QString code)
{
    // Thrown inside a coroutine, so the caller meets the exception on awaiting the returned task,
    // not at the call itself.
    _requireSession();
    const auto service = _session.service();
    Operation<PromoRedemption> redeem = [service, code](QString token) {
        return service->redeemPromo(token, code);
    };
    QCoro::Task<PromoRedemption> redeeming = _withAccess<PromoRedemption>(std::move(redeem));
    co_return co_await std::move(redeeming);
}

QCoro::Task<std::optional<ReferralsInfo>> AccountData::getReferrals()
{
    const auto service = _session.service();
    // This lambda is itself a coroutine, which is why its return type is spelled out: a
    // coroutine's type cannot be deduced. `token` lives in the coroutine frame, but the captured
    // `service` lives in the lambda object. It is read before the await suspends; code added after
    // the await could use it only if the Operation were still alive.
    Operation<std::optional<ReferralsInfo>> get =
        [service](QString token) -> QCoro::Task<std::optional<ReferralsInfo>> {
        co_return co_await service->getReferrals(token);
    };
    co_return co_await _orFallback<std::optional<ReferralsInfo>>(QStringLiteral("getReferrals"),
                                                                 std::move(get), std::nullopt);
}

QCoro::Task<bool> AccountData::approveQrLogin(QString deviceLabel, QString nonce)
{
    const auto service = _session.service();
    Operation<void> approve = [service, deviceLabel, nonce](QString token) {
        return service->qrApprove(token, deviceLabel, nonce);
    };
    co_return co_await _succeeds(QStringLiteral("approveQrLogin"), std::move(approve));
}

QCoro::Task<WebHandoff> AccountData::createWebHandoff()
{
    _requireSession();
    const auto service = _session.service();
    Operation<WebHandoff> create = [service](QString token) {
        return service->createWebHandoff(token);
    };
    QCoro::Task<WebHandoff> creating = _withAccess<WebHandoff>(std::move(create));
    co_return co_await std::move(creating);
}

QCoro::Task<std::optional<AccountData::Json>> AccountData::fetchPolicyPref()
{
    if (!_canCall())
        co_return std::nullopt;
    const auto service = _session.service();
    Operation<Json> get = [service](QString token) { return service->getPolicy(token); };
    QCoro::Task<Json> getting = _withAccess<Json>(std::move(get));
    // The fetched policy is wrapped in the optional here, which leaves the empty optional to mean
    // that no call was possible.
    co_return co_await std::move(getting);
}

QCoro::Task<> AccountData::attachEmail(QString email, QString password)
{
    // Only the server is checked up front; whether anyone is signed in is left to the session's
    // withAccess().
    _requireService();
    const auto service = _session.service();
    Operation<void> attach = [service, email, password](QString token) {
        return service->attachEmail(token, email, password);
    };
    QCoro::Task<> attaching = _withAccess<void>(std::move(attach));
    co_await std::move(attaching);
    // A failed attach leaves at the await above, so the profile is not refreshed for a change that
    // did not happen. An exception from the callback reaches the caller too, with the e-mail
    // already attached.
    QCoro::Task<> showing = _profileChanged();
    co_await std::move(showing);
}

QCoro::Task<> AccountData::detachEmail()
{
    _requireService();
    const auto service = _session.service();
    Operation<void> detach = [service](QString token) { return service->detachEmail(token); };
    QCoro::Task<> detaching = _withAccess<void>(std::move(detach));
    co_await std::move(detaching);
    QCoro::Task<> showing = _profileChanged();
    co_await std::move(showing);
}

QCoro::Task<QString> AccountData::attachPassphrase()
{
    _requireService();
    const auto service = _session.service();
    Operation<QString> attach = [service](QString token) {
        return service->attachPassphrase(token);
    };
    QCoro::Task<QString> attaching = _withAccess<QString>(std::move(attach));
    // Kept in the coroutine frame while the profile updates; the caller receives it once
    // _profileChanged() has finished.
    const QString passphrase = co_await std::move(attaching);
    QCoro::Task<> showing = _profileChanged();
    co_await std::move(showing);
    co_return passphrase;
}

QCoro::Task<> AccountData::detachPassphrase()
{
    _requireService();
    const auto service = _session.service();
    Operation<void> detach = [service](QString token) { return service->detachPassphrase(token); };
    QCoro::Task<> detaching = _withAccess<void>(std::move(detach));
    co_await std::move(detaching);
    QCoro::Task<> showing = _profileChanged();
    co_await std::move(showing);
}

// updatePolicy() takes the disabled flag, the overlay and the override profile together, so the
// current policy is read first and the two values not being changed are sent back with the new
// overlay. If the policy has "disabled" true, true is written again and also returned. A failed
// read raises before anything is written.
QCoro::Task<bool> AccountData::savePolicyOverlay(Json overlay)
{
    _requireService();
    const auto service = _session.service();
    Operation<Json> read = [service](QString token) { return service->getPolicy(token); };
    QCoro::Task<Json> reading = _withAccess<Json>(std::move(read));
    const Json policy = co_await std::move(reading);
    const JsonReader current(policy);
    // A policy lacking these keys is written back with an empty profile name and disabled as
    // false.
    const QString overrideProfile = current.string("override_profile", QString());
    const bool disabled = current.boolean("disabled", false);
    Operation<void> update = [service, disabled, overlay, overrideProfile](QString token) {
        return service->updatePolicy(token, disabled, overlay, overrideProfile);
    };
    QCoro::Task<> updating = _withAccess<void>(std::move(update));
    co_await std::move(updating);
    co_return disabled;
}
