/*
 * Lets tests and developers steer the running server over HTTP: they can inject faults, change
 * token lifetimes, decide QR sign-ins, alter plans, and read what was recorded. Most controls act
 * directly on the shared context; tickets and client errors go through the support routes.
 * Handlers that edit accounts do so in a callback run under the directory's lock, after which the
 * state is saved.
 */
#include "control_routes.h"

#include "dev_clock.h"
#include "dev_context.h"
#include "fault_injector.h"
#include "http_json.h"
#include "qr_registry.h"
#include "request_log.h"
#include "seed_data.h"
#include "support_routes.h"

#include <httplib.h>

namespace {

using Json = nlohmann::ordered_json;

} // namespace

// The lambdas hold this, so the object, its context and the support routes must outlive the
// server's use of them.
void ControlRoutes::install(httplib::Server &server)
{
    using Req = const httplib::Request &;
    using Res = httplib::Response &;
    server.Get("/_dev/health", [](Req, Res s) { HttpJson::reply(s, 200, Json{{"ok", true}}); });
    server.Post("/_dev/faults", [this](Req q, Res s) { _addFault(q, s); });
    server.Get("/_dev/faults", [this](Req, Res s) {
        HttpJson::reply(s, 200, Json{{"faults", _context.faults.list()},
                                     {"waiting", _context.faults.waiting()}});
    });
    server.Delete("/_dev/faults", [this](Req, Res s) {
        _context.faults.clear();
        HttpJson::noContent(s);
    });
    server.Get("/_dev/tokens",
               [this](Req, Res s) { HttpJson::reply(s, 200, _context.accounts.lifetimes()); });
    server.Put("/_dev/tokens", [this](Req q, Res s) { _putTokens(q, s); });
    server.Post("/_dev/tokens/expire", [this](Req, Res s) {
        HttpJson::reply(s, 200, Json{{"expired", _context.accounts.expireAccessTokens()}});
    });
    // The code a client shows, so that a test can look for it where it must
    // not be (logs, stored files); empty when none is pending.
    server.Get("/_dev/qr/pending",
               [this](Req, Res s) { HttpJson::reply(s, 200, Json{{"nonce", _context.qr.latestPending()}}); });
    server.Post("/_dev/qr/approve", [this](Req q, Res s) { _qrDecide(q, s, true); });
    server.Post("/_dev/qr/reject", [this](Req q, Res s) { _qrDecide(q, s, false); });
    server.Put("/_dev/update", [this](Req q, Res s) { _putUpdate(q, s); });
    server.Put("/_dev/plan", [this](Req q, Res s) { _setPlan(q, s); });
    server.Get("/_dev/client-errors", [this](Req, Res s) {
        HttpJson::reply(s, 200, Json{{"reports", _support.clientErrors()}});
    });
    server.Get("/_dev/support/tickets",
               [this](Req, Res s) { HttpJson::reply(s, 200, Json{{"tickets", _support.allTickets()}}); });
    // The group in parentheses captures one path segment, which _answerTicket reads as matches[1];
    // adding a group before it would shift that index.
    server.Post(R"(/_dev/support/tickets/([^/]+)/answer)", [this](Req q, Res s) { _answerTicket(q, s); });
    server.Get("/_dev/requests",
               [this](Req, Res s) { HttpJson::reply(s, 200, Json{{"requests", _context.requests.list()}}); });
    server.Delete("/_dev/requests", [this](Req, Res s) {
        _context.requests.clear();
        HttpJson::noContent(s);
    });
    // The seeder runs anew on each reset, so the accounts start from a fresh seed. The request log
    // is not cleared here; it has its own DELETE route.
    server.Post("/_dev/reset", [this](Req, Res s) {
        _context.accounts.reset(_seeder());
        _context.faults.clear();
        HttpJson::noContent(s);
    });
}

// On refusal, add() supplies the reason through error, which becomes the message of the 400 reply.
// On success the reply lists the faults now held.
void ControlRoutes::_addFault(const httplib::Request &req, httplib::Response &res)
{
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    std::string error;
    if (!_context.faults.add(*body, error))
        return HttpJson::error(res, 400, "invalid_input", error);
    HttpJson::reply(res, 201, Json{{"faults", _context.faults.list()}});
}

void ControlRoutes::_answerTicket(const httplib::Request &req, httplib::Response &res)
{
    const auto values = HttpJson::requiredStrings(req, res, {"body"});
    if (!values)
        return;
    if (!_support.answer(req.matches[1], values->front()))
        return HttpJson::error(res, 404, "ticket_not_found");
    HttpJson::noContent(res);
}

// Lifetimes that the body leaves out keep their current values: {"access_ttl_seconds": 5} changes
// only the access lifetime.
void ControlRoutes::_putTokens(const httplib::Request &req, httplib::Response &res)
{
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    const Json current = _context.accounts.lifetimes();
    const auto access = body->value("access_ttl_seconds", current["access_ttl_seconds"].get<std::int64_t>());
    const auto refresh = body->value("refresh_ttl_seconds", current["refresh_ttl_seconds"].get<std::int64_t>());
    // Both values are checked before either is set, so a 0 in one field leaves both lifetimes as
    // they were.
    if (access < 1 || refresh < 1)
        return HttpJson::error(res, 400, "invalid_input", "lifetimes are whole seconds, at least 1");
    _context.accounts.setLifetimes(access, refresh);
    HttpJson::reply(res, 200, _context.accounts.lifetimes());
}

// Stands in for the second device. With an empty body it decides the latest pending code, and an
// approval goes to the demo account.
void ControlRoutes::_qrDecide(const httplib::Request &req, httplib::Response &res, bool approve)
{
    // An empty body counts as {}, since an empty text is not valid JSON; malformed text becomes a
    // discarded value and gets 400.
    auto body = Json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
    if (!body.is_object())
        return HttpJson::error(res, 400, "invalid_input", "the body must be a JSON object");
    std::string nonce = HttpJson::optionalString(body, "nonce");
    if (nonce.empty())
        nonce = _context.qr.latestPending();
    // Rejection needs no account, so it finishes before the e-mail lookup.
    if (!approve) {
        if (!_context.qr.reject(nonce))
            return HttpJson::error(res, 404, "no_pending_nonce");
        return HttpJson::noContent(res);
    }
    std::string email = HttpJson::optionalString(body, "email");
    email = SeedData::normalEmail(email.empty() ? SeedData::kDemoEmail : email);
    // The callback runs while the directory's non-recursive mutex is held, so calling another
    // AccountDirectory method inside it would deadlock. It returns a copy of the ID, which stays
    // valid after the lock is released.
    const std::string accountId = _context.accounts.updateState([&](Json &state) {
        for (const auto &account : state["accounts"]) {
            if (account["email"] == email)
                return account["account_id"].get<std::string>();
        }
        // Spelled as std::string because both returns of the lambda must deduce the same type; the
        // empty value means no account matched.
        return std::string();
    });
    if (accountId.empty())
        return HttpJson::error(res, 404, "no_such_account");
    // Expired, used and rate-limited codes are not told apart here, unlike in the client's own
    // approve route: anything but Ok is 404.
    if (_context.qr.approve(nonce, accountId, "Development approval") != QrRegistry::Approval::Ok)
        return HttpJson::error(res, 404, "no_pending_nonce");
    HttpJson::noContent(res);
}

void ControlRoutes::_putUpdate(const httplib::Request &req, httplib::Response &res)
{
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    _context.setUpdateInfo(*body);
    // Answers with the information as read back for Linux, so the caller sees the effect of the
    // change.
    HttpJson::reply(res, 200, _context.updateInfo("linux"));
}

// Changes the plan of the first account whose e-mail equals the normalised address, or answers 404
// if none does.
void ControlRoutes::_setPlan(const httplib::Request &req, httplib::Response &res)
{
    const auto values = HttpJson::requiredStrings(req, res, {"email", "plan"});
    if (!values)
        return;
    const std::string *email = &(*values)[0];
    const std::string *plan = &(*values)[1];
    // As in _qrDecide, the callback must not call back into the directory. The loop takes accounts
    // by non-const reference, so the assignments change the stored state and not a copy.
    const bool found = _context.accounts.updateState([&](Json &state) {
        for (auto &account : state["accounts"]) {
            if (account["email"] == SeedData::normalEmail(*email)) {
                account["plan"] = *plan;
                // ClientConfig::build derives issued_at and expires_at from this value, so
                // renewing it starts a new seven-day period along with the new plan.
                account["config_issued_at"] = DevClock::nowIso();
                return true;
            }
        }
        return false;
    });
    if (!found)
        return HttpJson::error(res, 404, "no_such_account");
    HttpJson::noContent(res);
}
