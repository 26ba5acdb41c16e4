// Sign-in, session and hand-off endpoints of AccountService.
#include "account/account_service.h"

namespace {

using Json = AccountService::Json;

// Json keeps text as UTF-8 in std::string, so each QString is converted before it goes into a
// body.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

QCoro::Task<Session> AccountService::login(DeviceIdentity identity, QString email, QString language,
                                           QString password)
{
    Json own = Json::object();
    own["email"] = utf8(email);
    own["password"] = utf8(password);
    own["device_label"] = utf8(deviceLabel());
    own["language"] = utf8(language);
    // Only the endpoint's own fields are set above; _signIn merges in the device identity and
    // attaches the session parser.
    return _signIn(QStringLiteral("/v1/auth/login"), std::move(own), identity, &_mapSignIn);
}

QCoro::Task<Session> AccountService::registerAccount(DeviceIdentity identity, QString email,
                                                     QString language, QString password)
{
    Json own = Json::object();
    own["email"] = utf8(email);
    own["password"] = utf8(password);
    own["device_label"] = utf8(deviceLabel());
    own["language"] = utf8(language);
    own["referral_code"] = "";
    return _signIn(QStringLiteral("/v1/auth/register"), std::move(own), identity, &_mapRegister);
}

QCoro::Task<Session> AccountService::passphraseLogin(QString accountNumber, DeviceIdentity identity,
                                                     QString language, QString passphrase)
{
    Json own = Json::object();
    own["account_number"] = utf8(accountNumber);
    own["passphrase"] = utf8(passphrase);
    own["device_label"] = utf8(deviceLabel());
    own["language"] = utf8(language);
    // Shares login's mapping, so a 401 here also arrives as "invalid_credentials".
    return _signIn(QStringLiteral("/v1/auth/passphrase/login"), std::move(own), identity, &_mapSignIn);
}

QCoro::Task<PassphraseSignupResult> AccountService::passphraseSignup(DeviceIdentity identity,
                                                                     QString language)
{
    Json own = Json::object();
    own["passphrase"] = ""; // the server makes it
    own["device_label"] = utf8(deviceLabel());
    own["language"] = utf8(language);
    own["referral_code"] = "";
    // Copied to a local so that the parser below captures the clock and not `this`, which may be
    // gone when the answer comes.
    const Clock *clock = _clock;
    // Calls _fetch directly because _signIn can only produce a Session; the identity therefore has
    // to be merged here by hand.
    return _fetch<PassphraseSignupResult>(
        _client,
        _jsonRequest("POST", QStringLiteral("/v1/auth/passphrase/signup"),
                     _signInBody(std::move(own), identity)),
        [clock](const Json &answer) { return PassphraseSignupResult::fromJson(answer, clock->now()); },
        &_mapSignUp);
}

QCoro::Task<Session> AccountService::oauthGoogle(DeviceIdentity identity, QString idToken,
                                                 QString language)
{
    Json own = Json::object();
    own["id_token"] = utf8(idToken);
    own["device_label"] = utf8(deviceLabel());
    own["language"] = utf8(language);
    own["referral_code"] = "";
    return _signIn(QStringLiteral("/v1/auth/oauth/google"), std::move(own), identity, &_mapGoogle);
}

// Sends the token it is given and stores nothing. AccountSession may call it twice in one refresh,
// the second time with a token read from its stored copies.
QCoro::Task<Session> AccountService::refresh(QString refreshToken)
{
    Json body = Json::object();
    body["refresh_token"] = utf8(refreshToken);
    return _fetch<Session>(_client, _jsonRequest("POST", QStringLiteral("/v1/auth/refresh"), body),
                           _sessionParser(), &_mapRefresh);
}

// Goes to the client directly instead of through _exchange, since a refusal by status is of no
// interest here. The body is built outside the try, so only the sending is covered by it.
QCoro::Task<> AccountService::logout(QString refreshToken,
                                     std::optional<std::chrono::milliseconds> limit)
{
    Json body = Json::object();
    body["refresh_token"] = utf8(refreshToken);
    HttpRequest request = _jsonRequest("POST", QStringLiteral("/v1/auth/logout"), body);
    request.overallLimit = limit;
    // This local keeps the client alive while the request waits, even if the service is destroyed.
    const std::shared_ptr<UserAgentClient> client = _client;
    try {
        co_await client->send(request);
    } catch (...) {
        // Signing out locally never depends on the server hearing of it.
    }
}

QCoro::Task<QrLoginStart> AccountService::qrStart()
{
    Json body = Json::object();
    body["device_label"] = utf8(deviceLabel());
    return _fetch<QrLoginStart>(_client, _jsonRequest("POST", QStringLiteral("/v1/auth/qr/start"), body),
                                &QrLoginStart::fromJson, &_mapQrStart);
}

// The status itself is the answer here: 401 and 410 are ordinary outcomes for the polling caller.
// That is why the request bypasses _exchange, whose _ensureOk would raise them as failures.
QCoro::Task<QrLoginPoll> AccountService::qrPoll(QString nonce)
{
    const HttpRequest request = _jsonRequest(
        "GET", QStringLiteral("/v1/auth/qr/poll?nonce=") + encodeQueryComponent(nonce), Json());
    // Parser and client are taken before the wait, so nothing after it touches the service.
    const std::function<Session(const Json &)> parseSession = _sessionParser();
    const std::shared_ptr<UserAgentClient> client = _client;
    const HttpResponse response = co_await client->send(request);
    switch (response.status) {
    case 200:
        // Only an approved poll carries a session. A 200 whose body is not a JSON object raises an
        // error and does not count as approval.
        co_return QrLoginPoll{QrPollStatus::Approved, parseSession(_object(response))};
    case 202:
        co_return QrLoginPoll{QrPollStatus::Pending, std::nullopt};
    case 401:
        co_return QrLoginPoll{QrPollStatus::Rejected, std::nullopt};
    case 410:
        co_return QrLoginPoll{QrPollStatus::Expired, std::nullopt};
    default:
        // Raises for the failures not named above, such as 500. Another 2xx, say 204, passes and
        // is reported as still pending, so the caller goes on polling.
        _ensureOk(response);
        co_return QrLoginPoll{QrPollStatus::Pending, std::nullopt};
    }
}

// The `deviceLabel` parameter hides the static method of that name, so the body carries the
// caller's label and not this host's.
QCoro::Task<> AccountService::qrApprove(QString accessToken, QString deviceLabel, QString nonce)
{
    Json body = Json::object();
    body["nonce"] = utf8(nonce);
    body["device_label"] = utf8(deviceLabel);
    return _exchangeNothing(
        _client, _authorised("POST", QStringLiteral("/v1/auth/qr/approve"), accessToken, body),
        &_mapQrApprove);
}

QCoro::Task<WebHandoff> AccountService::createWebHandoff(QString accessToken)
{
    Json body = Json::object();
    body["return_to"] = webHandoffReturnTo;
    // No mapping is given, so each refusal arrives as ApiException with the status and body in its
    // text.
    return _fetch<WebHandoff>(
        _client, _authorised("POST", QStringLiteral("/v1/auth/web-handoff"), accessToken, body),
        &WebHandoff::fromJson);
}
