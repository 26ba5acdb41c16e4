/*
 * Holds a fixed table of routing categories in memory, lets callers override or overlay it, and
 * reports the result as JSON text. Each edit takes the mutex, changes the state and then calls
 * _keep(), while the constructor reads the same file back through _loadKept(), so those two must
 * agree on the keys "overrides", "overlay" and "policy_disabled". Edits return an empty string on
 * success and a readable message otherwise. A failed save does not fail the edit: the new state
 * stays in memory.
 */
#include "policy_state.h"

#include "sim_log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

constexpr int kBundleRevision = 42;

} // namespace

PolicyState::PolicyState()
    : _categories{
        {"ads", "Ads and trackers", "Advertising and tracking domains", "block", true, {}, 1843},
        {"local", "Local services", "Banks, government and shops of the home country", "bypass",
         true, {}, 312},
        {"streaming", "Streaming", "Video and music streaming services", "tunnel", true, {}, 96},
        {"social", "Social networks", "Social networks and messengers", "tunnel", false, {}, 148},
        {"gaming", "Gaming", "Game stores and multiplayer services", "bypass", false, {}, 64},
    }
    , _lastRefreshed(_nowUtc())
{
    // Unset and empty both leave _keptPath empty, which turns every later _keep() into a no-op.
    if (const char *path = std::getenv("KORVEX_SIM_POLICY_FILE"); path && *path) {
        _keptPath = path;
        const std::lock_guard lock(_mutex);
        _loadKept();
    }
}

std::string PolicyState::statusJson(bool tunnelRunning) const
{
    const std::lock_guard lock(_mutex);
    // A disabled policy is reported as inactive even while a tunnel runs. "reason" tells the cases
    // apart, and "not_started" wins when both apply.
    const bool active = tunnelRunning && !_policyDisabled;

    auto categories = nlohmann::ordered_json::array();
    for (const auto &category : _categories) {
        nlohmann::ordered_json item;
        item["code"] = category.code;
        item["name"] = category.name;
        item["description"] = category.description;
        item["default_action"] = category.defaultAction;
        item["server_enabled"] = category.serverEnabled;
        // The key is left out when there is no override, so a reader can tell "follows
        // server_enabled" from an explicit false.
        if (category.userOverride)
            item["user_override"] = *category.userOverride;
        item["action_override"] = "";
        item["rule_count"] = category.ruleCount;
        categories.push_back(std::move(item));
    }

    nlohmann::ordered_json status;
    status["active"] = active;
    status["reason"] = active ? "" : (tunnelRunning ? "disabled" : "not_started");
    status["bundle_rev"] = kBundleRevision;
    status["active_rule_count"] = active ? _activeRuleCount() : 0;
    status["categories"] = std::move(categories);
    status["policy_disabled"] = _policyDisabled;
    // This parse throws on malformed text, so _overlayJson must only ever hold "[]" or the dump of
    // an array that was already checked.
    status["user_overlay"] = nlohmann::ordered_json::parse(_overlayJson);
    status["last_refreshed"] = _lastRefreshed;
    return status.dump();
}

std::string PolicyState::setCategoryEnabled(std::string_view code, bool enabled)
{
    const std::lock_guard lock(_mutex);
    Category *category = _find(code);
    if (!category)
        return _unknownCategory(code);
    category->userOverride = enabled;
    _keep();
    return {};
}

std::string PolicyState::clearCategoryOverride(std::string_view code)
{
    const std::lock_guard lock(_mutex);
    Category *category = _find(code);
    if (!category)
        return _unknownCategory(code);
    category->userOverride.reset();
    _keep();
    return {};
}

// Everything is checked before the lock is taken, so a rejected overlay changes nothing, and
// policyDisabled is not applied either. The false argument makes parse() return a discarded value
// instead of throwing.
std::string PolicyState::setUserOverlay(bool policyDisabled, std::string_view overlayJson)
{
    const auto overlay = nlohmann::ordered_json::parse(overlayJson, nullptr, false);
    if (overlay.is_discarded() || !overlay.is_array())
        return "invalid policy overlay: not a JSON array";
    for (const auto &rule : overlay) {
        if (!rule.is_object())
            return "invalid policy overlay: every rule must be a JSON object";
    }
    const std::lock_guard lock(_mutex);
    // Text and size must change together: _activeRuleCount() relies on the stored size and does
    // not parse the text again.
    _overlayJson = overlay.dump();
    _overlaySize = overlay.size();
    _policyDisabled = policyDisabled;
    _keep();
    return {};
}

std::string PolicyState::refresh()
{
    const std::lock_guard lock(_mutex);
    _lastRefreshed = _nowUtc();
    return {};
}

// The pointer leads into _categories, so it is to be used only while _mutex is held. It stays
// valid because the vector does not grow or shrink after construction.
PolicyState::Category *PolicyState::_find(std::string_view code)
{
    for (auto &category : _categories) {
        if (category.code == code)
            return &category;
    }
    return nullptr;
}

// Each key is checked on its own, so one with the wrong type keeps its default without spoiling
// the others. Overrides for codes not in the table are ignored here and vanish from the file at
// the next _keep().
void PolicyState::_loadKept()
{
    std::ifstream in(_keptPath);
    // A file that cannot be opened is passed over silently, as on a first start when nothing has
    // been saved yet.
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    const auto kept = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (kept.is_discarded() || !kept.is_object()) {
        SimLog::line("policy file unreadable, starting from the bundle's defaults");
        return;
    }
    if (const auto overrides = kept.find("overrides"); overrides != kept.end() && overrides->is_object()) {
        for (auto &category : _categories) {
            const auto found = overrides->find(category.code);
            if (found != overrides->end() && found->is_boolean())
                category.userOverride = found->get<bool>();
        }
    }
    if (const auto overlay = kept.find("overlay"); overlay != kept.end() && overlay->is_array()) {
        _overlayJson = overlay->dump();
        _overlaySize = overlay->size();
    }
    if (const auto disabled = kept.find("policy_disabled"); disabled != kept.end() && disabled->is_boolean())
        _policyDisabled = disabled->get<bool>();
}

void PolicyState::_keep() const
{
    if (_keptPath.empty())
        return;
    nlohmann::ordered_json kept;
    auto overrides = nlohmann::ordered_json::object();
    for (const auto &category : _categories) {
        // Only explicit overrides are saved, so the other categories go on following the built-in
        // table after a restart.
        if (category.userOverride)
            overrides[category.code] = *category.userOverride;
    }
    kept["overrides"] = std::move(overrides);
    kept["overlay"] = nlohmann::ordered_json::parse(_overlayJson);
    kept["policy_disabled"] = _policyDisabled;
    // Written beside and renamed into place, so a reader never sees half a file.
    const std::string partial = _keptPath + ".partial";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(partial, std::ios::trunc);
        out << kept.dump(2) << '\n';
        // Stream errors stick, so this one check also catches a failed open or write. Returning
        // here leaves the previously kept file in place.
        if (!out.flush()) {
            SimLog::line("policy file could not be written");
            return;
        }
    }
    if (std::rename(partial.c_str(), _keptPath.c_str()) != 0)
        SimLog::line("policy file could not be replaced");
}

// Every overlay rule counts as one. With the built-in defaults and an empty overlay the result is
// 1843 + 312 + 96 = 2251; overriding "social" to on adds 148 and gives 2399. The caller holds
// _mutex.
int PolicyState::_activeRuleCount() const
{
    int count = int(_overlaySize);
    for (const auto &category : _categories) {
        if (category.effectivelyOn())
            count += category.ruleCount;
    }
    return count;
}

std::string PolicyState::_unknownCategory(std::string_view code)
{
    return "unknown policy category \"" + std::string(code) + "\"";
}

std::string PolicyState::_nowUtc()
{
    const auto seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
