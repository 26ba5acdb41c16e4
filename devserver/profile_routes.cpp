/*
 * Answers the HTTP routes for the signed-in account's profile, client configuration, policy and
 * sign-in methods, plus the location catalog. install() binds each route to a handler; apart from
 * the catalog one, a handler first asks _context.caller() for the account and returns at once when
 * there is none. Request bodies are checked before the account is changed. Checks that depend on
 * stored data sit in the same callback as the change, and its result picks between success and a
 * 409.
 */
#include "profile_routes.h"

#include "client_config.h"
#include "dev_clock.h"
#include "dev_context.h"
#include "http_json.h"
#include "location_catalog.h"
#include "secrets.h"
#include "seed_data.h"

#include <httplib.h>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMinPasswordLength = 8;

// A missing key, a non-string such as null and an empty string all count as not set; the type test
// must precede get<std::string>(), which throws on other types.
bool has(const Json &account, const char *key)
{
    const auto it = account.find(key);
    return it != account.end() && it->is_string() && !it->get<std::string>().empty();
}

// The prefix lets one query carry two selections: "entry_" reads entry_country, entry_city and
// entry_server_id. httplib yields an empty string for an absent parameter.
LocationCatalog::Selection selectionFrom(const httplib::Request &req, const char *prefix)
{
    const std::string p = prefix;
    return {req.get_param_value(p + "country"), req.get_param_value(p + "city"),
            req.get_param_value(p + "server_id")};
}

} // namespace

void ProfileRoutes::install(httplib::Server &server)
{
    using Req = const httplib::Request &;
    using Res = httplib::Response &;
    const auto api = &DevContext::api;
    server.Get(api("/v1/me"), [this](Req q, Res s) { _me(q, s); });
    server.Get(api("/v1/me/config"), [this](Req q, Res s) { _config(q, s); });
    server.Get(api("/v1/locations"), [this](Req q, Res s) { _locations(q, s); });
    server.Get(api("/v1/me/policy"), [this](Req q, Res s) { _getPolicy(q, s); });
    server.Put(api("/v1/me/policy"), [this](Req q, Res s) { _putPolicy(q, s); });
    server.Post(api("/v1/me/auth/email"), [this](Req q, Res s) { _attachEmail(q, s); });
    server.Delete(api("/v1/me/auth/email"), [this](Req q, Res s) { _detachEmail(q, s); });
    server.Post(api("/v1/me/auth/passphrase"), [this](Req q, Res s) { _attachPassphrase(q, s); });
    server.Delete(api("/v1/me/auth/passphrase"),
                  [this](Req q, Res s) { _detachPassphrase(q, s); });
}

// Copies chosen fields so that the hashes stay behind; only whether they are set goes out. Fields
// read with [] must exist, since the const operator does not add missing ones.
Json ProfileRoutes::meBody(const Json &account)
{
    Json me;
    me["account_id"] = account["account_id"];
    me["account_number"] = account["account_number"];
    me["has_passphrase"] = has(account, "passphrase_hash");
    me["has_password"] = has(account, "password_hash");
    me["oauth_provider"] = account["oauth_provider"];
    me["email"] = account["email"];
    me["plan"] = account["plan"];
    me["email_verified"] = account["email_verified"];
    me["device_count"] = account["devices"].size();
    me["created_at"] = account["created_at"];
    return me;
}

void ProfileRoutes::_me(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    HttpJson::reply(res, 200,
                    _context.accounts.read(caller->accountId, [](Json &a) { return meBody(a); }));
}

void ProfileRoutes::_config(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const ClientConfig::Request request{selectionFrom(req, ""), selectionFrom(req, "entry_")};
    const Json config = _context.accounts.read(caller->accountId, [&](Json &account) {
        return ClientConfig::build(account, _context.catalog, request);
    });
    // The tag is computed from the finished body, so each request builds the configuration, even
    // one that ends in a 304 without a body.
    const std::string tag = ClientConfig::entityTag(config);
    // Set ahead of the comparison so that both the 304 and the 200 carry the tag.
    res.set_header("ETag", tag);
    if (ClientConfig::matches(req.get_header_value("If-None-Match"), tag)) {
        res.status = 304;
        return;
    }
    HttpJson::reply(res, 200, config);
}

void ProfileRoutes::_locations(const httplib::Request &, httplib::Response &res)
{
    HttpJson::reply(res, 200, _context.catalog.catalogBody());
}

void ProfileRoutes::_getPolicy(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    HttpJson::reply(res, 200,
                    _context.accounts.read(caller->accountId, [](Json &a) { return a["policy"]; }));
}

void ProfileRoutes::_putPolicy(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto body = HttpJson::objectBody(req, res);
    if (!body)
        return;
    const auto profile = body->find("override_profile");
    const auto disabled = body->find("disabled");
    const auto overlay = body->find("overlay");
    if (profile == body->end() || !profile->is_string() || disabled == body->end()
        || !disabled->is_boolean() || overlay == body->end() || !_validOverlay(*overlay))
        return HttpJson::error(res, 400, "invalid_input",
                               "override_profile (string), disabled (boolean) and overlay (list "
                               "of objects) are required");
    _context.accounts.update(caller->accountId, [&](Json &account) {
        // Rebuilt from the three known keys, so other members of the body are dropped.
        Json policy;
        policy["override_profile"] = *profile;
        policy["disabled"] = *disabled;
        policy["overlay"] = *overlay;
        // Sending the same policy again leaves config_issued_at alone. ordered_json also compares
        // member order, so an overlay rule with its keys reordered counts as a change.
        if (account["policy"] != policy) {
            account["policy"] = std::move(policy);
            account["config_issued_at"] = DevClock::nowIso();
        }
    });
    HttpJson::noContent(res);
}

void ProfileRoutes::_attachEmail(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const auto values = HttpJson::requiredStrings(req, res, {"email", "password"});
    if (!values)
        return;
    // Normalised first, so that the '@' test, the duplicate check and the stored value all use the
    // same spelling.
    const std::string normal = SeedData::normalEmail((*values)[0]);
    const std::string *password = &(*values)[1];
    if (normal.find('@') == std::string::npos)
        return HttpJson::error(res, 400, "invalid_input", "that e-mail address is not valid");
    if (password->size() < kMinPasswordLength)
        return HttpJson::error(res, 400, "weak_password", "the password needs at least 8 characters");
    // The duplicate search and the write share one callback, so both work on the same state;
    // returning false leaves it unchanged and becomes the 409.
    const bool attached = _context.accounts.updateState([&](Json &state) {
        for (const auto &other : state["accounts"]) {
            // The caller's own account is skipped, which lets it set a new password for the
            // address it already has.
            if (other["email"] == normal && other["account_id"] != caller->accountId)
                return false;
        }
        for (auto &account : state["accounts"]) {
            if (account["account_id"] == caller->accountId) {
                account["email"] = normal;
                account["email_verified"] = false;
                account["password_hash"] = Secrets::hashPassword(*password);
            }
        }
        return true;
    });
    if (!attached)
        return HttpJson::error(res, 409, "email_taken");
    HttpJson::noContent(res);
}

void ProfileRoutes::_detachEmail(const httplib::Request &req, httplib::Response &res)
{
    _detach(req, res, "email");
}

// Calling this again replaces the passphrase: a new one is made, the state keeps only its hash,
// and the plain text goes out in the answer.
void ProfileRoutes::_attachPassphrase(const httplib::Request &req, httplib::Response &res)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string passphrase = SeedData::newPassphrase();
    const Json answer = _context.accounts.updateState([&](Json &state) {
        for (auto &account : state["accounts"]) {
            if (account["account_id"] != caller->accountId)
                continue;
            // An account number once assigned is kept; a missing one is drawn until no account has
            // it. taken starts true to force the first draw.
            if (!has(account, "account_number")) {
                std::string number;
                bool taken = true;
                while (taken) {
                    number = SeedData::newAccountNumber();
                    taken = false;
                    for (const auto &other : state["accounts"])
                        taken = taken || other["account_number"] == number;
                }
                account["account_number"] = number;
            }
            account["passphrase_hash"] = Secrets::hashPassword(passphrase);
            return Json{{"passphrase", passphrase}, {"account_number", account["account_number"]}};
        }
        return Json::object();
    });
    HttpJson::reply(res, 200, answer);
}

void ProfileRoutes::_detachPassphrase(const httplib::Request &req, httplib::Response &res)
{
    _detach(req, res, "passphrase");
}

// Removes one sign-in method unless it is the last. With a password and a passphrase the count is
// 2 and either may go; the one left then gives 1 and is refused with 409.
void ProfileRoutes::_detach(const httplib::Request &req, httplib::Response &res, const char *method)
{
    const auto caller = _context.caller(req, res);
    if (!caller)
        return;
    const std::string which = method;
    const bool detached = _context.accounts.update(caller->accountId, [&](Json &account) {
        // For e-mail the password hash decides, matching _methodCount(), so an address without a
        // password does not count as a method. Removing an absent method passes the check and
        // succeeds.
        const bool present = which == "email" ? has(account, "password_hash")
                                              : has(account, "passphrase_hash");
        if (present && _methodCount(account) <= 1)
            return false;
        if (which == "email") {
            account["email"] = "";
            account["email_verified"] = false;
            account.erase("password_hash");
        } else {
            account.erase("passphrase_hash");
        }
        return true;
    });
    if (!detached)
        return HttpJson::error(res, 409, "last_auth_method");
    HttpJson::noContent(res);
}

// Yields 0 to 3. An OAuth provider counts, so an account linked to one may drop its only password
// or passphrase.
int ProfileRoutes::_methodCount(const Json &account)
{
    return int(has(account, "password_hash")) + int(has(account, "passphrase_hash"))
           + int(has(account, "oauth_provider"));
}

// An empty list is valid. Only the shape is checked; the members of a rule are stored as sent.
bool ProfileRoutes::_validOverlay(const Json &overlay)
{
    if (!overlay.is_array())
        return false;
    for (const auto &rule : overlay) {
        if (!rule.is_object())
            return false;
    }
    return true;
}
