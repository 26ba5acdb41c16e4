#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One person who signed up with the account's referral code.
struct ReferredUser
{
    QString email;
    std::optional<QDateTime> createdAt; // lenient: an unreadable date is absent
    QString rewardStatus;
    qint64 rewardAmount = 0;

    static ReferredUser fromJson(const JsonReader::Json &object);
};
