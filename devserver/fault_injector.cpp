/*
 * Keeps an ordered list of fault rules and lets request threads wait on them. add() checks a rule
 * and stores it, take() picks the first match and uses up one of its times, and wait() blocks the
 * request on a copy of the fault. clear() and shutdown() wake the waiting threads through the
 * shared condition variable. One mutex guards the rules, the generation and the stop flag.
 */
#include "fault_injector.h"

namespace {

constexpr std::int64_t kMaxDelayMs = 10 * 60 * 1000;

} // namespace

bool FaultInjector::add(const nlohmann::ordered_json &rule, std::string &error)
{
    Rule parsed;
    // at() throws when the path is missing, and value() throws when a member has the wrong type;
    // both end in the catch below as a reason for the caller.
    try {
        parsed.path = rule.at("path").get<std::string>();
        parsed.method = rule.value("method", std::string());
        parsed.times = rule.value("times", 0);
        const auto delay = rule.value("delay_ms", std::int64_t(0));
        if (delay < 0 || delay > kMaxDelayMs || parsed.times < 0) {
            error = "delay_ms must be 0.." + std::to_string(kMaxDelayMs) + ", times at least 0";
            return false;
        }
        parsed.fault.delay = std::chrono::milliseconds(delay);
        parsed.fault.hang = rule.value("hang", false);
        parsed.fault.status = rule.value("status", 0);
        parsed.fault.body = rule.value("body", std::string());
        parsed.fault.malformed = rule.value("malformed", false);
    } catch (const nlohmann::json::exception &e) {
        error = std::string("bad fault rule: ") + e.what();
        return false;
    }
    if (parsed.path.empty() || parsed.path.front() != '/') {
        error = "path must start with /";
        return false;
    }
    if (parsed.fault.status != 0 && (parsed.fault.status < 100 || parsed.fault.status > 599)) {
        error = "status must be 100..599";
        return false;
    }
    // The rule is kept as it was given, so list() can show it with just the remaining count added.
    parsed.source = rule;
    std::lock_guard lock(_mutex);
    _rules.push_back(std::move(parsed));
    return true;
}

void FaultInjector::clear()
{
    {
        std::lock_guard lock(_mutex);
        _rules.clear();
        // Waiting requests hold copies of their fault, so emptying the list alone would not
        // release them; the new generation does.
        ++_generation;
    }
    _changed.notify_all();
}

nlohmann::ordered_json FaultInjector::list() const
{
    std::lock_guard lock(_mutex);
    auto rules = nlohmann::ordered_json::array();
    for (const auto &rule : _rules) {
        auto entry = rule.source;
        // A remaining count of 0 means the rule has no limit, since a counted rule is erased when
        // it reaches 0.
        entry["remaining"] = rule.times;
        rules.push_back(std::move(entry));
    }
    return rules;
}

std::optional<FaultInjector::Fault> FaultInjector::take(const std::string &method,
                                                        const std::string &path)
{
    std::lock_guard lock(_mutex);
    for (auto it = _rules.begin(); it != _rules.end(); ++it) {
        if ((!it->method.empty() && it->method != method) || !_pathMatches(it->path, path))
            continue;
        // Copied before the countdown, because erasing the rule destroys the original. With times
        // 2, the first request leaves 1 and the second removes the rule.
        Fault fault = it->fault;
        if (it->times > 0 && --it->times == 0)
            _rules.erase(it);
        return fault;
    }
    return std::nullopt;
}

void FaultInjector::wait(const Fault &fault)
{
    std::unique_lock lock(_mutex);
    // Remembering the value at entry means an earlier clear() does not cut this wait short. The
    // predicate also keeps a spurious wake-up from ending it.
    const unsigned generation = _generation;
    const auto released = [&] { return _stopping || _generation != generation; };
    if (fault.hang)
        _changed.wait(lock, released);
    else
        _changed.wait_for(lock, fault.delay, released);
}

void FaultInjector::shutdown()
{
    {
        std::lock_guard lock(_mutex);
        // The flag is not reset, so waits that begin after a shutdown return at once.
        _stopping = true;
    }
    _changed.notify_all();
}

bool FaultInjector::_pathMatches(const std::string &pattern, const std::string &path)
{
    if (!pattern.empty() && pattern.back() == '*')
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}
