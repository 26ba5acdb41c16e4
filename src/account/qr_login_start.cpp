#include "account/qr_login_start.h"

QrLoginStart QrLoginStart::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    QrLoginStart start;
    start.nonce = in.requiredString("nonce");
    const std::optional<qint64> expiresAt = in.optionalTruncatedNumber("expires_at");
    if (!expiresAt)
        throw JsonReader::TypeError("\"expires_at\" is missing");
    in.checkNumber("ttl_seconds");
    start.expiresAt = QDateTime::fromSecsSinceEpoch(*expiresAt, Qt::UTC);
    return start;
}
