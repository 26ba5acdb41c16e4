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
    // Encodes the slash and the question mark too: "a/b?c" becomes "a%2Fb%3Fc".
    // encodeQueryComponent would not do here, because its "+" for a space is a literal plus inside
    // a path.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

QCoro::Task<QList<TunnelDevice>> AccountService::listDevices(QString accessToken)
{
    // The token is used up before the wait, and what follows reads only the local answer. The
    // other operations here keep to the same order, which lets the service go away while a request
    // is in flight.
    const HttpRequest request = _authorised("GET", QStringLiteral("/v1/me/devices"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    // The list sits under a key of the answer object, since a bare top-level array is not an
    // accepted shape. The key has to match the server's spelling.
    co_return recordList<TunnelDevice>(answer, "devices");
}

QCoro::Task<> AccountService::deleteDevice(QString accessToken, QString deviceId)
{
    const HttpRequest request = _authorised(
        "DELETE", QStringLiteral("/v1/me/devices/") + pathSegment(deviceId), accessToken);
    // With a null mapping a refusal has no code of its own: a 404 arrives as ApiException "HTTP
    // 404: <body>". The response is dropped undecoded, so an empty body is no error.
    co_await _exchange(_client, request, nullptr);
}

QCoro::Task<QList<DeviceSession>> AccountService::listSessions(QString accessToken)
{
    const HttpRequest request = _authorised("GET", QStringLiteral("/v1/me/sessions"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    co_return recordList<DeviceSession>(answer, "sessions");
}

QCoro::Task<> AccountService::revokeSession(QString accessToken, QString sessionId)
{
    // Takes the id of a session as the server lists it, not a token. The id is encoded as a single
    // path segment, as in deleteDevice.
    const HttpRequest request = _authorised(
        "DELETE", QStringLiteral("/v1/me/sessions/") + pathSegment(sessionId), accessToken);
    co_await _exchange(_client, request, nullptr);
}

QCoro::Task<UsageReport> AccountService::getUsage(QString accessToken, QString period)
{
    // The period is not checked against the accepted values here; it is encoded and sent as given,
    // so "7d" ends the URL with "?period=7d" and judging an unknown one is left to the server.
    const HttpRequest request = _authorised(
        "GET", QStringLiteral("/v1/me/usage?period=") + encodeQueryComponent(period), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    // The whole object makes one report, whereas getUsageByNode below reads a list out of "rows".
    co_return UsageReport::fromJson(answer);
}

QCoro::Task<QList<UsageByNode>> AccountService::getUsageByNode(QString accessToken, QString period)
{
    const HttpRequest request = _authorised(
        "GET", QStringLiteral("/v1/me/usage/by-node?period=") + encodeQueryComponent(period),
        accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    co_return recordList<UsageByNode>(answer, "rows");
}

QCoro::Task<QList<PaymentRecord>> AccountService::listPayments(QString accessToken)
{
    const HttpRequest request =
        _authorised("GET", QStringLiteral("/v1/me/billing/payments"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    co_return recordList<PaymentRecord>(answer, "payments");
}

QCoro::Task<std::optional<SubscriptionInfo>> AccountService::getSubscription(QString accessToken)
{
    const HttpRequest request =
        _authorised("GET", QStringLiteral("/v1/me/billing/subscription"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    // Receives the complete answer, not one entry, because picking the subscription is
    // chooseCurrent's job. The result is optional, so callers must be ready for none.
    co_return SubscriptionInfo::chooseCurrent(answer);
}

QCoro::Task<PromoRedemption> AccountService::redeemPromo(QString accessToken, QString code)
{
    Json body = Json::object();
    // Sent exactly as typed: spaces are not trimmed and case is not changed here.
    body["code"] = code.toStdString();
    const HttpRequest request =
        _authorised("POST", QStringLiteral("/v1/me/promo/redeem"), accessToken, body);
    // The one call in this group with its own mapping, so that callers can tell the refusals
    // apart: 404 becomes "promo_not_found" and 409 "promo_already_used".
    const Json answer = co_await _exchangeObject(_client, request, &_mapPromo);
    co_return PromoRedemption::fromJson(answer);
}

QCoro::Task<ReferralsInfo> AccountService::getReferrals(QString accessToken)
{
    const HttpRequest request = _authorised("GET", QStringLiteral("/v1/me/referrals"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    co_return ReferralsInfo::fromJson(answer);
}
