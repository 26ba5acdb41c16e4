/*
 * Reads typed members out of one JSON object. The getters find their member through _find,
 * directly or by way of another getter, and there an absent member and a null one look the same.
 * The optional forms then answer nothing, the ones with a fallback answer that, and the required
 * ones throw TypeError. A member of a kind the getter does not accept throws through _wrongType.
 * Dates are first read as strings and then parsed by IsoDateTime, as UTC when they name no zone.
 */
#include "util/json_reader.h"

#include "util/iso_date_time.h"

#include <cmath>
#include <limits>

namespace {

// Dates in JSON come from the account server, whose times are UTC.
constexpr IsoDateTime::Zoneless serverZone = IsoDateTime::Zoneless::Utc;

QString textOf(const JsonReader::Json &value)
{
    // A string is taken without its quotes; anything else becomes its JSON text, so the number 42
    // reads as "42" and a null inside a list as "null".
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    return QString::fromStdString(value.dump());
}

} // namespace

JsonReader::JsonReader(const Json &object)
    : _object(object)
{
    if (!object.is_object())
        throw TypeError("expected a JSON object");
}

JsonReader::Json JsonReader::parseObject(const QString &text)
{
    // Text that is not JSON throws the library's own parse error here; the TypeError below is for
    // valid JSON of another kind.
    Json decoded = Json::parse(text.toStdString());
    if (!decoded.is_object())
        throw TypeError("expected a JSON object");
    return decoded;
}

const JsonReader::Json *JsonReader::_find(const char *key) const
{
    const auto it = _object.find(key);
    if (it == _object.end() || it->is_null())
        return nullptr;
    return &*it;
}

void JsonReader::_wrongType(const char *key, const char *expected)
{
    // Callers rely on this never returning: they go on to read the value as the expected kind
    // without another check.
    throw TypeError(std::string("\"") + key + "\" must be " + expected);
}

QString JsonReader::requiredString(const char *key) const
{
    const std::optional<QString> value = optionalString(key);
    // An empty string counts as present and is returned.
    if (!value)
        throw TypeError(std::string("\"") + key + "\" is missing");
    return *value;
}

std::optional<QString> JsonReader::optionalString(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        _wrongType(key, "a string");
    return QString::fromStdString(value->get_ref<const std::string &>());
}

QString JsonReader::string(const char *key, const QString &fallback) const
{
    return optionalString(key).value_or(fallback);
}

std::optional<qint64> JsonReader::optionalInteger(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return std::nullopt;
    if (value->is_number_unsigned()) {
        // Non-negative literals decode as unsigned; beyond int64 they are not
        // an integer this client can hold.
        const auto raw = value->get<std::uint64_t>();
        if (raw > std::uint64_t(std::numeric_limits<qint64>::max()))
            _wrongType(key, "an integer within 64 bits");
        return qint64(raw);
    }
    // A literal such as 5.0 is stored as a float and refused here; optionalTruncatedNumber accepts
    // it.
    if (!value->is_number_integer())
        _wrongType(key, "an integer");
    return value->get<qint64>();
}

qint64 JsonReader::integer(const char *key, qint64 fallback) const
{
    return optionalInteger(key).value_or(fallback);
}

std::optional<qint64> JsonReader::optionalTruncatedNumber(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return std::nullopt;
    // Whole numbers keep the integer path, since a double would round some values beyond 2^53.
    if (!value->is_number_float())
        return optionalInteger(key);
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    const double truncated = std::trunc(value->get<double>());
    // 2^63 is exactly representable; anything at or beyond it would overflow.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(truncated >= -limit && truncated < limit))
        _wrongType(key, "a number within 64 bits");
    return qint64(truncated);
}

qint64 JsonReader::truncatedNumber(const char *key, qint64 fallback) const
{
    return optionalTruncatedNumber(key).value_or(fallback);
}

std::optional<bool> JsonReader::optionalBoolean(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        _wrongType(key, "a boolean");
    return value->get<bool>();
}

bool JsonReader::boolean(const char *key, bool fallback) const
{
    return optionalBoolean(key).value_or(fallback);
}

QStringList JsonReader::stringList(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return {};
    if (!value->is_array())
        _wrongType(key, "a list");
    QStringList items;
    items.reserve(qsizetype(value->size()));
    // Elements are converted, not checked: a list of the number 1 and the string a gives the texts
    // "1" and "a".
    for (const Json &element : *value)
        items.append(textOf(element));
    return items;
}

std::optional<QString> JsonReader::optionalText(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return std::nullopt;
    return textOf(*value);
}

std::vector<std::reference_wrapper<const JsonReader::Json>> JsonReader::objectList(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return {};
    if (!value->is_array())
        _wrongType(key, "a list");
    // The references point at elements inside the JSON, not at copies, so they are valid only
    // while it lives unchanged.
    std::vector<std::reference_wrapper<const Json>> objects;
    objects.reserve(value->size());
    for (const Json &element : *value) {
        // One element of another kind rejects the whole list, unlike objectsAmong, which skips it.
        if (!element.is_object())
            _wrongType(key, "a list of objects");
        objects.emplace_back(element);
    }
    return objects;
}

std::vector<std::reference_wrapper<const JsonReader::Json>> JsonReader::objectsAmong(const char *key) const
{
    const Json *value = _find(key);
    if (!value)
        return {};
    if (!value->is_array())
        _wrongType(key, "a list");
    std::vector<std::reference_wrapper<const Json>> objects;
    for (const Json &element : *value) {
        if (element.is_object())
            objects.emplace_back(element);
    }
    return objects;
}

QDateTime JsonReader::requiredDate(const char *key) const
{
    return IsoDateTime::parseStrictly(requiredString(key), key, serverZone);
}

std::optional<QDateTime> JsonReader::optionalStrictDate(const char *key) const
{
    const std::optional<QString> text = optionalString(key);
    if (!text)
        return std::nullopt;
    // An empty string is present, so it raises FormatError here; strictDateUnlessEmpty treats it
    // as absent.
    return IsoDateTime::parseStrictly(*text, key, serverZone);
}

std::optional<QDateTime> JsonReader::strictDateUnlessEmpty(const char *key) const
{
    const std::optional<QString> text = optionalString(key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return IsoDateTime::parseStrictly(*text, key, serverZone);
}

std::optional<QDateTime> JsonReader::lenientDate(const char *key) const
{
    const std::optional<QString> text = optionalString(key);
    if (!text)
        return std::nullopt;
    // Unreadable date text gives nothing, but a member that is not a string has already thrown in
    // optionalString.
    return IsoDateTime::parse(*text, serverZone);
}

void JsonReader::checkNumber(const char *key) const
{
    const Json *value = _find(key);
    // Absent and null pass; integers and floats both count as numbers.
    if (value && !value->is_number())
        _wrongType(key, "a number");
}
