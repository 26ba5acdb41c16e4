#include "account/qr_login_start.h"

#include "util/format_error.h"

namespace {

// The Unix seconds of 9999-12-31T23:59:59Z. An expiry before the epoch or
// after the last four-digit year is no time a server means, and far enough
// out QDateTime has no date for it at all, which leaves the countdown
// undefined.
constexpr qint64 latestExpiry = 253402300799;

} // namespace

QrLoginStart QrLoginStart::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    QrLoginStart start;
    start.nonce = in.requiredString("nonce");
    const std::optional<qint64> expiresAt = in.optionalTruncatedNumber("expires_at");
    if (!expiresAt)
        throw JsonReader::TypeError("\"expires_at\" is missing");
    in.checkNumber("ttl_seconds");
    if (*expiresAt < 0 || *expiresAt > latestExpiry)
        throw FormatError(QStringLiteral("\"expires_at\" is out of range"));
    start.expiresAt = QDateTime::fromSecsSinceEpoch(*expiresAt, Qt::UTC);
    return start;
}
