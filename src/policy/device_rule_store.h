#pragma once

#include "policy/personal_rule.h"

#include <QList>

class PreferenceStore;

// The personal rules kept on this device, in the preferences.
class DeviceRuleStore
{
public:
    static inline const QString key = QStringLiteral("policy_personal_rules_v1");

    explicit DeviceRuleStore(PreferenceStore &prefs);

    // Absent means none; damaged entries are passed over. Throws StoreError
    // when the preferences cannot be read.
    QList<PersonalRule> load() const;
    // Throws StoreError.
    void save(const QList<PersonalRule> &rules);

private:
    PreferenceStore &_prefs;
};
