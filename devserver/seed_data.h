/*
 * Declares a set of static functions that share no state, so nothing has to be constructed or
 * called first. build gives the complete starting state as one JSON object, while the new and
 * normal functions work on single accounts and sign-in values. The normal functions give the
 * spelling that stored values use, so typed input has to pass through them before it is compared
 * or hashed.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// The demo data the server starts with, and the shapes of new accounts.
class SeedData
{
public:
    // Both are plain text and reach the state only as hashes.
    struct Credentials
    {
        std::string password;   // every seeded e-mail account
        std::string passphrase; // the seeded anonymous account
    };

    static constexpr const char *kDemoEmail = "demo@korvex.dev";
    static constexpr const char *kFreeEmail = "free@korvex.dev";
    static constexpr const char *kDedicatedEmail = "dedicated@korvex.dev";
    static constexpr const char *kFullEmail = "full@korvex.dev";
    // A subscription in each state the subscription screen tells apart.
    static constexpr const char *kPastDueEmail = "pastdue@korvex.dev";
    // This one ends in seven days and an hour, the next in eight days and an hour, so they fall on
    // either side of a whole-day limit.
    static constexpr const char *kRenew7Email = "renew7@korvex.dev";
    static constexpr const char *kRenew8Email = "renew8@korvex.dev";
    // Already in the form normalAccountNumber returns, so normalised input can be compared with it
    // directly.
    static constexpr const char *kAnonymousNumber = "PASS-2345";

    // now is in seconds. Two calls with the same now still differ, as ids and keys are drawn
    // afresh.
    static nlohmann::ordered_json build(const Credentials &credentials, std::int64_t now);
    // The caller fills in the e-mail or account number and adds the matching hash.
    static nlohmann::ordered_json newAccount(std::int64_t now);
    static std::string newAccountNumber();
    static std::string newPassphrase();

    static std::string normalEmail(const std::string &email);
    static std::string normalAccountNumber(const std::string &number);
    static std::string normalPassphrase(const std::string &passphrase);

private:
    static nlohmann::ordered_json _emailAccount(const char *email, const char *plan,
                                                const Credentials &credentials, std::int64_t now);
    static void _addDemoHistory(nlohmann::ordered_json &account, std::int64_t now);
    // A pro account whose monthly subscription ends `endsIn` seconds from now.
    static nlohmann::ordered_json _subscribedAccount(const char *email, const char *status,
                                                     std::int64_t endsIn,
                                                     const Credentials &credentials,
                                                     std::int64_t now);
    static void _addDevice(nlohmann::ordered_json &account, const char *name, const char *platform,
                           std::int64_t created, std::int64_t seen);
    // Adds a session whose tokens are thrown away, so it can be listed but not used.
    static void _addForeignSession(nlohmann::ordered_json &account, const char *label,
                                   const char *ip, const char *userAgent, std::int64_t created,
                                   std::int64_t used);
    // start is in seconds, and the end follows from months.
    static nlohmann::ordered_json _subscription(const char *plan, const char *status,
                                                std::int64_t start, int months, bool autoRenew);
    static nlohmann::ordered_json _payment(const nlohmann::ordered_json &subscription,
                                           int amountCents, const char *status,
                                           std::int64_t created);
    static nlohmann::ordered_json _promoCodes(std::int64_t now);
    static nlohmann::ordered_json _demoTickets(const std::string &accountId, std::int64_t now);
};
