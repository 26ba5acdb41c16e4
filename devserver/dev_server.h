#pragma once

#include "account_data_routes.h"
#include "account_directory.h"
#include "auth_routes.h"
#include "control_routes.h"
#include "dev_context.h"
#include "dev_options.h"
#include "fault_injector.h"
#include "location_catalog.h"
#include "node_listeners.h"
#include "profile_routes.h"
#include "public_routes.h"
#include "qr_registry.h"
#include "support_routes.h"

#include <httplib.h>

// The development account server: the whole account API under "/api" on
// 127.0.0.1, the development controls under "/_dev", and the node listeners
// the location catalog points at.
class DevServer
{
public:
    explicit DevServer(const DevOptions &options);
    ~DevServer();

    // Binds the API and the node listeners; the API port, or -1 on failure.
    int bind();
    // Serves until stop() is called (from any thread).
    bool run();
    void stop();

private:
    nlohmann::ordered_json _seed() const;
    void _install();
    httplib::Server::HandlerResponse _applyFault(const httplib::Request &req,
                                                 httplib::Response &res);
    static void _log(const httplib::Request &req, const httplib::Response &res);
    static httplib::Server::HandlerResponse _describeError(const httplib::Request &req,
                                                           httplib::Response &res);

    DevOptions _options;
    AccountDirectory _accounts;
    LocationCatalog _catalog;
    NodeListeners _nodes;
    QrRegistry _qr;
    FaultInjector _faults;
    DevContext _context;
    AuthRoutes _auth;
    ProfileRoutes _profile;
    AccountDataRoutes _accountData;
    SupportRoutes _support;
    PublicRoutes _public;
    ControlRoutes _control;
    httplib::Server _server;
};
