/*
 * Ties the development server together: it builds the shared state, hands it to the route groups
 * through one context and puts fault injection in front of them. Use it in the order constructor,
 * bind(), run(), with stop() ending run(). A request first passes _applyFault(), which may answer
 * in place of the routes, and an error answer without a body gets a JSON one afterwards.
 */
#include "dev_server.h"

#include "dev_clock.h"
#include "http_json.h"
#include "seed_data.h"

#include <iostream>

namespace {

constexpr const char *kHost = "127.0.0.1";

} // namespace

// Members are built in the order the class declares them, not the order written here. _options
// must stay first because _seed() reads it while _accounts is being built, and the state objects
// must stay ahead of _context, which keeps references to them.
DevServer::DevServer(const DevOptions &options)
    : _options(options)
    , _accounts(StateFile(options.stateFile), _seed(), options.accessTtlSeconds,
                options.refreshTtlSeconds)
    , _context(_accounts, _catalog, _qr, _faults)
    , _auth(_context)
    , _profile(_context)
    , _accountData(_context)
    , _support(_context)
    , _public(_context)
    , _control(_context, _support, [this] { return _seed(); })
{
    // A rule that cannot be used is reported and skipped; the server still starts with the others.
    for (const auto &rule : options.faults) {
        std::string error;
        if (!_faults.add(rule, error))
            std::cerr << "[devserver] ignored --fault: " << error << std::endl;
    }
    _install();
}

DevServer::~DevServer()
{
    stop();
    _nodes.stop();
}

int DevServer::bind()
{
    // Ports are matched to catalog servers by position, so a list of another length cannot be
    // assigned and counts as failure.
    const auto ports = _nodes.start(_catalog.delays());
    if (ports.size() != _catalog.servers().size())
        return -1;
    _catalog.assignPorts(ports);
    const int port = _options.port == 0 ? _server.bind_to_any_port(kHost)
                                        : (_server.bind_to_port(kHost, _options.port) ? _options.port
                                                                                      : -1);
    // The origin is set from the port really bound, so it is also right when port 0 let the system
    // choose.
    if (port > 0)
        _context.setOrigin("http://" + std::string(kHost) + ":" + std::to_string(port));
    return port;
}

bool DevServer::run()
{
    return _server.listen_after_bind();
}

void DevServer::stop()
{
    // Held requests are released first. The server waits for its running handlers before listening
    // ends, so a hanging fault would otherwise keep run() from returning.
    _faults.shutdown();
    _server.stop();
}

nlohmann::ordered_json DevServer::_seed() const
{
    // Built anew on each call with the current time, so data seeded later through the controls
    // gets fresh dates.
    return SeedData::build({_options.demoPassword, _options.demoPassphrase},
                           DevClock::nowSeconds());
}

void DevServer::_install()
{
    _auth.install(_server);
    _profile.install(_server);
    _accountData.install(_server);
    _support.install(_server);
    _public.install(_server);
    _control.install(_server);
    _server.set_pre_routing_handler(
        [this](const httplib::Request &req, httplib::Response &res) { return _applyFault(req, res); });
    // The cast picks one overload of set_error_handler, which also accepts handlers without a
    // result.
    _server.set_error_handler(httplib::Server::HandlerWithResponse(&DevServer::_describeError));
    _server.set_logger(&DevServer::_log);
    _server.set_exception_handler(
        [](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
            HttpJson::error(res, 500, "internal_error");
        });
}

httplib::Server::HandlerResponse DevServer::_applyFault(const httplib::Request &req,
                                                        httplib::Response &res)
{
    const std::string base = DevContext::kApiBase;
    // Comparing with the slash included keeps "/apix" and the "/_dev" controls out of reach of
    // faults. For "/api/x" the rule is then matched against "/x".
    if (req.path.compare(0, base.size() + 1, base + "/") != 0)
        return httplib::Server::HandlerResponse::Unhandled;
    const auto fault = _faults.take(req.method, req.path.substr(base.size()));
    if (!fault)
        return httplib::Server::HandlerResponse::Unhandled;
    // The wait comes before the kind of answer is chosen, so a delay also applies to malformed
    // bodies and chosen statuses.
    _faults.wait(*fault);
    if (fault->malformed) {
        res.status = 200;
        res.set_content("{\"malformed\": tru", "application/json");
        return httplib::Server::HandlerResponse::Handled;
    }
    // Reached only once the hang was released by a clear or a shutdown; the request is then
    // answered instead of going on to its route.
    if (fault->hang) {
        HttpJson::error(res, 503, "fault_released");
        return httplib::Server::HandlerResponse::Handled;
    }
    // A fault with only a delay has done its work by now, and the request goes on to its normal
    // route.
    if (fault->status == 0)
        return httplib::Server::HandlerResponse::Unhandled;
    res.status = fault->status;
    const bool json = nlohmann::json::accept(fault->body);
    res.set_content(fault->body, json ? "application/json" : "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
}

void DevServer::_log(const httplib::Request &req, const httplib::Response &res)
{
    // The path only: queries and bodies may carry nonces, tokens or passwords.
    std::cout << "[devserver] " << req.method << " " << req.path << " " << res.status << std::endl;
}

httplib::Server::HandlerResponse DevServer::_describeError(const httplib::Request &,
                                                           httplib::Response &res)
{
    // An answer that already has a body keeps it, so the specific error code written by a route is
    // not replaced by a general one.
    if (!res.body.empty() || res.status < 400)
        return httplib::Server::HandlerResponse::Unhandled;
    HttpJson::error(res, res.status, res.status == 404 ? "not_found" : "error");
    return httplib::Server::HandlerResponse::Handled;
}
