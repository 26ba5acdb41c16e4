#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// How the support answers are read: forgivingly, member by member, because a
// ticket with one odd member is still worth showing. Nothing here raises.
class SupportJson
{
public:
    using Json = JsonReader::Json;

    // The member, or null when `object` is not an object or lacks it.
    static const Json &member(const Json &object, const char *key);
    // Text as it is; a number or a boolean in its JSON form; null, absent
    // or anything else gives `fallback`.
    static QString text(const Json &object, const char *key, const QString &fallback);
    // An integer as it is, another number truncated toward zero, a decimal
    // text parsed; anything else (an unparsable text, null) gives 0.
    static long long asInt(const Json &value);
    // A non-empty ISO 8601 text as a date-time (UTC when it names no zone,
    // as the server writes them); anything else gives nothing.
    static std::optional<QDateTime> asDate(const Json &value);
    // The objects of the list under `key`; not a list gives none, and
    // elements that are not objects are passed over.
    static std::vector<std::reference_wrapper<const Json>> objects(const Json &object, const char *key);
};
