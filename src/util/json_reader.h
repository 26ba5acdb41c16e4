#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// Reads one JSON object by the client's reading rules, so that record parsers
// stay declarative. A key that is absent or holds null counts as not given.
// A value of the wrong kind raises TypeError; messages name the key and the
// expected kind but never the value, which may be a secret.
//
// nlohmann keeps integers and floats apart, so "strict integer" rejects 2.0
// while "number truncated" accepts both and cuts toward zero.
class JsonReader
{
public:
    using Json = nlohmann::ordered_json;

    class TypeError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws TypeError when `object` is not a JSON object.
    explicit JsonReader(const Json &object);
    // The reader keeps a reference; a temporary would not outlive it.
    explicit JsonReader(Json &&) = delete;

    // Decodes `text` and requires an object at the top. Syntax errors raise
    // the decoder's own exception (a std::exception).
    static Json parseObject(const QString &text);

    QString requiredString(const char *key) const;
    std::optional<QString> optionalString(const char *key) const;
    QString string(const char *key, const QString &fallback) const;

    std::optional<qint64> optionalInteger(const char *key) const;
    qint64 integer(const char *key, qint64 fallback) const;

    std::optional<qint64> optionalTruncatedNumber(const char *key) const;
    qint64 truncatedNumber(const char *key, qint64 fallback) const;

    std::optional<bool> optionalBoolean(const char *key) const;
    bool boolean(const char *key, bool fallback) const;

    // A list whose elements are taken as text: strings as they are, any other
    // element in its JSON form. Not given means empty.
    QStringList stringList(const char *key) const;

    // Any value turned into text (strings as they are, others in JSON form).
    std::optional<QString> optionalText(const char *key) const;

    // A list of records: not given means empty; every element must be an
    // object. The references point into the reader's object.
    std::vector<std::reference_wrapper<const Json>> objectList(const char *key) const;
    // As objectList, but elements that are not objects are passed over.
    std::vector<std::reference_wrapper<const Json>> objectsAmong(const char *key) const;

    // Dates held as ISO-8601 text, as the account server writes them: a time
    // without a zone is UTC. Strictly: text that is not a date-time raises
    // FormatError. Leniently: it simply gives nothing. Either way a value
    // that is not a string raises TypeError.
    QDateTime requiredDate(const char *key) const;
    std::optional<QDateTime> optionalStrictDate(const char *key) const;
    // Empty text counts as not given, any other text must be a date-time.
    std::optional<QDateTime> strictDateUnlessEmpty(const char *key) const;
    std::optional<QDateTime> lenientDate(const char *key) const;

    // Values that are checked but not kept: present and not null, they must
    // have the stated kind.
    void checkInteger(const char *key) const { (void)optionalInteger(key); }
    void checkBoolean(const char *key) const { (void)optionalBoolean(key); }
    void checkString(const char *key) const { (void)optionalString(key); }
    // Any JSON number, whatever its size.
    void checkNumber(const char *key) const;

private:
    const Json *_find(const char *key) const;
    [[noreturn]] static void _wrongType(const char *key, const char *expected);

    const Json &_object;
};
