/*
 * Reads JSON requests and writes JSON answers in one form for the route groups. The reading
 * helpers that return an optional have already written the 400 answer when it is empty, so the
 * caller only has to return. requiredStrings() builds on objectBody() and requiredString(), and
 * errors go out through reply().
 */
#include "http_json.h"

#include <httplib.h>

namespace {

constexpr const char *kJsonType = "application/json";

} // namespace

void HttpJson::reply(httplib::Response &res, int status, const nlohmann::ordered_json &body)
{
    res.status = status;
    // Invalid UTF-8 is replaced while writing; by default dump() would throw on it, for example
    // when an answer repeats text from a client.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kJsonType);
}

void HttpJson::noContent(httplib::Response &res)
{
    res.status = 204;
    // A 204 answer has no content, so a body set earlier is dropped.
    res.body.clear();
}

void HttpJson::error(httplib::Response &res, int status, const std::string &code,
                     const std::string &detail)
{
    nlohmann::ordered_json body;
    body["error"] = code;
    if (!detail.empty())
        body["detail"] = detail;
    reply(res, status, body);
}

std::optional<nlohmann::ordered_json> HttpJson::objectBody(const httplib::Request &req,
                                                           httplib::Response &res)
{
    auto body = nlohmann::ordered_json::parse(req.body, nullptr, false);
    // Bad JSON comes back as a discarded value rather than an exception; valid JSON such as an
    // array is refused as well.
    if (body.is_discarded() || !body.is_object()) {
        error(res, 400, "invalid_input", "the body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

std::optional<std::string> HttpJson::requiredString(const nlohmann::ordered_json &body,
                                                    const char *key, httplib::Response &res)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) {
        error(res, 400, "invalid_input", std::string("\"") + key + "\" must be a string");
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::vector<std::string>> HttpJson::requiredStrings(
    const httplib::Request &req, httplib::Response &res, std::initializer_list<const char *> keys,
    nlohmann::ordered_json *bodyOut)
{
    const auto body = objectBody(req, res);
    if (!body)
        return std::nullopt;
    std::vector<std::string> values;
    for (const char *key : keys) {
        // Keys are checked in the order given, and the first bad one decides the answer, so the
        // response is written once.
        auto value = requiredString(*body, key, res);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    // Filled only on success; a caller can read optional members from it without parsing the body
    // again.
    if (bodyOut)
        *bodyOut = *body;
    return values;
}

std::string HttpJson::optionalString(const nlohmann::ordered_json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string HttpJson::bearer(const httplib::Request &req)
{
    static const std::string prefix = "Bearer ";
    const std::string header = req.get_header_value("Authorization");
    // rfind with position 0 tests only the start of the header. The match is case-sensitive, and a
    // missing header or another scheme gives empty text.
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}
