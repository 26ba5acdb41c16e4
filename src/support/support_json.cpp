/*
 * Takes values out of loosely typed JSON by checking the type before each read, so that a mismatch
 * ends in a fallback, zero or nothing. Text and list reading both go through one lookup that
 * answers null for a missing key, and so treat a missing key like a value of the wrong type. The
 * references given out point into the caller's JSON, which must outlive them.
 */
#include "support/support_json.h"

#include "util/iso_date_time.h"

#include <cmath>

const SupportJson::Json &SupportJson::member(const Json &object, const char *key)
{
    // Static, so that the reference returned for a missing member stays valid after the call.
    static const Json none;
    if (!object.is_object())
        return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

QString SupportJson::text(const Json &object, const char *key, const QString &fallback)
{
    const Json &value = member(object, key);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return fallback;
}

long long SupportJson::asInt(const Json &value)
{
    if (value.is_number_integer())
        return value.get<long long>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Beyond the integer range (or not a number) there is no sane ticket
        // number to keep.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            return 0;
        // The limit above lies just under 2^63 (about 9.223e18), so this cast cannot overflow.
        // 12.9 becomes 12 and -12.9 becomes -12.
        return static_cast<long long>(std::trunc(number));
    }
    if (value.is_string()) {
        bool parsed = false;
        // The whole trimmed text must be an integer: " 42 " gives 42, while "42.5" gives 0.
        const long long number = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&parsed);
        return parsed ? number : 0;
    }
    return 0;
}

std::optional<QDateTime> SupportJson::asDate(const Json &value)
{
    if (!value.is_string() || value.get<std::string>().empty())
        return std::nullopt;
    return IsoDateTime::parse(QString::fromStdString(value.get<std::string>()), IsoDateTime::Zoneless::Utc);
}

std::vector<std::reference_wrapper<const SupportJson::Json>> SupportJson::objects(const Json &object,
                                                                                  const char *key)
{
    std::vector<std::reference_wrapper<const Json>> found;
    const Json &list = member(object, key);
    if (!list.is_array())
        return found;
    for (const Json &element : list) {
        if (element.is_object())
            found.emplace_back(element);
    }
    return found;
}
