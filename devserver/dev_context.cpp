/*
 * Holds the state that the route groups work on and answers their common questions. The account,
 * catalog, QR and fault objects are kept by reference, so they must outlive the context. The
 * origin and the update information belong to the context itself; one mutex guards both, because
 * requests may read them while another thread changes them.
 */
#include "dev_context.h"

#include "http_json.h"

#include <httplib.h>

namespace {

// One release ahead of the client's own version, so the update banner shows.
constexpr const char *kDefaultUpdateVersion = "0.2.0";

} // namespace

DevContext::DevContext(AccountDirectory &accounts, LocationCatalog &catalog, QrRegistry &qr,
                       FaultInjector &faults)
    : accounts(accounts)
    , catalog(catalog)
    , qr(qr)
    , faults(faults)
{
    // Both keys must exist from the start: updateInfo() reads them through the const operator[],
    // which does not create a missing key.
    _update["version"] = kDefaultUpdateVersion;
    _update["url"] = "";
}

std::optional<Caller> DevContext::caller(const httplib::Request &req, httplib::Response &res) const
{
    auto caller = accounts.authenticate(HttpJson::bearer(req));
    if (!caller)
        HttpJson::error(res, 401, "unauthorized");
    return caller;
}

SignInRequest DevContext::signInRequest(const httplib::Request &req,
                                        const nlohmann::ordered_json &body)
{
    // A missing or non-string member becomes empty text, so this step does not refuse a request.
    SignInRequest request;
    request.deviceId = HttpJson::optionalString(body, "device_id");
    request.deviceLabel = HttpJson::optionalString(body, "device_label");
    request.platform = HttpJson::optionalString(body, "platform");
    request.ipAddress = req.remote_addr;
    request.userAgent = req.get_header_value("User-Agent");
    return request;
}

void DevContext::setOrigin(std::string origin)
{
    std::lock_guard lock(_mutex);
    _origin = std::move(origin);
}

std::string DevContext::origin() const
{
    std::lock_guard lock(_mutex);
    return _origin;
}

nlohmann::ordered_json DevContext::updateInfo(const std::string &platform) const
{
    std::lock_guard lock(_mutex);
    nlohmann::ordered_json info;
    info["platform"] = platform;
    info["version"] = _update["version"];
    info["url"] = _update["url"];
    info["display_name"] = "Korvex " + _update["version"].get<std::string>();
    return info;
}

void DevContext::setUpdateInfo(const nlohmann::ordered_json &info)
{
    std::lock_guard lock(_mutex);
    // A member that is absent or not a string leaves the old value in place, so the version stays
    // the string that updateInfo() asks for.
    if (info.contains("version") && info["version"].is_string())
        _update["version"] = info["version"];
    if (info.contains("url") && info["url"].is_string())
        _update["url"] = info["url"];
}
