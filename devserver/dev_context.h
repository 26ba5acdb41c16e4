#pragma once

#include "httplib_fwd.h"

#include "account_directory.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>

class FaultInjector;
class LocationCatalog;
class QrRegistry;

// What the route groups share: the state, and the few rules every endpoint
// follows (the API base path, who the caller is, where the web pages live).
class DevContext
{
public:
    static constexpr const char *kApiBase = "/api";

    DevContext(AccountDirectory &accounts, LocationCatalog &catalog, QrRegistry &qr,
               FaultInjector &faults);

    AccountDirectory &accounts;
    LocationCatalog &catalog;
    QrRegistry &qr;
    FaultInjector &faults;

    static std::string api(const std::string &path) { return kApiBase + path; }
    // The caller of an authorised endpoint; answers 401 "unauthorized" when the
    // bearer token is missing, unknown or expired.
    std::optional<Caller> caller(const httplib::Request &req, httplib::Response &res) const;
    static SignInRequest signInRequest(const httplib::Request &req,
                                       const nlohmann::ordered_json &body);

    void setOrigin(std::string origin);
    std::string origin() const;
    // The public update information per platform, changeable by the controls.
    nlohmann::ordered_json updateInfo(const std::string &platform) const;
    void setUpdateInfo(const nlohmann::ordered_json &info);

private:
    mutable std::mutex _mutex;
    std::string _origin;
    nlohmann::ordered_json _update;
};
