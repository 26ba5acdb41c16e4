#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The stored form of a session's expiry: local date-time in ISO-8601 without
// a zone designator, with milliseconds ("2025-01-31T12:34:56.789"). Every
// copy of the session uses it, so a copy written by one path reads back in
// any other.
namespace ExpiryText {

QString format(const QDateTime &expiresAt);

// Lenient: any ISO-8601 date-time (a zone converts to local time); anything
// else, the empty text included, gives nothing.
std::optional<QDateTime> parse(const QString &text);

} // namespace ExpiryText
