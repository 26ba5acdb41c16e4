/*
 * Serves the support endpoints: customers open, list, read and answer tickets, and clients send
 * error reports. Each handler first asks the context for the caller and returns at once if there
 * is none, then checks the input, and only then touches any data. Tickets live in the shared state
 * and are reached through updateState, whose callback hands back a value from which the HTTP reply
 * is made afterwards. Error reports are kept apart, in a bounded queue in memory guarded by this
 * class's own mutex.
 */
#include "support_routes.h"

#include "dev_clock.h"
#include "dev_context.h"
#include "http_json.h"
#include "secrets.h"

#include <httplib.h>

#include <algorithm>
#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kKeptClientErrors = 200;
// Compared with std::string::size, so the limit is in bytes; text outside ASCII reaches it with
// fewer characters.
constexpr std::size_t kMaxMessageLength = 20000;
const char *const kCategories[] = {"connection", "billing", "other"};
const char *const kReportKeys[] = {"message", "server_addr", "sni", "client_version", "platform"};

Json message(const char *author, const std::string &body)
{
    Json m;
    m["id"] = Secrets::randomToken("msg_", 6);
    m["author_type"] = author;
    m["body"] = body;
    m["created_at"] = DevClock::nowIso();
    return m;
}

// True for empty text as well, since the search finds nothing there either.
bool blank(const std::string &text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void SupportRoutes::install(httplib::Server &server)
{
    using Req = const httplib::Request &;
    using Res = httplib::Response &;
    const auto api = &DevContext::api;
    server.Post(api("/v1/support/tickets"), [this](Req q, Res s) { _submit(q, s); });
    server.Get(api("/v1/support/tickets"), [this](Req q, Res s) { _list(q, s); });
    // [^/]+ stops at a slash, so this pattern does not also take the /messages path. The handlers
    // read the id from matches[1], so whatever api puts in front must not add a capture group of
    // its own.
    server.Get(api(R"(/v1/support/tickets/([^/]+))"), [this](Req q, Res s) { _get(q, s); });
    server.Post(api(R"(/v1/support/tickets/([^/]+)/messages)"),
                [this](Req q, Res s) { _post(q, s); });
    server.Post(api("/v1/support/client-errors"), [this](Req q, Res s) { _clientError(q, s); });
}

// Copies the reports under the lock, so the caller's array does not change when more arrive. With
// no reports it is an empty array.
Json SupportRoutes::clientErrors() const
{
    std::lock_guard lock(_mutex);
    return Json(_clientErrors);
}

void SupportRoutes::_submit(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    std::string problem;
    if (!_validSubmission(*body, problem))
        return HttpJson::error(res, 400, "invalid_input", problem);
    // The number is taken, the counter raised and the ticket stored in one callback, so the three
    // stay in step: with the counter at 1043 the ticket becomes tkt_1043 and the counter 1044. The
    // reply's values are copied out before the callback ends.
    const Json answer = _context.accounts.updateState([&](Json &state) {
        const int number = state["next_ticket_number"].get<int>();
        state["next_ticket_number"] = number + 1;
        state["tickets"].push_back(_ticket(*body, caller->accountId, number));
        const auto &ticket = state["tickets"].back();
        return Json{{"id", ticket["id"]}, {"number", number}, {"status", ticket["status"]}};
    });
    HttpJson::reply(res, 201, answer);
}

// Without a status parameter the filter is "all". A status that no ticket has gives an empty list,
// not an error.
void SupportRoutes::_list(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string status = req.has_param("status") ? req.get_param_value("status") : "all";
    Json tickets = _context.accounts.updateState([&](Json &state) {
        Json mine = Json::array();
        for (const auto &ticket : state["tickets"]) {
            if (ticket["account_id"] == caller->accountId
                && (status == "all" || ticket["status"] == status))
                mine.push_back(_summary(ticket));
        }
        return mine;
    });
    // Newest first. Comparing the dates as text works as long as DevClock writes them all in one
    // fixed-width ISO form. The stable sort leaves tickets with equal dates in stored order.
    std::stable_sort(tickets.begin(), tickets.end(), [](const Json &a, const Json &b) {
        return a["updated_at"].get<std::string>() > b["updated_at"].get<std::string>();
    });
    HttpJson::reply(res, 200, Json{{"tickets", tickets}});
}

void SupportRoutes::_get(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string id = req.matches[1];
    const Json thread = _context.accounts.updateState([&](Json &state) {
        for (const auto &ticket : state["tickets"]) {
            // Another account's ticket is treated like one that does not exist, so the 404 does
            // not reveal that the id is in use.
            if (ticket["id"] == id && ticket["account_id"] == caller->accountId)
                return Json{{"ticket", _summary(ticket)}, {"messages", ticket["messages"]}};
        }
        return Json();
    });
    if (thread.is_null())
        return HttpJson::error(res, 404, "ticket_not_found");
    HttpJson::reply(res, 200, thread);
}

void SupportRoutes::_post(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto values = HttpJson::requiredStrings(req, res, {"body"});
    if (!values)
        return;
    const std::string *text = &values->front();
    if (blank(*text) || text->size() > kMaxMessageLength)
        return HttpJson::error(res, 400, "invalid_input", "the message is empty or too long");
    const std::string id = req.matches[1];
    // The callback only reports what happened; the matching HTTP answer is written once
    // updateState has returned.
    enum class Outcome { Posted, Missing, Closed };
    Json posted;
    const Outcome outcome = _context.accounts.updateState([&](Json &state) {
        for (auto &ticket : state["tickets"]) {
            if (ticket["id"] != id || ticket["account_id"] != caller->accountId)
                continue;
            // Checked before anything is changed, so a refused reply leaves the ticket as it was.
            if (ticket["status"] == "closed")
                return Outcome::Closed;
            // Kept in the outer variable because the reply needs the message id after the callback
            // is done.
            posted = message("user", *text);
            ticket["messages"].push_back(posted);
            ticket["status"] = "open"; // a reply reopens a resolved or pending ticket
            ticket["updated_at"] = posted["created_at"];
            return Outcome::Posted;
        }
        return Outcome::Missing;
    });
    if (outcome == Outcome::Missing)
        return HttpJson::error(res, 404, "ticket_not_found");
    if (outcome == Outcome::Closed)
        return HttpJson::error(res, 409, "ticket_closed");
    HttpJson::reply(res, 201, Json{{"id", posted["id"]}});
}

void SupportRoutes::_clientError(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    Json parsed;
    // Only message is required, but the whole body is also handed back in parsed, so the optional
    // keys can be read below.
    if (!HttpJson::requiredStrings(req, res, {"message"}, &parsed))
        return;
    const Json *body = &parsed;
    Json report;
    report["received_at"] = DevClock::nowIso();
    report["account_id"] = caller->accountId;
    for (const char *key : kReportKeys) {
        // Keys that are absent or not strings are left out of the report, and keys not in
        // kReportKeys are ignored.
        if (body->contains(key) && (*body)[key].is_string())
            report[key] = (*body)[key];
    }
    {
        // The block releases the lock before the log line and the reply are written. Request
        // handlers can run on several threads, so the queue is changed only while it is held.
        std::lock_guard lock(_mutex);
        _clientErrors.push_back(std::move(report));
        // Each call adds one report, so removing one is enough: the 201st pushes out the oldest.
        if (_clientErrors.size() > kKeptClientErrors)
            _clientErrors.pop_front();
    }
    // The text may name servers and hosts; the log line says only that one came.
    std::cout << "[devserver] client error report received" << std::endl;
    HttpJson::reply(res, 202, Json{{"received", true}});
}

Json SupportRoutes::allTickets() const
{
    return _context.accounts.updateState([](Json &state) { return state["tickets"]; });
}

// Unlike _post, it looks at neither the account nor the current status, so any ticket with this
// id, even a closed one, becomes pending.
bool SupportRoutes::answer(const std::string &id, const std::string &body)
{
    return _context.accounts.updateState([&](Json &state) {
        for (auto &ticket : state["tickets"]) {
            if (ticket["id"] != id)
                continue;
            Json reply = message("operator", body);
            // Added as a copy, because reply is still read for its date below.
            ticket["messages"].push_back(reply);
            ticket["status"] = "pending";
            ticket["updated_at"] = reply["created_at"];
            return true;
        }
        return false;
    });
}

// Leaves out the messages and the account id. Reading a missing key from a const JSON object is
// undefined, so each key listed here must be set both in _ticket and in the seeded tickets.
Json SupportRoutes::_summary(const Json &ticket)
{
    Json summary;
    for (const char *key : {"id", "number", "subject", "status", "category", "channel",
                            "created_at", "updated_at"})
        summary[key] = ticket[key];
    return summary;
}

// Expects a body that _validSubmission has accepted: the required strings are read without a
// check, and value throws when a key is present with the wrong type.
Json SupportRoutes::_ticket(const Json &body, const std::string &accountId, int number)
{
    Json ticket;
    ticket["id"] = "tkt_" + std::to_string(number);
    ticket["number"] = number;
    ticket["account_id"] = accountId;
    ticket["subject"] = body["subject"];
    ticket["category"] = body["category"];
    ticket["channel"] = "desktop";
    ticket["status"] = "open";
    ticket["anonymous"] = body.value("anonymous", false);
    ticket["context"] = body.value("context", Json::object());
    // The log tail is counted, not kept: this server's state file is plain text.
    const std::string logs = body.value("logs", std::string());
    // Counts newlines and adds one for the last line, so text with a single newline between two
    // lines gives 2. Empty text is 0, not 1.
    ticket["log_lines"] = logs.empty() ? 0 : std::count(logs.begin(), logs.end(), '\n') + 1;
    ticket["messages"] = Json::array({message("user", body["body"].get<std::string>()),
                                      message("system", "Ticket created. We usually answer "
                                                        "within a day.")});
    // Taken from the first message, so a new ticket and its opening message carry the same time.
    ticket["created_at"] = ticket["messages"][0]["created_at"];
    ticket["updated_at"] = ticket["created_at"];
    return ticket;
}

// Stops at the first rule that is broken and describes it in problem, which is left untouched when
// the body is accepted.
bool SupportRoutes::_validSubmission(const Json &body, std::string &problem)
{
    const auto isString = [&](const char *key) {
        // contains has to come first, since body is const and [] must not be used on a key that is
        // not there.
        return body.contains(key) && body[key].is_string();
    };
    if (!isString("subject") || !isString("category") || !isString("body")) {
        problem = "subject, category and body are required strings";
        return false;
    }
    const std::string category = body["category"];
    if (std::none_of(std::begin(kCategories), std::end(kCategories),
                     [&](const char *c) { return category == c; })) {
        problem = "category must be connection, billing or other";
        return false;
    }
    if (blank(body["body"].get<std::string>()) || body["body"].get<std::string>().size() > kMaxMessageLength) {
        problem = "the description is empty or too long";
        return false;
    }
    // These three may be absent, in which case _ticket uses its defaults. A wrong type is turned
    // down here so that it gives a 400 instead of an exception in _ticket.
    if ((body.contains("anonymous") && !body["anonymous"].is_boolean())
        || (body.contains("context") && !body["context"].is_object())
        || (body.contains("logs") && !body["logs"].is_string())) {
        problem = "anonymous is a boolean, context an object, logs a string";
        return false;
    }
    return true;
}
