/*
 * Builds a session from a token answer by turning its relative lifetime into a local expiry time.
 */
#include "account/session.h"

#include <algorithm>
#include <cmath>

namespace {

// A century either way keeps QDateTime valid whatever a server claims.
constexpr double lifetimeBound = 100.0 * 366 * 24 * 3600;

qint64 lifetimeOf(const JsonReader::Json &object)
{
    const auto it = object.find("expires_in");
    if (it == object.end() || !it->is_number())
        return Session::defaultLifetimeSeconds;
    // Clamped while still a double, since converting an out-of-range double to qint64 is
    // undefined: 1e300 becomes 3162240000. A zero or negative lifetime is kept and gives an expiry
    // at or before `now`.
    const double seconds = std::trunc(it->get<double>());
    return qint64(std::clamp(seconds, -lifetimeBound, lifetimeBound));
}

} // namespace

Session Session::fromJson(const JsonReader::Json &object, const QDateTime &now)
{
    const JsonReader in(object);
    Session session;
    session.accessToken = in.requiredString("access_token");
    session.refreshToken = in.requiredString("refresh_token");
    session.expiresAt = now.toLocalTime().addSecs(lifetimeOf(object));
    return session;
}
