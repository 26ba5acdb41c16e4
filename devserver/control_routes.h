#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

#include <functional>

class DevContext;
class SupportRoutes;

// Development controls under "/_dev" (outside the API base), for tests and
// for trying the client's failure paths by hand: faults, token lifetimes,
// QR approval without a second device, update information, a fresh seed.
class ControlRoutes
{
public:
    using Seeder = std::function<nlohmann::ordered_json()>;

    ControlRoutes(DevContext &context, SupportRoutes &support, Seeder seeder)
        : _context(context)
        , _support(support)
        , _seeder(std::move(seeder))
    {}
    void install(httplib::Server &server);

private:
    void _addFault(const httplib::Request &req, httplib::Response &res);
    void _putTokens(const httplib::Request &req, httplib::Response &res);
    void _answerTicket(const httplib::Request &req, httplib::Response &res);
    void _qrDecide(const httplib::Request &req, httplib::Response &res, bool approve);
    void _putUpdate(const httplib::Request &req, httplib::Response &res);
    void _setPlan(const httplib::Request &req, httplib::Response &res);

    DevContext &_context;
    SupportRoutes &_support;
    Seeder _seeder;
};
