#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The routing policy the stand-in pretends to have loaded: a fixed bundle of
// categories, the user's per-category overrides and the user overlay from
// the account, all in memory.
class PolicyState
{
public:
    PolicyState();

    // The status object the client mirrors; inactive ("not_started") while no tunnel runs.
    std::string statusJson(bool tunnelRunning) const;

    std::string setCategoryEnabled(std::string_view code, bool enabled);
    std::string clearCategoryOverride(std::string_view code);
    std::string setUserOverlay(bool policyDisabled, std::string_view overlayJson);
    std::string refresh();

private:
    struct Category
    {
        std::string code;
        std::string name;
        std::string description;
        std::string defaultAction;
        bool serverEnabled = false;
        std::optional<bool> userOverride;
        int ruleCount = 0;

        bool effectivelyOn() const { return userOverride.value_or(serverEnabled); }
    };

    Category *_find(std::string_view code);
    int _activeRuleCount() const;
    static std::string _unknownCategory(std::string_view code);
    static std::string _nowUtc();

    mutable std::mutex _mutex;
    std::vector<Category> _categories;
    std::string _overlayJson = "[]";
    std::size_t _overlaySize = 0;
    bool _policyDisabled = false;
    std::string _lastRefreshed;
};
