#include "account/expiry_text.h"

#include "util/iso_date_time.h"

namespace ExpiryText {

QString format(const QDateTime &expiresAt)
{
    // QDateTime keeps milliseconds only, so the microsecond digits that the
    // format allows are never needed.
    return expiresAt.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QDateTime> parse(const QString &text)
{
    const std::optional<QDateTime> parsed = IsoDateTime::parse(text.trimmed());
    if (!parsed)
        return std::nullopt;
    return parsed->toLocalTime();
}

} // namespace ExpiryText
