#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Faults that tests switch on through the control endpoints: answers that come
// late, never, with a chosen status or with a malformed body. A rule matches a
// method (or any) and a path below the API base, exactly or by a trailing "*".
class FaultInjector
{
public:
    struct Fault
    {
        std::chrono::milliseconds delay{0};
        bool hang = false;   // never answer (until the server stops or faults are cleared)
        int status = 0;      // 0: answer normally after the delay
        std::string body;    // with status: the body sent
        bool malformed = false; // answer 200 with a body that is not JSON
    };

    // False, with a reason, when the rule is not usable.
    bool add(const nlohmann::ordered_json &rule, std::string &error);
    void clear();
    nlohmann::ordered_json list() const;
    // The fault for one request, counting down a rule's "times".
    std::optional<Fault> take(const std::string &method, const std::string &path);
    // Waits out a fault's delay or hang; returns early when faults are cleared
    // or the server stops.
    void wait(const Fault &fault);
    void shutdown();

private:
    struct Rule
    {
        std::string method; // empty: any
        std::string path;
        int times = 0; // 0: until cleared
        Fault fault;
        nlohmann::ordered_json source;
    };

    static bool _pathMatches(const std::string &pattern, const std::string &path);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Rule> _rules;
    unsigned _generation = 0;
    bool _stopping = false;
};
