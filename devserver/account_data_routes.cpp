/*
 * Answers the account area's requests with JSON taken from the stored account document. Each
 * handler first resolves the caller and returns early if there is none, then passes a lambda to
 * the account store, which runs it on that caller's account. Lookups use read, edits use update,
 * and promo redemption uses updateState because it needs the promo codes as well as the account.
 * The lambda's result then decides between a JSON body, an empty success and an error code. Ids
 * from the path are matched inside the caller's own account, so another account's id ends as not
 * found.
 */
#include "account_data_routes.h"

#include "dev_clock.h"
#include "dev_context.h"
#include "http_json.h"
#include "secrets.h"
#include "usage_series.h"

#include <httplib.h>

#include <algorithm>
#include <regex>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDay = 24 * 3600;
// Works as an allow list: device_key is stored with a device but is left out here, so it does not
// reach the client.
const char *const kDeviceKeys[] = {"id", "name", "platform", "last_seen", "created_at"};
// The token digests and the numeric expiry fields of a stored session are left out on purpose;
// expires_at is the readable form of the refresh expiry.
const char *const kSessionKeys[] = {"id", "device_label", "ip_address", "user_agent",
                                    "created_at", "expires_at", "last_used_at"};

// Copies the named fields in the order of the key array, which the ordered JSON type keeps in the
// reply. The source is const, so a lookup cannot add a missing key: each listed key has to exist
// in the stored object.
template<std::size_t N>
Json pick(const Json &from, const char *const (&keys)[N])
{
    Json out;
    for (const char *key : keys)
        out[key] = from[key];
    return out;
}

// Tells whether something was removed by comparing sizes before and after, so an unknown id gives
// false and leaves the list as it was.
bool eraseById(Json &list, const std::string &id)
{
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Json &e) { return e["id"] == id; }),
               list.end());
    return list.size() != before;
}

} // namespace

// The handlers capture this, so the object has to outlive the server's use of them. In the two
// delete routes the group ([^/]+) takes one path segment, which the handler reads back as
// matches[1].
void AccountDataRoutes::install(httplib::Server &server)
{
    using Req = const httplib::Request &;
    using Res = httplib::Response &;
    const auto api = &DevContext::api;
    server.Get(api("/v1/me/devices"), [this](Req q, Res s) { _devices(q, s); });
    server.Delete(api(R"(/v1/me/devices/([^/]+))"), [this](Req q, Res s) { _deleteDevice(q, s); });
    server.Get(api("/v1/me/sessions"), [this](Req q, Res s) { _sessions(q, s); });
    server.Delete(api(R"(/v1/me/sessions/([^/]+))"), [this](Req q, Res s) { _revokeSession(q, s); });
    server.Get(api("/v1/me/usage"), [this](Req q, Res s) { _usage(q, s, false); });
    server.Get(api("/v1/me/usage/by-node"), [this](Req q, Res s) { _usage(q, s, true); });
    server.Get(api("/v1/me/billing/payments"), [this](Req q, Res s) { _payments(q, s); });
    server.Get(api("/v1/me/billing/subscription"), [this](Req q, Res s) { _subscription(q, s); });
    server.Post(api("/v1/me/promo/redeem"), [this](Req q, Res s) { _redeem(q, s); });
    server.Get(api("/v1/me/referrals"), [this](Req q, Res s) { _referrals(q, s); });
}

void AccountDataRoutes::_devices(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    // A session does not name its device by public id; the two are joined through device_key. The
    // caller's session is looked up first to get that key, then each device is compared with it.
    const Json devices = _context.accounts.read(caller->accountId, [&](Json &account) {
        std::string currentKey;
        for (const auto &session : account["sessions"]) {
            if (session["id"] == caller->sessionId)
                currentKey = session["device_key"];
        }
        Json list = Json::array();
        for (const auto &device : account["devices"]) {
            Json entry = pick(device, kDeviceKeys);
            // Sessions opened without a device carry an empty key. The emptiness test keeps such a
            // caller from having any device marked as current.
            entry["current"] = !currentKey.empty() && device["device_key"] == currentKey;
            list.push_back(std::move(entry));
        }
        return list;
    });
    HttpJson::reply(res, 200, Json{{"devices", devices}});
}

void AccountDataRoutes::_deleteDevice(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string id = req.matches[1];
    const bool removed = _context.accounts.update(caller->accountId, [&](Json &account) {
        for (const auto &device : account["devices"]) {
            if (device["id"] != id)
                continue;
            // Removing a device signs it out everywhere.
            const Json key = device["device_key"];
            auto &sessions = account["sessions"];
            // The device's sessions go by shared device_key, not by id, so several sessions of one
            // device are removed together. That includes the caller's own session when the device
            // is the current one.
            sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                          [&](const Json &s) { return s["device_key"] == key; }),
                           sessions.end());
            // Erasing invalidates the iterators of the loop over the devices, so the function has
            // to return straight after it.
            return eraseById(account["devices"], id);
        }
        return false;
    });
    if (!removed)
        return HttpJson::error(res, 404, "device_not_found");
    HttpJson::noContent(res);
}

void AccountDataRoutes::_sessions(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const Json sessions = _context.accounts.read(caller->accountId, [&](Json &account) {
        Json list = Json::array();
        for (const auto &session : account["sessions"]) {
            Json entry = pick(session, kSessionKeys);
            entry["current"] = session["id"] == caller->sessionId;
            list.push_back(std::move(entry));
        }
        return list;
    });
    HttpJson::reply(res, 200, Json{{"sessions", sessions}});
}

void AccountDataRoutes::_revokeSession(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string id = req.matches[1];
    // A caller may revoke the session it is using; its tokens then match no stored digest and the
    // next authentication fails.
    const bool removed = _context.accounts.update(
        caller->accountId, [&](Json &account) { return eraseById(account["sessions"], id); });
    if (!removed)
        return HttpJson::error(res, 404, "session_not_found");
    HttpJson::noContent(res);
}

void AccountDataRoutes::_usage(const httplib::Request &req, httplib::Response &res, bool perNode)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string period = req.has_param("period") ? req.get_param_value("period") : "7d";
    const auto now = DevClock::nowSeconds();
    // Both branches give the same optional type, so one check below covers them. An empty result
    // means the period was not accepted and becomes a 400.
    const auto body = _context.accounts.read(caller->accountId, [&](Json &account) {
        return perNode ? UsageSeries::byNode(account, period, _context.catalog, now)
                       : UsageSeries::report(account, period, now);
    });
    if (!body)
        return HttpJson::error(res, 400, "invalid_period", "period is one of 1d, 7d, 30d, 90d");
    HttpJson::reply(res, 200, *body);
}

void AccountDataRoutes::_payments(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    // The lambda returns by value, so the sort below reorders a private copy and leaves the stored
    // order alone.
    Json payments = _context.accounts.read(caller->accountId,
                                           [](Json &account) { return account["payments"]; });
    // Puts the newest first by comparing the timestamps as text, which matches time order as long
    // as they share one ISO layout and time zone. The stable sort keeps stored order for equal
    // times.
    std::stable_sort(payments.begin(), payments.end(), [](const Json &a, const Json &b) {
        return a["created_at"].get<std::string>() > b["created_at"].get<std::string>();
    });
    HttpJson::reply(res, 200, Json{{"payments", payments}});
}

void AccountDataRoutes::_subscription(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const Json subscriptions = _context.accounts.read(
        caller->accountId, [](Json &account) { return account["subscriptions"]; });
    HttpJson::reply(res, 200, Json{{"subscriptions", subscriptions}});
}

void AccountDataRoutes::_redeem(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto code = HttpJson::requiredStrings(req, res, {"code"});
    if (!code)
        return;
    Json benefit;
    // The code's use counter and the account's benefit change within one call on the whole state.
    // The lambda fills benefit by reference, and it is sent only for the Ok outcome.
    const auto outcome = _context.accounts.updateState(
        [&](Json &state) { return _applyPromo(state, caller->accountId, code->front(), benefit); });
    switch (outcome) {
    case Redemption::Ok:
        return HttpJson::reply(res, 200, benefit);
    case Redemption::Invalid:
        return HttpJson::error(res, 400, "promo_invalid");
    case Redemption::NotFound:
        return HttpJson::error(res, 404, "promo_not_found");
    case Redemption::AlreadyUsed:
        return HttpJson::error(res, 409, "promo_already_used");
    case Redemption::Unavailable:
        return HttpJson::error(res, 410, "promo_unavailable");
    }
}

// Runs all refusals before the first write, so any outcome other than Ok leaves the state
// unchanged. Keep new checks above the line that raises the use count. The order also decides
// which error wins: a code this account has already used reports AlreadyUsed even if it has since
// expired.
AccountDataRoutes::Redemption AccountDataRoutes::_applyPromo(Json &state,
                                                             const std::string &accountId,
                                                             const std::string &rawCode,
                                                             Json &benefit)
{
    static const std::regex format("[A-Z0-9-]{4,32}");
    std::string code;
    // Drops whitespace and raises letters, so " ab-12 cd" becomes "AB-12CD", seven characters, and
    // passes the format. "a b c" becomes "ABC", which is below the minimum of four and is Invalid.
    // The unsigned char matters because isspace and toupper are undefined for negative values.
    for (unsigned char c : rawCode) {
        if (!std::isspace(c))
            code += static_cast<char>(std::toupper(c));
    }
    if (!std::regex_match(code, format))
        return Redemption::Invalid;
    Json *promo = nullptr;
    for (auto &candidate : state["promo_codes"]) {
        if (candidate["code"] == code)
            promo = &candidate;
    }
    if (!promo)
        return Redemption::NotFound;
    // These pointers refer to elements inside the state's arrays, so nothing may be added to or
    // removed from promo_codes or accounts while they are in use. The account id must belong to an
    // existing account.
    Json *account = nullptr;
    for (auto &candidate : state["accounts"]) {
        if (candidate["account_id"] == accountId)
            account = &candidate;
    }
    const auto &used = (*account)["redeemed_promos"];
    if (std::find(used.begin(), used.end(), code) != used.end())
        return Redemption::AlreadyUsed;
    // An expiry equal to the current second already counts as over. With max_uses 3, a count of 2
    // still passes and becomes 3, and the next attempt is refused.
    if ((*promo)["expires_at"].get<std::int64_t>() <= DevClock::nowSeconds()
        || (*promo)["uses"].get<int>() >= (*promo)["max_uses"].get<int>())
        return Redemption::Unavailable;
    (*promo)["uses"] = (*promo)["uses"].get<int>() + 1;
    (*account)["redeemed_promos"].push_back(code);
    // Only a free account takes the promo's plan. An account on another plan keeps it and gains
    // the days alone, and the reply reports the plan that results.
    if ((*account)["plan"] == "free")
        (*account)["plan"] = (*promo)["plan"];
    (*account)["config_issued_at"] = DevClock::nowIso();
    benefit["plan"] = (*account)["plan"];
    benefit["benefit_days"] = (*promo)["benefit_days"];
    _extendSubscription(*account, (*promo)["benefit_days"].get<int>(), benefit);
    return Redemption::Ok;
}

// Extends the first active subscription and stops there, or creates one if none is active. Call it
// after the plan has been updated, since a new subscription copies its plan_code from the account.
void AccountDataRoutes::_extendSubscription(Json &account, int days, Json &benefit)
{
    const auto now = DevClock::nowSeconds();
    for (auto &subscription : account["subscriptions"]) {
        if (subscription["status"] != "active")
            continue;
        // Counts from the later of now and the stored end, so remaining time is kept and a lapsed
        // end is not. With 10 days left, a 30-day benefit ends 40 days from now; if the end passed
        // 5 days ago, it ends 30 days from now.
        const auto end = std::max(now, DevClock::parseIso(subscription["end_at"].get<std::string>()));
        subscription["end_at"] = DevClock::iso(end + days * kDay);
        benefit["benefit_expires_at"] = subscription["end_at"];
        return;
    }
    Json subscription;
    subscription["id"] = Secrets::randomToken("sub_", 8);
    subscription["plan_code"] = account["plan"];
    subscription["status"] = "active";
    subscription["provider"] = "promo";
    subscription["start_at"] = DevClock::iso(now);
    subscription["end_at"] = DevClock::iso(now + days * kDay);
    subscription["auto_renew"] = false;
    subscription["cycle_months"] = 1;
    // Has to be read before the push below, which moves the subscription's contents away.
    benefit["benefit_expires_at"] = subscription["end_at"];
    account["subscriptions"].push_back(std::move(subscription));
}

void AccountDataRoutes::_referrals(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const Json body = _context.accounts.read(caller->accountId, [](Json &account) {
        Json referrals;
        referrals["referral_code"] = account["referral_code"];
        referrals["invited"] = account["invited"];
        // Derived from the list on each request, so there is no separate counter to keep in step.
        referrals["invited_count"] = account["invited"].size();
        referrals["pending_rewards"] = account["pending_rewards"];
        referrals["granted_rewards"] = account["granted_rewards"];
        return referrals;
    });
    HttpJson::reply(res, 200, body);
}
