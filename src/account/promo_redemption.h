#pragma once

#include "util/json_reader.h"

// What a redeemed promo code gave.
struct PromoRedemption
{
    qint64 benefitDays = 0;

    // "plan" and "benefit_expires_at" (strict date unless empty) are checked
    // but not kept.
    static PromoRedemption fromJson(const JsonReader::Json &object);
};
