#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>

// The last API requests, for tests that check what the client sent: method,
// path, query parameters, header names and the answer's status. Header values
// and bodies are not kept (they carry tokens and passwords), nor QR nonces.
class RequestLog
{
public:
    void record(const httplib::Request &req, const httplib::Response &res);
    nlohmann::ordered_json list() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::deque<nlohmann::ordered_json> _entries;
};
