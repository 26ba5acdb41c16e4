#pragma once

#include "util/json_reader.h"

#include <QString>

// The account's profile.
struct MeResponse
{
    QString accountId;
    QString accountNumber;
    bool hasPassphrase = false;
    bool hasPassword = false;
    QString oauthProvider;
    QString email;
    QString plan = QStringLiteral("free");
    bool emailVerified = false;
    qint64 deviceCount = 0;

    // "account_id" is required; every other key takes its default when
    // absent. "device_count" must be a JSON integer; below zero it counts as
    // absent.
    static MeResponse fromJson(const JsonReader::Json &object);

    // The cached form: "account_id", "email", "plan", "email_verified",
    // "device_count", in that order.
    JsonReader::Json toCacheJson() const;

    bool operator==(const MeResponse &) const = default;
};
