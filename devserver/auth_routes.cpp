/*
 * Turns the HTTP requests for sign-in, sign-up, token refresh, sign-out, QR sign-in and web
 * hand-off into calls on the shared context, and the results into replies. Handlers check their
 * input first and then call the account directory or the QR registry. Credential sign-ins and
 * sign-ups end in one shared mapping from outcome to status code; a QR session is instead issued
 * on the poll that finds the approval. Only the hand-off codes are kept here, in a map behind a
 * mutex, since handlers run on several worker threads.
 */
#include "auth_routes.h"

#include "dev_clock.h"
#include "dev_context.h"
#include "http_json.h"
#include "qr_registry.h"
#include "secrets.h"
#include "seed_data.h"

#include <httplib.h>

#include <regex>

namespace {

using Json = nlohmann::ordered_json;

// The weak_password message spells this number out, so the two have to change together.
constexpr std::size_t kMinPasswordLength = 8;
// Used both for the stored expiry and for the ttl_seconds told to the client, which keeps the two
// equal.
constexpr std::int64_t kHandoffTtlSeconds = 60;

Json qrStatus(const char *status)
{
    return Json{{"status", status}};
}

} // namespace

// The lambdas capture this, so the object has to live as long as the server can still dispatch
// requests.
void AuthRoutes::install(httplib::Server &server)
{
    using Req = const httplib::Request &;
    using Res = httplib::Response &;
    const auto api = &DevContext::api;
    server.Post(api("/v1/auth/login"), [this](Req q, Res s) { _login(q, s); });
    server.Post(api("/v1/auth/register"), [this](Req q, Res s) { _register(q, s); });
    server.Post(api("/v1/auth/refresh"), [this](Req q, Res s) { _refresh(q, s); });
    server.Post(api("/v1/auth/logout"), [this](Req q, Res s) { _logout(q, s); });
    server.Post(api("/v1/auth/passphrase/login"), [this](Req q, Res s) { _passphraseLogin(q, s); });
    server.Post(api("/v1/auth/passphrase/signup"),
                [this](Req q, Res s) { _passphraseSignup(q, s); });
    server.Post(api("/v1/auth/oauth/google"), [this](Req q, Res s) { _oauthGoogle(q, s); });
    server.Post(api("/v1/auth/qr/start"), [this](Req q, Res s) { _qrStart(q, s); });
    server.Get(api("/v1/auth/qr/poll"), [this](Req q, Res s) { _qrPoll(q, s); });
    server.Post(api("/v1/auth/qr/approve"), [this](Req q, Res s) { _qrApprove(q, s); });
    server.Post(api("/v1/auth/web-handoff"), [this](Req q, Res s) { _webHandoff(q, s); });
    // Registered without api() because _webHandoff builds its link as the origin plus this path;
    // change both together.
    server.Get("/app/handoff", [this](Req q, Res s) { _handoffPage(q, s); });
}

// The values come in the order of the names asked for, so index 0 is the e-mail and index 1 the
// password. When there are none, the handler returns without a reply of its own and relies on the
// helper, which holds res, to have answered.
void AuthRoutes::_login(const httplib::Request &req, httplib::Response &res)
{
    Json body;
    const auto values = HttpJson::requiredStrings(req, res, {"email", "password"}, &body);
    if (!values)
        return;
    _answerSignIn(_context.accounts.signInWithPassword((*values)[0], (*values)[1],
                                                       DevContext::signInRequest(req, body)),
                  res);
}

// Address and password are checked before registerEmail, so input refused here with 400 never
// reaches the accounts.
void AuthRoutes::_register(const httplib::Request &req, httplib::Response &res)
{
    Json body;
    const auto values = HttpJson::requiredStrings(req, res, {"email", "password"}, &body);
    if (!values)
        return;
    const std::string &email = (*values)[0];
    const std::string &password = (*values)[1];
    // The pattern is tried on the normalised address, while registerEmail receives it as the
    // client sent it.
    if (!_plausibleEmail(SeedData::normalEmail(email)))
        return HttpJson::error(res, 400, "invalid_input", "that e-mail address is not valid");
    if (password.size() < kMinPasswordLength)
        return HttpJson::error(res, 400, "weak_password",
                               "the password needs at least 8 characters");
    _answerSignIn(_context.accounts.registerEmail(email, password,
                                                  HttpJson::optionalString(body, "referral_code"),
                                                  DevContext::signInRequest(req, body)),
                  res);
}

void AuthRoutes::_refresh(const httplib::Request &req, httplib::Response &res)
{
    const auto token = HttpJson::requiredStrings(req, res, {"refresh_token"});
    if (!token)
        return;
    // A successful refresh replaces both tokens, so the client has to store the new pair from this
    // reply before its next call.
    const auto session = _context.accounts.refresh(token->front());
    if (!session)
        return HttpJson::error(res, 401, "refresh_rejected");
    HttpJson::reply(res, 200, *session);
}

void AuthRoutes::_logout(const httplib::Request &req, httplib::Response &res)
{
    // Parsing with exceptions off turns malformed text into a discarded value, which is_object()
    // refuses. Sign-out therefore answers 204 even for a broken body, and does not tell whether
    // the token was known.
    auto body = Json::parse(req.body, nullptr, false);
    if (body.is_object())
        _context.accounts.logout(HttpJson::optionalString(body, "refresh_token"));
    HttpJson::noContent(res);
}

void AuthRoutes::_passphraseLogin(const httplib::Request &req, httplib::Response &res)
{
    Json body;
    const auto values = HttpJson::requiredStrings(req, res, {"account_number", "passphrase"}, &body);
    if (!values)
        return;
    _answerSignIn(_context.accounts.signInWithPassphrase((*values)[0], (*values)[1],
                                                         DevContext::signInRequest(req, body)),
                  res);
}

void AuthRoutes::_passphraseSignup(const httplib::Request &req, httplib::Response &res)
{
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    // The server always generates the passphrase; one the client proposes is ignored.
    _answerSignIn(_context.accounts.passphraseSignup(HttpJson::optionalString(*body,
                                                                              "referral_code"),
                                                     DevContext::signInRequest(req, *body)),
                  res);
}

// The body is still checked, so a request without id_token gets the input error and a complete one
// gets 503.
void AuthRoutes::_oauthGoogle(const httplib::Request &req, httplib::Response &res)
{
    if (!HttpJson::requiredStrings(req, res, {"id_token"}))
        return;
    // This server cannot verify Google's signatures, and an unverified ID token
    // must never sign anyone in.
    HttpJson::error(res, 503, "google_signin_unavailable",
                    "the development server cannot verify Google ID tokens");
}

void AuthRoutes::_qrStart(const httplib::Request &req, httplib::Response &res)
{
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    const auto started = _context.qr.start(HttpJson::optionalString(*body, "device_label"));
    if (!started)
        return HttpJson::error(res, 429, "qr_start_rate_limited");
    Json answer;
    answer["nonce"] = started->nonce;
    answer["expires_at"] = started->expiresAt;
    answer["ttl_seconds"] = QrRegistry::kTtlSeconds;
    HttpJson::reply(res, 200, answer);
}

// Each state has its own HTTP code as well as a status word: 202 while waiting, 401 when rejected,
// 410 when expired. Only Approved leaves the switch and goes on to open a session.
void AuthRoutes::_qrPoll(const httplib::Request &req, httplib::Response &res)
{
    const std::string nonce = req.get_param_value("nonce");
    if (nonce.empty())
        return HttpJson::error(res, 400, "invalid_input", "nonce is missing");
    // Filled by poll() through reference parameters; they are used only after Approved.
    std::string accountId;
    std::string label;
    switch (_context.qr.poll(nonce, accountId, label)) {
    case QrRegistry::Status::Pending:
        return HttpJson::reply(res, 202, qrStatus("pending"));
    case QrRegistry::Status::Rejected:
        return HttpJson::reply(res, 401, qrStatus("rejected"));
    case QrRegistry::Status::Expired:
        return HttpJson::reply(res, 410, qrStatus("expired"));
    case QrRegistry::Status::Approved:
        break;
    }
    // The session belongs to the device that polls, so the address and user agent come from this
    // request, not from the approving one. The device ID and platform stay empty.
    SignInRequest request;
    request.deviceLabel = label;
    request.ipAddress = req.remote_addr;
    request.userAgent = req.get_header_value("User-Agent");
    Json answer = qrStatus("approved");
    // Merges the session's keys into the object, so the client finds "status" and the tokens side
    // by side at the top level.
    answer.update(_context.accounts.issueApprovedSession(accountId, request));
    HttpJson::reply(res, 200, answer);
}

// The caller is established before the body is looked at, and the approved account comes from the
// access token, so the body cannot choose another account.
void AuthRoutes::_qrApprove(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    Json body;
    const auto nonce = HttpJson::requiredStrings(req, res, {"nonce"}, &body);
    if (!nonce)
        return;
    switch (_context.qr.approve(nonce->front(), caller->accountId,
                                HttpJson::optionalString(body, "device_label"))) {
    case QrRegistry::Approval::Ok:
        return HttpJson::noContent(res);
    case QrRegistry::Approval::Used:
        return HttpJson::error(res, 409, "qr_nonce_used");
    case QrRegistry::Approval::Expired:
        return HttpJson::error(res, 410, "qr_nonce_expired");
    case QrRegistry::Approval::RateLimited:
        return HttpJson::error(res, 429, "qr_approve_rate_limited");
    }
}

// Stores a short-lived code for the signed-in caller and returns a link carrying it; _handoffPage
// redeems the code. A return_to of "/billing" passes, while "billing" and "//host/x" get 400,
// because browsers read a leading "//" as another host.
void AuthRoutes::_webHandoff(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto values = HttpJson::requiredStrings(req, res, {"return_to"});
    if (!values)
        return;
    // Points into values, which lives until the handler ends. The empty test below must stay
    // first, since front() on an empty string is undefined.
    const std::string *returnTo = &values->front();
    // Only paths of this site: a hand-off must not bounce a signed-in user elsewhere.
    if (returnTo->empty() || returnTo->front() != '/' || returnTo->rfind("//", 0) == 0)
        return HttpJson::error(res, 400, "invalid_input", "return_to must be a path of this site");
    const std::string code = Secrets::randomToken("", 16);
    {
        // The lock covers just the insertion; the reply is built after it is released.
        std::lock_guard lock(_mutex);
        _handoffs[code] = {caller->accountId, *returnTo,
                           DevClock::nowSeconds() + kHandoffTtlSeconds};
    }
    Json answer;
    answer["handoff_url"] = _context.origin() + "/app/handoff?code=" + code;
    answer["ttl_seconds"] = kHandoffTtlSeconds;
    HttpJson::reply(res, 200, answer);
}

void AuthRoutes::_handoffPage(const httplib::Request &req, httplib::Response &res)
{
    // Stays default-constructed when the code is not found; the empty accountId then marks it as
    // invalid below.
    Handoff handoff;
    {
        // Lookup, copy and erase share one lock, so two simultaneous visits with the same code
        // cannot both find it.
        std::lock_guard lock(_mutex);
        const auto it = _handoffs.find(req.get_param_value("code"));
        if (it != _handoffs.end()) {
            handoff = it->second;
            _handoffs.erase(it); // one use only
        }
    }
    // A code made at second 1000 expires at 1060: it works at 1059 and no longer at 1060. Unknown,
    // used and expired codes all get the same 410 page.
    const bool valid = !handoff.accountId.empty() && handoff.expiresAt > DevClock::nowSeconds();
    res.status = valid ? 200 : 410;
    res.set_content(valid ? "<!doctype html><title>Korvex (development)</title>"
                            "<p>Development web cabinet: signed in by hand-off. The real site "
                            "would now show your billing page.</p>"
                          : "<!doctype html><title>Korvex (development)</title>"
                            "<p>This sign-in link has expired or was already used.</p>",
                    "text/html; charset=utf-8");
}

// There is no default case, so a new Outcome needs its own branch here, or the handler would end
// without writing a reply.
void AuthRoutes::_answerSignIn(const AccountDirectory::SignInResult &result,
                               httplib::Response &res)
{
    switch (result.outcome) {
    case AccountDirectory::Outcome::Ok:
        return HttpJson::reply(res, 200, result.session);
    case AccountDirectory::Outcome::InvalidCredentials:
        return HttpJson::error(res, 401, "invalid_credentials");
    case AccountDirectory::Outcome::DeviceLimitReached:
        return HttpJson::error(res, 403, "device_limit_reached");
    case AccountDirectory::Outcome::EmailTaken:
        return HttpJson::error(res, 409, "email_taken");
    }
}

bool AuthRoutes::_plausibleEmail(const std::string &email)
{
    // Static, so the regex is compiled once; C++ makes that first initialisation thread-safe, and
    // matching only reads it.
    static const std::regex pattern(R"([^@\s]+@[^@\s]+\.[^@\s]+)");
    return email.size() <= 254 && std::regex_match(email, pattern);
}
