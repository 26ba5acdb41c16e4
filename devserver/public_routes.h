#pragma once

#include "httplib_fwd.h"

class DevContext;

// What needs no sign-in: the update information, and plain stand-in pages for
// the website addresses the client opens (download page, referral links).
class PublicRoutes
{
public:
    explicit PublicRoutes(DevContext &context) : _context(context) {}
    void install(httplib::Server &server);

private:
    void _update(const httplib::Request &req, httplib::Response &res);
    static void _page(const httplib::Request &req, httplib::Response &res);

    DevContext &_context;
};
