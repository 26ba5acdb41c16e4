#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The routing policy the stand-in pretends to have loaded: a fixed bundle of
// categories, the user's per-category overrides and the user overlay from
// the account. In memory; with $KORVEX_SIM_POLICY_FILE also kept in that
// file, so that they survive a restart of the client as an engine's own
// settings would.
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
    // Both with _mutex held; failures are logged and otherwise ignored.
    void _loadKept();
    void _keep() const;
    int _activeRuleCount() const;
    static std::string _unknownCategory(std::string_view code);
    static std::string _nowUtc();

    mutable std::mutex _mutex;
    std::vector<Category> _categories;
    std::string _overlayJson = "[]";
    std::size_t _overlaySize = 0;
    bool _policyDisabled = false;
    std::string _lastRefreshed;
    std::string _keptPath;
};
