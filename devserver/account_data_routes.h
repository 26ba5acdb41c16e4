/*
 * Declares the handlers that serve a signed-in caller's account data over HTTP. Calling install
 * binds them to a server, and the promo steps are static and work only on the JSON passed in.
 */
#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

#include <string>

class DevContext;

// The account area: devices, sign-in sessions, usage, payments and the
// subscription, promo codes and referrals.
class AccountDataRoutes
{
public:
    explicit AccountDataRoutes(DevContext &context) : _context(context) {}
    void install(httplib::Server &server);

private:
    void _devices(const httplib::Request &req, httplib::Response &res);
    void _deleteDevice(const httplib::Request &req, httplib::Response &res);
    void _sessions(const httplib::Request &req, httplib::Response &res);
    void _revokeSession(const httplib::Request &req, httplib::Response &res);
    void _usage(const httplib::Request &req, httplib::Response &res, bool perNode);
    void _payments(const httplib::Request &req, httplib::Response &res);
    void _subscription(const httplib::Request &req, httplib::Response &res);
    void _redeem(const httplib::Request &req, httplib::Response &res);
    void _referrals(const httplib::Request &req, httplib::Response &res);

    // The outcome of a redemption attempt, kept apart from HTTP so that _redeem alone maps it to a
    // status code.
    enum class Redemption { Ok, Invalid, NotFound, AlreadyUsed, Unavailable };
    // Fills benefit only when it returns Ok.
    static Redemption _applyPromo(nlohmann::ordered_json &state, const std::string &accountId,
                                  const std::string &code, nlohmann::ordered_json &benefit);
    static void _extendSubscription(nlohmann::ordered_json &account, int days,
                                    nlohmann::ordered_json &benefit);

    // Held by reference and not owned; the context has to outlive this object.
    DevContext &_context;
};
