#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

// One signed-in session. Never logged: both tokens are secrets.
struct Session
{
    static constexpr qint64 defaultLifetimeSeconds = 900;

    QString accessToken;
    QString refreshToken;
    QDateTime expiresAt; // local time

    // From an answer holding "access_token", "refresh_token" (both required
    // strings: TypeError otherwise) and "expires_in": seconds from `now`,
    // truncated; when it is missing or not a number the session lasts
    // defaultLifetimeSeconds.
    static Session fromJson(const JsonReader::Json &object, const QDateTime &now);

    bool operator==(const Session &) const = default;
};
