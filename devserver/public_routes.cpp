/*
 * Serves requests that need no account: update information for a known platform, and one
 * placeholder HTML page for website addresses. Update requests are checked against a fixed
 * platform list and then answered from the context, while the page handler uses nothing but the
 * request.
 */
#include "public_routes.h"

#include "dev_context.h"
#include "http_json.h"

#include <httplib.h>

#include <algorithm>

namespace {

const char *const kPlatforms[] = {"windows", "linux", "macos", "android", "ios"};

// Replaces in one pass, so the & of an entity it writes is not escaped again: a<b becomes a&lt;b.
std::string htmlEscaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

void PublicRoutes::install(httplib::Server &server)
{
    server.Get(DevContext::api("/v1/public/updates/([^/]+)"),
               [this](const httplib::Request &q, httplib::Response &s) { _update(q, s); });
    // Every other address outside the API and the controls is a website page.
    server.Get(R"(/(?!api/|_dev/).*)", &PublicRoutes::_page);
}

void PublicRoutes::_update(const httplib::Request &req, httplib::Response &res)
{
    // Group 1 is the single path segment after updates/, so the value holds no slash; the
    // comparison is case-sensitive.
    const std::string platform = req.matches[1];
    if (std::none_of(std::begin(kPlatforms), std::end(kPlatforms),
                     [&](const char *p) { return platform == p; }))
        return HttpJson::error(res, 404, "unknown_platform");
    HttpJson::reply(res, 200, _context.updateInfo(platform));
}

// The path comes from the request, so it is escaped before it goes into the HTML.
void PublicRoutes::_page(const httplib::Request &req, httplib::Response &res)
{
    res.set_content("<!doctype html><meta charset=\"utf-8\"><title>Korvex (development)</title>"
                    "<h1>Korvex development server</h1><p>Stand-in for the website page <code>"
                        + htmlEscaped(req.path)
                        + "</code>. The real site is not part of the development setup.</p>",
                    "text/html; charset=utf-8");
}
