#pragma once

#include "account/config_query.h"
#include "account/location_selection.h"

#include <QObject>

class AccountPreferences;

// The user's choice of exit and entry location, kept across runs until the
// account signs out.
class LocationChoice : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kStoreKey = "korvex.account.location_selection";

    // `preferences` must outlive this object.
    explicit LocationChoice(AccountPreferences &preferences, QObject *parent = nullptr);

    const LocationSelection &selection() const { return _selection; }
    // What a config fetch asks the server for.
    ConfigQuery query() const;

    // The stored choice; a damaged one leaves the choice to the server.
    void load();
    // Stores `selection` (the empty one by removing the stored value).
    void set(LocationSelection selection);
    // Drops the choice in memory without notice (the caller deletes the
    // stored one with the session's copies and announces the end).
    void forget() { _selection = {}; }

signals:
    void changed();

private:
    AccountPreferences &_preferences;
    LocationSelection _selection;
};
