#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

// A QR sign-in offer: the nonce to show and when it lapses.
struct QrLoginStart
{
    QString nonce;
    QDateTime expiresAt; // UTC

    // "nonce" (string, required), "expires_at" (number of Unix seconds,
    // required, truncated; outside 1970 to 9999 a FormatError), "ttl_seconds"
    // (number, checked, not kept).
    static QrLoginStart fromJson(const JsonReader::Json &object);
};
