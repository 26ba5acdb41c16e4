#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class PreferenceStore;

// What the update check remembers across restarts: when it last asked the
// server and which version the user put off. Read once; each change is
// written at once, and a failed write only costs the memory of it.
class UpdatePreferences
{
public:
    static constexpr const char *kLastCheckKey = "update_last_check_ms";
    static constexpr const char *kSnoozedKey = "update_snoozed_version";

    explicit UpdatePreferences(PreferenceStore &store);

    // The first call reads the store; later calls do nothing.
    void load();

    const std::optional<QDateTime> &lastCheck() const { return _lastCheck; }
    const std::optional<QString> &snoozedVersion() const { return _snoozed; }

    void setLastCheck(const QDateTime &when);
    void setSnoozedVersion(const QString &version);

private:
    PreferenceStore &_store;
    bool _loaded = false;
    std::optional<QDateTime> _lastCheck;
    std::optional<QString> _snoozed;
};
