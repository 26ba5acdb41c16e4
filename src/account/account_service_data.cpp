// Devices, sessions, usage, billing, promo code and referral endpoints of
// AccountService: the account area's data.
#include "account/account_service.h"

#include "account/record_list.h"

namespace {

using Json = AccountService::Json;

// Ids come from the server's own lists, but they still land in a path: kept
// to one segment, so that no id can point a DELETE somewhere else.
QString pathSegment(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

template <typename Record>
std::function<QList<Record>(const Json &)> listUnder(const char *key)
{
    return [key](const Json &answer) { return recordList<Record>(answer, key); };
}

} // namespace

QCoro::Task<QList<TunnelDevice>> AccountService::listDevices(QString accessToken)
{
    return _fetch<QList<TunnelDevice>>(
        _client, _authorised("GET", QStringLiteral("/v1/me/devices"), accessToken),
        listUnder<TunnelDevice>("devices"));
}

QCoro::Task<> AccountService::deleteDevice(QString accessToken, QString deviceId)
{
    return _exchangeNothing(_client, _authorised("DELETE", QStringLiteral("/v1/me/devices/")
                                                               + pathSegment(deviceId),
                                                 accessToken));
}

QCoro::Task<QList<DeviceSession>> AccountService::listSessions(QString accessToken)
{
    return _fetch<QList<DeviceSession>>(
        _client, _authorised("GET", QStringLiteral("/v1/me/sessions"), accessToken),
        listUnder<DeviceSession>("sessions"));
}

QCoro::Task<> AccountService::revokeSession(QString accessToken, QString sessionId)
{
    return _exchangeNothing(_client, _authorised("DELETE", QStringLiteral("/v1/me/sessions/")
                                                               + pathSegment(sessionId),
                                                 accessToken));
}

QCoro::Task<UsageReport> AccountService::getUsage(QString accessToken, QString period)
{
    return _fetch<UsageReport>(
        _client,
        _authorised("GET", QStringLiteral("/v1/me/usage?period=") + encodeQueryComponent(period),
                    accessToken),
        &UsageReport::fromJson);
}

QCoro::Task<QList<UsageByNode>> AccountService::getUsageByNode(QString accessToken, QString period)
{
    return _fetch<QList<UsageByNode>>(
        _client,
        _authorised("GET", QStringLiteral("/v1/me/usage/by-node?period=") + encodeQueryComponent(period),
                    accessToken),
        listUnder<UsageByNode>("rows"));
}

QCoro::Task<QList<PaymentRecord>> AccountService::listPayments(QString accessToken)
{
    return _fetch<QList<PaymentRecord>>(
        _client, _authorised("GET", QStringLiteral("/v1/me/billing/payments"), accessToken),
        listUnder<PaymentRecord>("payments"));
}

QCoro::Task<std::optional<SubscriptionInfo>> AccountService::getSubscription(QString accessToken)
{
    return _fetch<std::optional<SubscriptionInfo>>(
        _client, _authorised("GET", QStringLiteral("/v1/me/billing/subscription"), accessToken),
        &SubscriptionInfo::chooseCurrent);
}

QCoro::Task<PromoRedemption> AccountService::redeemPromo(QString accessToken, QString code)
{
    Json body = Json::object();
    body["code"] = code.toStdString();
    return _fetch<PromoRedemption>(
        _client, _authorised("POST", QStringLiteral("/v1/me/promo/redeem"), accessToken, body),
        &PromoRedemption::fromJson, &_mapPromo);
}

QCoro::Task<ReferralsInfo> AccountService::getReferrals(QString accessToken)
{
    return _fetch<ReferralsInfo>(
        _client, _authorised("GET", QStringLiteral("/v1/me/referrals"), accessToken),
        &ReferralsInfo::fromJson);
}
