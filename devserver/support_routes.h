#pragma once

#include "httplib_fwd.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>

class DevContext;

// Support tickets with their message threads, and the client-error reports.
class SupportRoutes
{
public:
    explicit SupportRoutes(DevContext &context) : _context(context) {}
    void install(httplib::Server &server);

    // The client-error reports received since the start, oldest first.
    nlohmann::ordered_json clientErrors() const;

    // For tests standing in for the support team: every ticket as stored
    // (the log tail counted, not kept), and an answer from the team added
    // to one, which puts it in progress. False when there is no such ticket.
    nlohmann::ordered_json allTickets() const;
    bool answer(const std::string &id, const std::string &body);

private:
    void _submit(const httplib::Request &req, httplib::Response &res);
    void _list(const httplib::Request &req, httplib::Response &res);
    void _get(const httplib::Request &req, httplib::Response &res);
    void _post(const httplib::Request &req, httplib::Response &res);
    void _clientError(const httplib::Request &req, httplib::Response &res);

    static nlohmann::ordered_json _summary(const nlohmann::ordered_json &ticket);
    static nlohmann::ordered_json _ticket(const nlohmann::ordered_json &body,
                                          const std::string &accountId, int number);
    static bool _validSubmission(const nlohmann::ordered_json &body, std::string &problem);

    DevContext &_context;
    mutable std::mutex _mutex;
    std::deque<nlohmann::ordered_json> _clientErrors;
};
