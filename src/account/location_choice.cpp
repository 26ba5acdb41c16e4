/*
 * Holds the chosen locations in memory and mirrors them as JSON text in the preferences. load()
 * brings the stored choice in without emitting changed(); set() updates memory, then the store,
 * and signals last, so listeners find both already updated.
 */
#include "account/location_choice.h"

#include "account/account_preferences.h"
#include "util/json_reader.h"

LocationChoice::LocationChoice(AccountPreferences &preferences, QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
{
}

ConfigQuery LocationChoice::query() const
{
    return ConfigQuery{_selection.countryText(),      _selection.cityText(),
                       _selection.serverText(),       _selection.entryCountryText(),
                       _selection.entryCityText(),    _selection.entryServerText()};
}

void LocationChoice::load()
{
    const std::optional<QString> stored = _preferences.text(kStoreKey);
    if (!stored)
        return;
    try {
        // Text that is not a JSON object and a field of the wrong kind both throw, and either one
        // discards the whole stored choice.
        _selection = LocationSelection::fromJson(JsonReader::parseObject(*stored));
    } catch (const std::exception &) {
        _selection = {};
    }
}

void LocationChoice::set(LocationSelection selection)
{
    _selection = std::move(selection);
    if (_selection.isEmpty())
        _preferences.remove(kStoreKey);
    else
        _preferences.setText(kStoreKey, QString::fromStdString(_selection.toJson().dump()));
    emit changed();
}
