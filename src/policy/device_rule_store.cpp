/*
 * Keeps the personal rules under one preference key as a list of texts; a save replaces the whole
 * list.
 */
#include "policy/device_rule_store.h"

#include "platform/preference_store.h"

DeviceRuleStore::DeviceRuleStore(PreferenceStore &prefs)
    : _prefs(prefs)
{
}

QList<PersonalRule> DeviceRuleStore::load() const
{
    return PersonalRule::fromDeviceForm(_prefs.textList(key).value_or(QStringList()));
}

void DeviceRuleStore::save(const QList<PersonalRule> &rules)
{
    _prefs.setTextList(key, PersonalRule::toDeviceForm(rules));
}
