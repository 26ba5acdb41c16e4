/*
 * Declares the handlers for the account's own routes: install() registers the private handlers,
 * which work on the shared DevContext, and both detach handlers funnel into _detach().
 */
#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

class DevContext;

// The profile, the client configuration (with its entity tag), the public
// location catalog, the routing-policy preferences and the sign-in methods.
class ProfileRoutes
{
public:
    explicit ProfileRoutes(DevContext &context) : _context(context) {}
    void install(httplib::Server &server);

    // Public and static, so that code without a ProfileRoutes object can build the same profile
    // body from an account.
    static nlohmann::ordered_json meBody(const nlohmann::ordered_json &account);

private:
    void _me(const httplib::Request &req, httplib::Response &res);
    void _config(const httplib::Request &req, httplib::Response &res);
    void _locations(const httplib::Request &req, httplib::Response &res);
    void _getPolicy(const httplib::Request &req, httplib::Response &res);
    void _putPolicy(const httplib::Request &req, httplib::Response &res);
    void _attachEmail(const httplib::Request &req, httplib::Response &res);
    void _detachEmail(const httplib::Request &req, httplib::Response &res);
    void _attachPassphrase(const httplib::Request &req, httplib::Response &res);
    void _detachPassphrase(const httplib::Request &req, httplib::Response &res);
    void _detach(const httplib::Request &req, httplib::Response &res, const char *method);

    static int _methodCount(const nlohmann::ordered_json &account);
    static bool _validOverlay(const nlohmann::ordered_json &overlay);

    // Held by reference, so the context must outlive this object and the handlers installed from
    // it.
    DevContext &_context;
};
