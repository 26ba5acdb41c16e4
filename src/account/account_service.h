#pragma once

#include "account/client_config_blob.h"
#include "account/config_query.h"
#include "account/device_identity.h"
#include "account/device_session.h"
#include "account/http_request.h"
#include "account/http_response.h"
#include "account/location_country.h"
#include "async/off_loop.h"
#include "account/me_response.h"
#include "account/passphrase_signup_result.h"
#include "account/payment_record.h"
#include "account/promo_redemption.h"
#include "account/qr_login_poll.h"
#include "account/qr_login_start.h"
#include "account/referrals_info.h"
#include "account/session.h"
#include "account/subscription_info.h"
#include "account/tunnel_device.h"
#include "account/usage_by_node.h"
#include "account/usage_report.h"
#include "account/user_agent_client.h"
#include "account/web_handoff.h"
#include "util/clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The account server's API. Stateless: it holds the base URL and the HTTP
// client, makes exactly one request per operation and turns the answer into a
// record or a typed failure. It never keeps or refreshes tokens: authorised
// operations take the access token from the session layer, which decides
// when to refresh and retry.
//
// Failures, as every operation raises them:
// - AuthException / ApiException: the server's refusal, by each endpoint's
//   status mapping, then any other non-2xx as ApiException "HTTP <status>:
//   <body>";
// - TransportError: no answer (including the time limit to the head);
// - FormatError: a 2xx body that is not JSON, not valid in its charset, or
//   holds a date that is not ISO-8601;
// - JsonReader::TypeError: well-formed JSON of the wrong shape.
//
// An operation in flight holds its own copy of the client, so replacing the
// service (the server URL changed) while requests run is safe.
class AccountService
{
public:
    using Json = JsonReader::Json;

    // Sent as "device_label" in every sign-in body and the QR start body: the
    // host's name as users know it ("Windows", "Linux"), so the devices list
    // tells the user's machines apart truthfully.
    static QString deviceLabel();
    static constexpr const char *webHandoffReturnTo = "/app/billing";

    // `baseUrl` is the API root, ending in "/api" (a trailing slash is
    // dropped). Requests to a plain-http base URL are refused unless its host
    // is this machine. Session expiries are counted from `clock`, which must
    // outlive every request.
    AccountService(QString baseUrl, std::shared_ptr<UserAgentClient> client,
                   const Clock &clock = Clock::system());

    QString baseUrl() const { return _baseUrl; }

    // Sign-in and session endpoints.
    QCoro::Task<Session> login(DeviceIdentity identity, QString email, QString language,
                               QString password);
    // The product calls this "register", a reserved word in C++.
    QCoro::Task<Session> registerAccount(DeviceIdentity identity, QString email, QString language,
                                         QString password);
    QCoro::Task<Session> refresh(QString refreshToken);
    // Never fails: the answer is not looked at and every failure is swallowed.
    // `limit` bounds the whole exchange (the sign-out gives up after it).
    QCoro::Task<> logout(QString refreshToken,
                         std::optional<std::chrono::milliseconds> limit = std::nullopt);
    QCoro::Task<Session> passphraseLogin(QString accountNumber, DeviceIdentity identity,
                                         QString language, QString passphrase);
    QCoro::Task<PassphraseSignupResult> passphraseSignup(DeviceIdentity identity, QString language);
    QCoro::Task<Session> oauthGoogle(DeviceIdentity identity, QString idToken, QString language);
    QCoro::Task<QrLoginStart> qrStart();
    QCoro::Task<QrLoginPoll> qrPoll(QString nonce);
    QCoro::Task<> qrApprove(QString accessToken, QString deviceLabel, QString nonce);
    QCoro::Task<WebHandoff> createWebHandoff(QString accessToken);

    // Profile, client config, locations, policy and sign-in methods.
    QCoro::Task<MeResponse> getMe(QString accessToken);
    QCoro::Task<ClientConfigBlob> getConfig(QString accessToken, ConfigQuery query = {},
                                            std::optional<QString> entityTag = std::nullopt);
    // Public: needs no session.
    QCoro::Task<QList<LocationCountry>> getLocations();
    QCoro::Task<Json> getPolicy(QString accessToken);
    QCoro::Task<> updatePolicy(QString accessToken, bool disabled, Json overlay,
                               QString overrideProfile);
    QCoro::Task<> attachEmail(QString accessToken, QString email, QString password);
    QCoro::Task<> detachEmail(QString accessToken);
    // The new passphrase the server made (empty text when it sent none).
    QCoro::Task<QString> attachPassphrase(QString accessToken);
    QCoro::Task<> detachPassphrase(QString accessToken);

    // Devices, sessions, usage, billing, promo codes and referrals.
    QCoro::Task<QList<TunnelDevice>> listDevices(QString accessToken);
    QCoro::Task<> deleteDevice(QString accessToken, QString deviceId);
    QCoro::Task<QList<DeviceSession>> listSessions(QString accessToken);
    QCoro::Task<> revokeSession(QString accessToken, QString sessionId);
    // `period` is "1d", "7d", "30d" or "90d".
    QCoro::Task<UsageReport> getUsage(QString accessToken, QString period);
    QCoro::Task<QList<UsageByNode>> getUsageByNode(QString accessToken, QString period);
    QCoro::Task<QList<PaymentRecord>> listPayments(QString accessToken);
    QCoro::Task<std::optional<SubscriptionInfo>> getSubscription(QString accessToken);
    QCoro::Task<PromoRedemption> redeemPromo(QString accessToken, QString code);
    QCoro::Task<ReferralsInfo> getReferrals(QString accessToken);

    // The config fetch's query, "?country=..." in its fixed order, or empty.
    static QString configQueryString(const ConfigQuery &query);
    // Form encoding of one query value: a space becomes "+".
    static QString encodeQueryComponent(const QString &value);

private:
    // Raises the endpoint's own failures for the statuses it names.
    using StatusMapping = void (*)(const HttpResponse &);

    QUrl _url(const QString &pathAndQuery) const;
    HttpRequest _jsonRequest(QByteArray method, const QString &pathAndQuery, const Json &body) const;
    HttpRequest _authorised(QByteArray method, const QString &pathAndQuery,
                            const QString &accessToken,
                            const std::optional<Json> &body = std::nullopt) const;
    static Json _signInBody(Json own, const DeviceIdentity &identity);
    std::function<Session(const Json &)> _sessionParser() const;
    QCoro::Task<Session> _signIn(const QString &path, Json own, const DeviceIdentity &identity,
                                 StatusMapping mapping) const;

    // Static so that a request in flight never reaches back into the service.
    static QCoro::Task<HttpResponse> _exchange(std::shared_ptr<UserAgentClient> client,
                                               HttpRequest request, StatusMapping mapping);
    static QCoro::Task<> _exchangeNothing(std::shared_ptr<UserAgentClient> client,
                                          HttpRequest request, StatusMapping mapping = nullptr);
    // The answer object turned into a Result by `parse`. Decoding, parsing
    // and building run off the event loop: a large location catalog takes
    // tens of milliseconds, which the window must not stall for.
    template <typename Result>
    static QCoro::Task<Result> _fetch(std::shared_ptr<UserAgentClient> client, HttpRequest request,
                                      std::function<Result(const Json &)> parse,
                                      StatusMapping mapping = nullptr)
    {
        const HttpResponse response = co_await _exchange(std::move(client), std::move(request), mapping);
        auto build = [response, parse = std::move(parse)] { return parse(_object(response)); };
        QCoro::Task<Result> building = runOffLoop(std::move(build));
        co_return co_await std::move(building);
    }

    static void _ensureOk(const HttpResponse &response);
    static Json _object(const HttpResponse &response);
    static void _mapSignIn(const HttpResponse &response);
    static void _mapRegister(const HttpResponse &response);
    static void _mapSignUp(const HttpResponse &response);
    static void _mapRefresh(const HttpResponse &response);
    static void _mapGoogle(const HttpResponse &response);
    static void _mapQrStart(const HttpResponse &response);
    static void _mapQrApprove(const HttpResponse &response);
    static void _mapEmailTaken(const HttpResponse &response);
    static void _mapLastAuthMethod(const HttpResponse &response);
    static void _mapPromo(const HttpResponse &response);

    QString _baseUrl;
    std::shared_ptr<UserAgentClient> _client;
    const Clock *_clock;
};
