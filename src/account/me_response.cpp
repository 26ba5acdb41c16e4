/*
 * Reads the account profile from JSON and writes the shorter form kept in the cache.
 */
#include "account/me_response.h"

#include <algorithm>

MeResponse MeResponse::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    MeResponse me;
    me.accountId = in.requiredString("account_id");
    me.accountNumber = in.string("account_number", {});
    me.hasPassphrase = in.boolean("has_passphrase", false);
    me.hasPassword = in.boolean("has_password", false);
    me.oauthProvider = in.string("oauth_provider", {});
    me.email = in.string("email", {});
    // The fallback is the member's own initial value, so an absent plan stays "free".
    me.plan = in.string("plan", me.plan);
    me.emailVerified = in.boolean("email_verified", false);
    // A count below zero means nothing a screen could show: read as absent.
    me.deviceCount = std::max<qint64>(in.integer("device_count", 0), 0);
    return me;
}

JsonReader::Json MeResponse::toCacheJson() const
{
    // Five of the nine fields are written. Read back through fromJson(), the account number, the
    // passphrase and password flags and the OAuth provider take their defaults.
    JsonReader::Json object = JsonReader::Json::object();
    object["account_id"] = accountId.toStdString();
    object["email"] = email.toStdString();
    object["plan"] = plan.toStdString();
    object["email_verified"] = emailVerified;
    object["device_count"] = deviceCount;
    return object;
}
