#pragma once

#include <QString>

#include <optional>

class PreferenceStore;

// The account state's view of the preferences: a value that cannot be read
// counts as absent and a write that fails is logged, because every value the
// account keeps there is a cache the next answer from the server rewrites.
class AccountPreferences
{
public:
    // `store` must outlive this object.
    explicit AccountPreferences(PreferenceStore &store);

    std::optional<QString> text(const char *key) const;
    void setText(const char *key, const QString &value);
    void remove(const char *key);

private:
    PreferenceStore &_store;
};
