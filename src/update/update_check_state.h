#pragma once

#include <QObject>

// Where the user's explicit update check stands, in this order. Background
// checks never move it. QML reads UpdateCheckState.Available and so on.
class UpdateCheckState
{
    Q_GADGET

public:
    enum Value {
        Idle,     // no explicit check yet
        Checking, // an explicit check runs
        UpToDate, // the last explicit check found nothing newer
        Available,
        Error,    // the last explicit check could not reach the server
    };
    Q_ENUM(Value)
};
