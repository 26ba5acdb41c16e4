/*
 * Turns account operations into HTTP requests and their answers into JSON objects or typed
 * failures. A request starts in _jsonRequest, gains a bearer token in _authorised or the device's
 * identity in _signInBody, and goes out through _exchange. There the endpoint's own status mapping
 * runs first and _ensureOk then rejects whatever non-2xx status is left; _object decodes the body
 * only after both have passed. The steps that wait on the network are static and work on their own
 * copies, so they need the service only while the request is being built.
 */
#include "account/account_service.h"

#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "platform/host_platform.h"
#include "util/format_error.h"

namespace {

// Every status mapping names exact statuses; a table keeps each endpoint's
// rule to one line.
struct StatusRule
{
    int status;
    const char *code;
};

// Returns normally when no rule matches, so a mapping can fall through to _ensureOk. The caller
// names Failure, which decides the catch clause that will see the refusal; N is deduced from the
// braced list.
template <typename Failure, size_t N>
void raiseMapped(const HttpResponse &response, const StatusRule (&rules)[N])
{
    for (const StatusRule &rule : rules) {
        if (response.status == rule.status)
            throw Failure(QString::fromLatin1(rule.code), response.status);
    }
}

} // namespace

AccountService::AccountService(QString baseUrl, std::shared_ptr<UserAgentClient> client,
                               const Clock &clock)
    : _baseUrl(std::move(baseUrl))
    , _client(std::move(client))
    , _clock(&clock)
{
    while (_baseUrl.endsWith(QLatin1Char('/')))
        _baseUrl.chop(1);
}

QString AccountService::deviceLabel()
{
    return HostPlatform::instance().deviceLabel();
}

QString AccountService::encodeQueryComponent(const QString &value)
{
    // Spaces are left out of the percent-encoding so that the next step can turn them into "+". A
    // plus in the value has become "%2B" by then and can't be mistaken for a space: "a b+c" goes
    // through "a b%2Bc" to "a+b%2Bc".
    QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}

QString AccountService::configQueryString(const ConfigQuery &query)
{
    // The table's order is the order in the URL. It holds pointers into `query`, so no strings are
    // copied.
    const std::pair<const char *, const QString *> parameters[] = {
        {"country", &query.country},          {"city", &query.city},
        {"server_id", &query.serverId},       {"entry_country", &query.entryCountry},
        {"entry_city", &query.entryCity},     {"entry_server_id", &query.entryServerId},
    };
    QStringList pairs;
    for (const auto &[name, value] : parameters) {
        // An empty field is left out altogether rather than sent as "city=". With country "de" and
        // entry country "nl" alone, the result is "?country=de&entry_country=nl".
        if (!value->isEmpty())
            pairs.append(QLatin1String(name) + QLatin1Char('=') + encodeQueryComponent(*value));
    }
    return pairs.isEmpty() ? QString() : QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

QUrl AccountService::_url(const QString &pathAndQuery) const
{
    return QUrl(_baseUrl + pathAndQuery);
}

HttpRequest AccountService::_jsonRequest(QByteArray method, const QString &pathAndQuery,
                                         const Json &body) const
{
    HttpRequest request;
    request.method = std::move(method);
    request.url = _url(pathAndQuery);
    request.headers = {{"Content-Type", "application/json"}};
    // Json null means no body at all, while an empty object is still sent as "{}". The
    // Content-Type header is set in either case.
    if (!body.is_null())
        request.body = QByteArray::fromStdString(body.dump());
    return request;
}

HttpRequest AccountService::_authorised(QByteArray method, const QString &pathAndQuery,
                                        const QString &accessToken,
                                        const std::optional<Json> &body) const
{
    // A missing body becomes Json null, which _jsonRequest leaves out. The token must be appended
    // after this call, because _jsonRequest assigns the whole header list.
    HttpRequest request = _jsonRequest(std::move(method), pathAndQuery, body.value_or(Json()));
    request.headers.append({"Authorization", "Bearer " + accessToken.toUtf8()});
    return request;
}

AccountService::Json AccountService::_signInBody(Json own, const DeviceIdentity &identity)
{
    // Kept in a named variable because items() only refers to the object; iterating over a
    // temporary would leave the loop with a dangling reference.
    const Json identityKeys = identity.toJson();
    for (const auto &[key, value] : identityKeys.items())
        own[key] = value;
    return own;
}

std::function<Session(const AccountService::Json &)> AccountService::_sessionParser() const
{
    // Captures the clock pointer and not the service, so the parser can outlive the service. The
    // time is read when the answer is parsed, not when the request is built.
    return [clock = _clock](const Json &answer) { return Session::fromJson(answer, clock->now()); };
}

// Deliberately a plain function and not a coroutine: `path` and `identity` are references to the
// caller's temporaries and parameters, and both are used up before it returns. As a coroutine it
// could still be holding them after they are gone.
QCoro::Task<Session> AccountService::_signIn(const QString &path, Json own,
                                             const DeviceIdentity &identity,
                                             StatusMapping mapping) const
{
    return _fetch<Session>(_client, _jsonRequest("POST", path, _signInBody(std::move(own), identity)),
                           _sessionParser(), mapping);
}

// Parameters are taken by value so that they live in the coroutine frame across the wait.
QCoro::Task<HttpResponse> AccountService::_exchange(std::shared_ptr<UserAgentClient> client,
                                                    HttpRequest request, StatusMapping mapping)
{
    HttpResponse response = co_await client->send(std::move(request));
    // Must come before _ensureOk, which would turn each refusal into a general "HTTP <status>"
    // error. On login, 401 raises "invalid_credentials" here, while 500 passes the mapping and
    // fails below.
    if (mapping)
        mapping(response);
    _ensureOk(response);
    co_return response;
}

// Finishing without an exception means a 2xx status. The body is not decoded, so an empty one is
// fine.
QCoro::Task<> AccountService::_exchangeNothing(std::shared_ptr<UserAgentClient> client,
                                               HttpRequest request, StatusMapping mapping)
{
    co_await _exchange(std::move(client), std::move(request), mapping);
}

void AccountService::_ensureOk(const HttpResponse &response)
{
    // 304 counts as a failure here, so getConfig has to handle it before calling this.
    if (response.status >= 200 && response.status <= 299)
        return;
    // The body is inserted last, so a "%1" inside the server's text is not taken for a
    // placeholder.
    throw ApiException(QStringLiteral("HTTP %1: %2").arg(response.status).arg(response.text()),
                       response.status);
}

AccountService::Json AccountService::_object(const HttpResponse &response)
{
    Json decoded;
    try {
        decoded = Json::parse(response.text().toStdString());
    } catch (const Json::exception &) {
        // Not only syntax: a number beyond double range is refused by the
        // decoder with an out-of-range error, and is just as unreadable.
        throw FormatError(QStringLiteral("response body is not valid JSON"));
    }
    // Valid JSON such as "[]" or "null" ends here as a wrong shape, while an empty body has
    // already failed above as unreadable.
    if (!decoded.is_object())
        throw JsonReader::TypeError("expected a JSON object");
    return decoded;
}

void AccountService::_mapSignIn(const HttpResponse &response)
{
    raiseMapped<AuthException>(response, {{401, "invalid_credentials"}, {403, "device_limit_reached"}});
}

void AccountService::_mapRegister(const HttpResponse &response)
{
    // One status covers two cases that only the body text tells apart. The match ignores case:
    // "Password too short" gives "weak_password", and a text without the word gives
    // "invalid_input".
    if (response.status == 400) {
        const bool aboutPassword = response.text().toLower().contains(QLatin1String("password"));
        throw AuthException(QLatin1String(aboutPassword ? "weak_password" : "invalid_input"), 400);
    }
    raiseMapped<AuthException>(response, {{409, "email_taken"}, {403, "device_limit_reached"}});
}

void AccountService::_mapSignUp(const HttpResponse &response)
{
    raiseMapped<AuthException>(response, {{403, "device_limit_reached"}});
}

// The AuthException type matters to AccountSession: it makes refreshWithRecovery try the stored
// token and makes _refreshIfExpiring pass the failure on. Other statuses stay ApiException, which
// _refreshIfExpiring swallows.
void AccountService::_mapRefresh(const HttpResponse &response)
{
    raiseMapped<AuthException>(response, {{401, "refresh_rejected"}});
}

void AccountService::_mapGoogle(const HttpResponse &response)
{
    raiseMapped<AuthException>(response, {{401, "invalid_credentials"},
                                          {403, "device_limit_reached"},
                                          {503, "google_signin_unavailable"}});
}

void AccountService::_mapQrStart(const HttpResponse &response)
{
    raiseMapped<ApiException>(response, {{429, "qr_start_rate_limited"}, {404, "qr_not_supported"}});
}

void AccountService::_mapQrApprove(const HttpResponse &response)
{
    raiseMapped<ApiException>(response, {{409, "qr_nonce_used"},
                                         {410, "qr_nonce_expired"},
                                         {429, "qr_approve_rate_limited"}});
}

// Same code as in _mapRegister but raised as ApiException, so a handler for one does not catch the
// other.
void AccountService::_mapEmailTaken(const HttpResponse &response)
{
    raiseMapped<ApiException>(response, {{409, "email_taken"}});
}

void AccountService::_mapLastAuthMethod(const HttpResponse &response)
{
    raiseMapped<ApiException>(response, {{409, "last_auth_method"}});
}

void AccountService::_mapPromo(const HttpResponse &response)
{
    raiseMapped<ApiException>(response, {{400, "promo_invalid"},
                                         {404, "promo_not_found"},
                                         {409, "promo_already_used"},
                                         {410, "promo_unavailable"}});
}
