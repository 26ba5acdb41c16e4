#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <initializer_list>
#include <string>
#include <vector>

// The JSON conventions of the API: bodies are JSON objects, errors are
// {"error": code} with an optional human "detail", times are ISO-8601 UTC.
class HttpJson
{
public:
    static void reply(httplib::Response &res, int status, const nlohmann::ordered_json &body);
    static void noContent(httplib::Response &res);
    static void error(httplib::Response &res, int status, const std::string &code,
                      const std::string &detail = {});
    // The request body as a JSON object; on failure answers 400 "invalid_input".
    static std::optional<nlohmann::ordered_json> objectBody(const httplib::Request &req,
                                                            httplib::Response &res);
    // A string member; on failure answers 400 "invalid_input" naming the key.
    static std::optional<std::string> requiredString(const nlohmann::ordered_json &body,
                                                     const char *key, httplib::Response &res);
    // The request body as an object holding every key as a string, the values
    // in the order asked; on failure answers 400 "invalid_input".
    static std::optional<std::vector<std::string>> requiredStrings(
        const httplib::Request &req, httplib::Response &res,
        std::initializer_list<const char *> keys, nlohmann::ordered_json *bodyOut = nullptr);
    static std::string optionalString(const nlohmann::ordered_json &body, const char *key);
    // The bearer token of the Authorization header, or empty text.
    static std::string bearer(const httplib::Request &req);
};
