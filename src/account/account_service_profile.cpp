// Profile, client config, location catalog, policy and sign-in method
// endpoints of AccountService.
#include "account/account_service.h"

namespace {

using Json = AccountService::Json;

// No header gives no value, which is different from a header that is present but empty. Latin-1
// maps each byte to one character, so getConfig's toLatin1 sends the tag back byte for byte,
// quotes included.
std::optional<QString> entityTagOf(const HttpResponse &response)
{
    const std::optional<QByteArray> tag = response.header("etag");
    if (!tag)
        return std::nullopt;
    return QString::fromLatin1(*tag);
}

} // namespace

QCoro::Task<MeResponse> AccountService::getMe(QString accessToken)
{
    const HttpRequest request = _authorised("GET", QStringLiteral("/v1/me"), accessToken);
    const Json answer = co_await _exchangeObject(_client, request);
    co_return MeResponse::fromJson(answer);
}

// A conditional fetch when the caller passes the tag of the config it already holds. It talks to
// the client directly because 304 is a good answer here, while _ensureOk treats it as a failure.
QCoro::Task<ClientConfigBlob> AccountService::getConfig(QString accessToken, ConfigQuery query,
                                                        std::optional<QString> entityTag)
{
    HttpRequest request = _authorised(
        "GET", QStringLiteral("/v1/me/config") + configQueryString(query), accessToken);
    if (entityTag)
        request.headers.append({"If-None-Match", entityTag->toLatin1()});
    // Held locally so the client survives the wait even if the service does not.
    const std::shared_ptr<UserAgentClient> client = _client;
    const HttpResponse response = co_await client->send(request);
    // Has to stand before _ensureOk. The result has no config and repeats the caller's tag: the
    // caller keeps using the copy it has.
    if (response.status == 304)
        co_return ClientConfigBlob{std::nullopt, entityTag};
    _ensureOk(response);
    // Takes the tag from this response and not from the caller, since the content is new. Without
    // an etag header it is empty, and passing that back makes the next fetch unconditional.
    co_return ClientConfigBlob{_object(response), entityTagOf(response)};
}

QCoro::Task<QList<LocationCountry>> AccountService::getLocations()
{
    // Built by hand instead of through _jsonRequest, so it carries neither a token nor a
    // Content-Type. The method is left at HttpRequest's default.
    HttpRequest request;
    request.url = _url(QStringLiteral("/v1/locations"));
    const Json answer = co_await _exchangeObject(_client, request);
    co_return LocationCountry::listFromJson(answer);
}

QCoro::Task<Json> AccountService::getPolicy(QString accessToken)
{
    const HttpRequest request = _authorised("GET", QStringLiteral("/v1/me/policy"), accessToken);
    // Handed over as plain decoded JSON, so callers have to check the fields they read.
    co_return co_await _exchangeObject(_client, request);
}

QCoro::Task<> AccountService::updatePolicy(QString accessToken, bool disabled, Json overlay,
                                           QString overrideProfile)
{
    // The three keys are sent on each call; there is no way to change one and leave out the
    // others.
    Json body = Json::object();
    body["override_profile"] = overrideProfile.toStdString();
    body["disabled"] = disabled;
    // A null overlay goes out as an empty array, so the server does not receive null for this key.
    // Other values, an empty object included, are sent unchanged.
    body["overlay"] = overlay.is_null() ? Json::array() : std::move(overlay);
    const HttpRequest request =
        _authorised("PUT", QStringLiteral("/v1/me/policy"), accessToken, body);
    co_await _exchange(_client, request, nullptr);
}

QCoro::Task<> AccountService::attachEmail(QString accessToken, QString email, QString password)
{
    Json body = Json::object();
    body["email"] = email.toStdString();
    body["password"] = password.toStdString();
    const HttpRequest request =
        _authorised("POST", QStringLiteral("/v1/me/auth/email"), accessToken, body);
    // A 409 arrives as ApiException "email_taken"; registerAccount reports the same code as
    // AuthException.
    co_await _exchange(_client, request, &_mapEmailTaken);
}

QCoro::Task<> AccountService::detachEmail(QString accessToken)
{
    const HttpRequest request =
        _authorised("DELETE", QStringLiteral("/v1/me/auth/email"), accessToken);
    // A 409 is reported as "last_auth_method", the same code as in detachPassphrase, so one
    // handler can serve both.
    co_await _exchange(_client, request, &_mapLastAuthMethod);
}

QCoro::Task<QString> AccountService::attachPassphrase(QString accessToken)
{
    Json body = Json::object();
    body["passphrase"] = ""; // the server makes it
    const HttpRequest request =
        _authorised("POST", QStringLiteral("/v1/me/auth/passphrase"), accessToken, body);
    const Json answer = co_await _exchangeObject(_client, request);
    // The passphrase is only handed to the caller and not kept here. A missing key falls back to
    // empty text, so the caller must check for that before showing it.
    co_return JsonReader(answer).string("passphrase", {});
}

QCoro::Task<> AccountService::detachPassphrase(QString accessToken)
{
    const HttpRequest request =
        _authorised("DELETE", QStringLiteral("/v1/me/auth/passphrase"), accessToken);
    co_await _exchange(_client, request, &_mapLastAuthMethod);
}
