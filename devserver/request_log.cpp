/*
 * Records a summary of API requests in a bounded queue and returns or empties it on demand. The
 * entry is built before the mutex is taken, so the lock covers only the queue itself.
 */
#include "request_log.h"

#include "dev_context.h"

#include <httplib.h>

namespace {

constexpr std::size_t kKeptRequests = 200;

} // namespace

void RequestLog::record(const httplib::Request &req, const httplib::Response &res)
{
    const std::string base = DevContext::kApiBase;
    // The slash belongs to the comparison, so with a base of /api a path such as /apix is not
    // recorded.
    if (req.path.compare(0, base.size() + 1, base + "/") != 0)
        return;
    nlohmann::ordered_json entry;
    entry["method"] = req.method;
    entry["path"] = req.path.substr(base.size());
    // The query as sent (order and encoding), and decoded by name.
    const auto mark = req.target.find('?');
    // A nonce parameter blanks the whole raw query, as the text would reveal it.
    const bool secret = req.params.count("nonce") > 0;
    entry["query_text"] = mark == std::string::npos || secret ? std::string()
                                                              : req.target.substr(mark + 1);
    entry["query"] = nlohmann::ordered_json::object();
    for (const auto &[name, value] : req.params)
        entry["query"][name] = name == "nonce" ? std::string("(not kept)") : value;
    entry["headers"] = nlohmann::ordered_json::array();
    for (const auto &header : req.headers)
        entry["headers"].push_back(header.first);
    entry["status"] = res.status;
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
    // One entry is added per call, so dropping one keeps the queue at 200.
    if (_entries.size() > kKeptRequests)
        _entries.pop_front();
}

nlohmann::ordered_json RequestLog::list() const
{
    std::lock_guard lock(_mutex);
    return nlohmann::ordered_json(_entries);
}

void RequestLog::clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}
