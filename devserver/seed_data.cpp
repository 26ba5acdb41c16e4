/*
 * Builds the JSON state a fresh server starts from, and holds the helpers that create and
 * normalise sign-in values. Each seeded account begins in newAccount, mostly by way of
 * _emailAccount, and has its lists of devices, sessions, subscriptions and payments filled before
 * it is copied into the accounts array. Dates are offsets from the time passed in, so the data
 * shows the same ages whenever it is seeded. Ids and keys are random on each run, while e-mails,
 * seeded account numbers, ticket numbers and promo codes are fixed. A subscription has to be made
 * before its payments, because a payment copies the subscription's id.
 */
#include "seed_data.h"

#include "dev_clock.h"
#include "secrets.h"

#include <algorithm>
#include <cctype>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// 32 characters, one for each entry of kWords; newPassphrase uses a character's position here as
// an index there. The digits 0, 1, 8 and 9 are not in it.
constexpr const char *kBase32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Must keep exactly 32 entries to match kBase32: a shorter list would be read past its end, and
// words added after the 32nd would not be picked.
const char *const kWords[] = {
    "amber",  "river",  "quiet", "falcon", "stone",  "maple",  "orbit",  "silver", "harbor",
    "lantern", "meadow", "cobalt", "willow", "ember",  "summit", "velvet", "canyon", "breeze",
    "pepper", "glacier", "thistle", "copper", "island", "marble", "nectar", "puzzle", "raven",
    "saffron", "timber", "violet", "walnut", "zephyr",
};

Json message(const char *author, const char *body, std::int64_t at)
{
    Json m;
    m["id"] = Secrets::randomToken("msg_", 6);
    m["author_type"] = author;
    m["body"] = body;
    m["created_at"] = DevClock::iso(at);
    return m;
}

// messages must hold at least one entry and run oldest first, since the ticket takes its own dates
// from the two ends of the list.
Json ticket(const std::string &accountId, int number, const char *subject, const char *category,
            const char *status, Json messages)
{
    Json t;
    t["id"] = "tkt_" + std::to_string(number);
    t["number"] = number;
    t["account_id"] = accountId;
    t["subject"] = subject;
    t["category"] = category;
    t["channel"] = "desktop";
    t["status"] = status;
    t["created_at"] = messages.front()["created_at"];
    t["updated_at"] = messages.back()["created_at"];
    // Moved only now, because the two dates above are read out of messages.
    t["messages"] = std::move(messages);
    return t;
}

// rewardStatus and rewardAmount are stored as given; nothing here derives one from the other or
// from verified.
Json invited(const char *email, std::int64_t created, bool verified, const char *rewardStatus,
             int rewardAmount)
{
    Json user;
    user["email"] = email;
    user["created_at"] = DevClock::iso(created);
    user["email_verified"] = verified;
    user["reward_status"] = rewardStatus;
    user["reward_amount"] = rewardAmount;
    return user;
}

} // namespace

// Dates are worked out from now in seconds. The accounts are finished as local values first,
// because the accounts array takes copies and later changes to the locals would not reach it.
Json SeedData::build(const Credentials &credentials, std::int64_t now)
{
    Json state;
    state["version"] = 1;
    Json demo = _emailAccount(kDemoEmail, "pro", credentials, now);
    _addDemoHistory(demo, now);
    Json free = _emailAccount(kFreeEmail, "free", credentials, now);
    // Undoes the true that _emailAccount sets, which makes this the e-mail account still waiting
    // for verification.
    free["email_verified"] = false;
    Json dedicated = _emailAccount(kDedicatedEmail, "dedicated", credentials, now);
    // Twelve months of 30 days are 360 days, so a start 40 days ago leaves 320 days to run.
    const Json yearly = _subscription("dedicated", "active", now - 40 * kDay, 12, true);
    dedicated["subscriptions"].push_back(yearly);
    dedicated["payments"].push_back(_payment(yearly, 9900, "succeeded", now - 40 * kDay));
    Json full = _emailAccount(kFullEmail, "free", credentials, now);
    _addDevice(full, "Office PC", "windows", now - 90 * kDay, now - 2 * kHour);
    _addDevice(full, "Home laptop", "linux", now - 30 * kDay, now - 3 * kDay);
    // Built straight from newAccount, so it has no e-mail and no password_hash; the account number
    // and passphrase are its only sign-in values.
    Json anonymous = newAccount(now - 12 * kDay);
    anonymous["account_number"] = kAnonymousNumber;
    // Hashed in normalised form, so a typed passphrase has to go through normalPassphrase before
    // it is checked against this hash.
    anonymous["passphrase_hash"] = Secrets::hashPassword(normalPassphrase(credentials.passphrase));
    // One above 1042, the highest seeded ticket. Ticket ids are made from the number, so a lower
    // start would sooner or later repeat an id.
    state["next_ticket_number"] = 1043;
    // The tickets refer to the demo account by its random id, so the account has to exist before
    // they are built.
    state["tickets"] = _demoTickets(demo["account_id"].get<std::string>(), now);
    state["promo_codes"] = _promoCodes(now);
    state["accounts"] = Json::array({demo, free, dedicated, full, anonymous});
    // A negative offset puts the end in the past: this subscription ran out two days ago.
    state["accounts"].push_back(_subscribedAccount(kPastDueEmail, "past_due", -2 * kDay, credentials, now));
    // The extra hour keeps the time left above seven whole days for the first hour after seeding;
    // without it the remainder would drop below seven days within a second. The next account does
    // the same with eight.
    state["accounts"].push_back(_subscribedAccount(kRenew7Email, "active", 7 * kDay + kHour, credentials, now));
    state["accounts"].push_back(_subscribedAccount(kRenew8Email, "active", 8 * kDay + kHour, credentials, now));
    return state;
}

// Gives the fields that accounts of each kind share, with empty strings for what is not set yet.
// There is no password_hash or passphrase_hash key here; the code that knows the secret adds it
// afterwards.
Json SeedData::newAccount(std::int64_t now)
{
    Json account;
    account["account_id"] = Secrets::randomToken("acc_", 8);
    account["email"] = "";
    account["account_number"] = "";
    account["oauth_provider"] = "";
    account["plan"] = "free";
    account["email_verified"] = false;
    account["created_at"] = DevClock::iso(now);
    account["referral_code"] = Secrets::randomText(kBase32, 8);
    account["referred_by"] = "";
    account["tunnel"] = {{"user_id", Secrets::randomToken("usr_", 8)},
                         {"psk", Secrets::randomToken("", 32)}};
    account["config_issued_at"] = DevClock::iso(now);
    account["policy"] = {{"override_profile", ""}, {"disabled", false}, {"overlay", Json::array()}};
    // Reduces the hash of the random id to a number from 0 to 9972. It is stored with the account,
    // so it stays the same even if another standard library would hash the id differently.
    account["usage_seed"] = static_cast<int>(std::hash<std::string>{}(account["account_id"]) % 9973);
    // Each list exists from the start as an empty array, so code that walks an account finds []
    // instead of a missing key.
    for (const char *list : {"devices", "sessions", "payments", "subscriptions", "invited",
                             "redeemed_promos"})
        account[list] = Json::array();
    account["pending_rewards"] = 0;
    account["granted_rewards"] = 0;
    return account;
}

// Eight random characters split in the middle: K7QX2MZA becomes K7QX-2MZA. This is the form
// normalAccountNumber produces, so a new number needs no further normalising.
std::string SeedData::newAccountNumber()
{
    const std::string raw = Secrets::randomText(kBase32, 8);
    return raw.substr(0, 4) + "-" + raw.substr(4);
}

// The result is lower case and joined with hyphens, which normalPassphrase leaves unchanged, so it
// can be hashed as it is.
std::string SeedData::newPassphrase()
{
    // Each base32 character picks one of the 32 words uniformly.
    constexpr int words = 5;
    const std::string alphabet = kBase32;
    std::string passphrase;
    // The position of the drawn character selects the word: B is at 1 and gives river, 2 is at 26
    // and gives raven, 7 is at 31 and gives zephyr. find cannot miss, as the characters come from
    // the same alphabet. The hyphen is left out before the first word.
    for (char pick : Secrets::randomText(alphabet, words))
        passphrase += (passphrase.empty() ? "" : "-") + std::string(kWords[alphabet.find(pick)]);
    return passphrase;
}

// Trims the ends and lowers the case, but keeps whitespace in the middle. Text of whitespace alone
// gives an empty string.
std::string SeedData::normalEmail(const std::string &email)
{
    const auto first = email.find_first_not_of(" \t\r\n");
    const auto last = email.find_last_not_of(" \t\r\n");
    std::string normal = first == std::string::npos ? std::string()
                                                      : email.substr(first, last - first + 1);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(normal.begin(), normal.end(), normal.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return normal;
}

// Drops everything but letters and digits, so "demo 2345", "DEMO2345" and "demo-2345" all become
// DEMO-2345. With any length other than eight the hyphen is left out: "abc-12" gives ABC12, which
// cannot equal a number in the hyphenated form.
std::string SeedData::normalAccountNumber(const std::string &number)
{
    std::string raw;
    for (unsigned char c : number) {
        if (std::isalnum(c))
            raw += static_cast<char>(std::toupper(c));
    }
    return raw.size() == 8 ? raw.substr(0, 4) + "-" + raw.substr(4) : raw;
}

// Borrows normalEmail for trimming and lower case, then turns each inner space into a hyphen: "
// Amber River " becomes amber-river. Trimming has to come first, or the outer spaces would turn
// into hyphens too.
std::string SeedData::normalPassphrase(const std::string &passphrase)
{
    std::string normal = normalEmail(passphrase);
    std::replace(normal.begin(), normal.end(), ' ', '-');
    return normal;
}

// plan only fills the account's plan field; a subscription to go with it has to be added by the
// caller. The account is dated 200 days back so that the history added later falls mostly within
// its life.
Json SeedData::_emailAccount(const char *email, const char *plan, const Credentials &credentials,
                             std::int64_t now)
{
    Json account = newAccount(now - 200 * kDay);
    account["email"] = email;
    account["password_hash"] = Secrets::hashPassword(credentials.password);
    account["plan"] = plan;
    account["email_verified"] = true;
    return account;
}

void SeedData::_addDemoHistory(Json &account, std::int64_t now)
{
    account["account_number"] = "DEMO-2345";
    // The random passphrase is dropped once it is hashed, so the demo account has a passphrase
    // hash that no known passphrase matches.
    account["passphrase_hash"] = Secrets::hashPassword(Secrets::randomToken("unused-", 16));
    account["referral_code"] = "KVXDEMO7";
    // Four of the plan's five devices: the client signing in takes the last.
    _addDevice(account, "Pixel 8", "android", now - 120 * kDay, now - 25 * kMinute);
    _addDevice(account, "MacBook Air", "macos", now - 60 * kDay, now - 4 * kDay);
    _addDevice(account, "Office PC", "windows", now - 200 * kDay, now - 45 * kDay);
    _addDevice(account, "", "ios", now - 10 * kDay, now - 3 * kHour);
    // The labels repeat the names of seeded devices, but device_key stays empty, so nothing in the
    // session itself links it to the device entry.
    _addForeignSession(account, "Pixel 8", "198.51.100.23", "korvex-android/1.4.2",
                       now - 20 * kDay, now - 25 * kMinute);
    _addForeignSession(account, "MacBook Air", "203.0.113.77", "korvex-macos/1.4.0",
                       now - 9 * kDay, now - 4 * kDay);
    _addForeignSession(account, "", "", "Mozilla/5.0 (iPad; CPU OS 17_4)", now - 40 * kDay,
                       now - 33 * kDay);
    // Renewing in five days; eleven months of an earlier monthly plan and a
    // yearly one before it make twelve payments, more than the screen lists.
    const Json old = _subscription("pro", "expired", now - 400 * kDay, 12, false);
    // Started 25 days less an hour ago for one 30-day month, so it ends in five days and an hour.
    const Json current = _subscription("pro", "active", now - 25 * kDay + kHour, 1, true);
    account["subscriptions"] = Json::array({old, current});
    // Assigned first and appended to below, which leaves the payments in order from oldest to
    // newest.
    account["payments"] = Json::array({_payment(old, 4990, "succeeded", now - 400 * kDay)});
    const char *statuses[] = {"succeeded", "refunded", "succeeded", "failed", "succeeded"};
    // Runs from 325 days ago (month 10) to 25 days ago (month 0) in steps of 30 days. month % 5
    // picks the status: months 8 and 3 are failed, 6 and 1 refunded, the other seven succeeded.
    for (int month = 10; month >= 0; --month) {
        account["payments"].push_back(_payment(current, 599, statuses[month % 5],
                                               now - (25 + 30 * month) * kDay));
    }
    account["payments"].push_back(_payment(current, 499, "pending", now - 2 * kHour));
    account["invited"] = Json::array({
        invited("a***@example.org", now - 50 * kDay, true, "granted", 30),
        invited("m***@example.net", now - 12 * kDay, true, "pending", 30),
        invited("k***@example.com", now - 2 * kDay, false, "waiting_verification", 0),
    });
    // Set by hand to agree with the invited list above, which has one pending and one granted
    // reward; change them together.
    account["pending_rewards"] = 1;
    account["granted_rewards"] = 1;
    account["redeemed_promos"] = Json::array({"SPRING7"});
    // The personal rules in the form the client keeps them.
    account["policy"]["overlay"] = Json::array(
        {{{"type", "domain_suffix"}, {"value", "example.org"}, {"action", "bypass"}},
         {{"type", "domain_suffix"}, {"value", "ads.example.com"}, {"action", "block"}}});
}

// Appends to the account's devices in place. created and seen are in seconds and are stored as ISO
// text.
void SeedData::_addDevice(Json &account, const char *name, const char *platform,
                          std::int64_t created, std::int64_t seen)
{
    Json device;
    device["id"] = Secrets::randomToken("dev_", 8);
    device["device_key"] = Secrets::randomToken("seeded-", 8);
    device["name"] = name;
    device["platform"] = platform;
    device["created_at"] = DevClock::iso(created);
    device["last_seen"] = DevClock::iso(seen);
    account["devices"].push_back(std::move(device));
}

void SeedData::_addForeignSession(Json &account, const char *label, const char *ip,
                                  const char *userAgent, std::int64_t created, std::int64_t used)
{
    // Tokens nobody holds: these sessions only show up in the lists.
    constexpr std::int64_t lifetime = 60 * kDay;
    // Only digests of two fresh random tokens go in, and the tokens themselves are dropped.
    // access_expires and refresh_expires are plain seconds, while expires_at gives the refresh
    // limit again as ISO text.
    Json session;
    session["id"] = Secrets::randomToken("ses_", 8);
    session["device_key"] = "";
    session["device_label"] = label;
    session["ip_address"] = ip;
    session["user_agent"] = userAgent;
    session["created_at"] = DevClock::iso(created);
    session["last_used_at"] = DevClock::iso(used);
    session["access_hash"] = Secrets::sha256Hex(Secrets::randomToken(""));
    session["refresh_hash"] = Secrets::sha256Hex(Secrets::randomToken(""));
    // 900 seconds after the last use. The latest use seeded is 25 minutes, or 1500 seconds, ago,
    // so each of these access tokens has already run out.
    session["access_expires"] = used + 900;
    // Counted from creation, not from the last use: the session made 40 days ago still has 20 days
    // left.
    session["refresh_expires"] = created + lifetime;
    session["expires_at"] = DevClock::iso(created + lifetime);
    account["sessions"].push_back(std::move(session));
}

// Works backwards from the wanted end. _subscription adds one 30-day month to the start, so the
// start is now + endsIn - month; with endsIn at minus two days it lies 32 days back. The single
// payment carries the same date as the start. The two month constants must stay equal for the end
// to come out right.
Json SeedData::_subscribedAccount(const char *email, const char *status, std::int64_t endsIn,
                                 const Credentials &credentials, std::int64_t now)
{
    constexpr std::int64_t month = 30 * kDay;
    Json account = _emailAccount(email, "pro", credentials, now);
    const Json subscription = _subscription("pro", status, now + endsIn - month, 1, true);
    account["subscriptions"].push_back(subscription);
    account["payments"].push_back(_payment(subscription, 599, "succeeded", now + endsIn - month));
    return account;
}

// A month is a flat 30 days here, not a calendar month, so twelve months are 360 days.
Json SeedData::_subscription(const char *plan, const char *status, std::int64_t start, int months,
                             bool autoRenew)
{
    constexpr std::int64_t month = 30 * kDay;
    Json s;
    s["id"] = Secrets::randomToken("sub_", 8);
    s["plan_code"] = plan;
    s["status"] = status;
    s["provider"] = "card";
    s["start_at"] = DevClock::iso(start);
    s["end_at"] = DevClock::iso(start + months * month);
    s["auto_renew"] = autoRenew;
    s["cycle_months"] = months;
    // Compared as std::string because == on two char pointers would compare addresses. Only an
    // expired subscription gets cancelled_at, set halfway through its term: 180 days after the
    // start for twelve months.
    if (std::string(status) == "expired")
        s["cancelled_at"] = DevClock::iso(start + (months * month) / 2);
    return s;
}

// subscription must come from _subscription, whose id is copied here. The amount is in cents, so
// 4990 is 49.90 EUR.
Json SeedData::_payment(const Json &subscription, int amountCents, const char *status,
                        std::int64_t created)
{
    Json p;
    p["id"] = Secrets::randomToken("pay_", 8);
    p["subscription_id"] = subscription["id"];
    p["provider"] = "card";
    p["amount_cents"] = amountCents;
    p["currency"] = "EUR";
    p["status"] = status;
    p["created_at"] = DevClock::iso(created);
    return p;
}

// Covers different cases: a code with plenty of uses left, one the demo account has already
// redeemed, one that expired 30 days ago, and one whose max_uses of 0 equals its starting uses.
// expires_at is kept in seconds, unlike the ISO dates elsewhere in the state.
Json SeedData::_promoCodes(std::int64_t now)
{
    auto code = [](const char *text, int days, std::int64_t expires, int maxUses) {
        Json c;
        c["code"] = text;
        c["plan"] = "pro";
        c["benefit_days"] = days;
        c["expires_at"] = expires;
        c["max_uses"] = maxUses;
        c["uses"] = 0;
        return c;
    };
    return Json::array({code("WELCOME30", 30, now + 365 * kDay, 100000),
                        code("SPRING7", 7, now + 90 * kDay, 100000),
                        code("LAUNCH2025", 14, now - 30 * kDay, 100000),
                        code("FIRST100", 60, now + 365 * kDay, 0)});
}

Json SeedData::_demoTickets(const std::string &accountId, std::int64_t now)
{
    // One ticket each in the open, resolved and closed states. In the first, the system message is
    // dated one second after the user's to keep the thread in order, and the operator's reply 30
    // hours ago becomes updated_at. These tickets lack the anonymous, context and log_lines keys
    // that SupportRoutes gives to submitted ones, so readers must not count on them.
    return Json::array({
        ticket(accountId, 1042, "[Connection] Slow speeds in the evening", "connection", "open",
               Json::array({message("user", "Speeds drop below 5 Mbit/s every evening on the "
                                            "Frankfurt servers.", now - 2 * kDay),
                            message("system", "Ticket created. We usually answer within a day.",
                                    now - 2 * kDay + 1),
                            message("operator", "Thanks! Could you try Amsterdam tonight and "
                                                "tell us whether it is better?",
                                    now - 30 * kHour)})),
        ticket(accountId, 1017, "[Billing] Charged twice", "billing", "resolved",
               Json::array({message("user", "My card was charged twice this month.",
                                    now - 36 * kDay),
                            message("operator", "The failed attempt was never captured; you "
                                                "were charged once. Sorry for the scare!",
                                    now - 35 * kDay)})),
        ticket(accountId, 987, "[Other] Feature request: dark tray icon", "other", "closed",
               Json::array({message("user", "Could the tray icon follow the dark theme?",
                                    now - 80 * kDay),
                            message("operator", "Shipped in 1.3.0. Closing this ticket.",
                                    now - 70 * kDay)})),
    });
}
