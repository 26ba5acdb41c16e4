/*
 * Converts typed preferences to and from one tagged string per key, leaving storage to the
 * backend's _load, _store and _erase. A setter checks the key, encodes the value and puts the tag
 * in front; a getter goes through _payload, which checks key and tag and strips the tag, then
 * decodes what remains. Absent keys travel back as an empty optional, while unreadable content
 * becomes a StoreError naming the key.
 */
#include "platform/preference_store.h"

#include "platform/store_error.h"

#include <nlohmann/json.hpp>

namespace {

// These characters are part of the stored data: changing one makes values already saved under it
// unreadable.
constexpr QChar kTextTag = u's';
constexpr QChar kIntegerTag = u'i';
constexpr QChar kBooleanTag = u'b';
constexpr QChar kListTag = u'l';
constexpr QChar kTagEnd = u':';
// The tag character plus the colon; _payload skips this many characters to reach the payload.
constexpr qsizetype kTagLength = 2;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

QString typeName(QChar tag)
{
    switch (tag.unicode()) {
    case kTextTag.unicode(): return QStringLiteral("text");
    case kIntegerTag.unicode(): return QStringLiteral("an integer");
    case kBooleanTag.unicode(): return QStringLiteral("a boolean");
    case kListTag.unicode(): return QStringLiteral("a text list");
    default: return QStringLiteral("an unknown type");
    }
}

// Must list the same tags as typeName, or a valid value would be rejected as damaged.
bool isKnownTag(QChar tag)
{
    return tag == kTextTag || tag == kIntegerTag || tag == kBooleanTag || tag == kListTag;
}

void checkKey(const QString &key)
{
    if (key.isEmpty() || key.contains(u'/') || key.contains(u'\\'))
        throw StoreError(StoreError::Code::InvalidKey,
                         QStringLiteral("preference key \"%1\" is empty or holds a slash").arg(key));
}

QString tagged(QChar tag, const QString &payload)
{
    return QString(tag) + kTagEnd + payload;
}

// Builds the error without throwing it, so the throw stays visible at the call site.
StoreError damaged(const QString &key, const QString &why)
{
    return StoreError(StoreError::Code::Format,
                      QStringLiteral("preference \"%1\" %2").arg(key, why));
}

// JSON quoting keeps item boundaries whatever the items contain: the items a and b become
// ["a","b"], and an empty list becomes [].
std::string encodeList(const QStringList &values)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString &value : values)
        array.push_back(value.toStdString());
    return array.dump();
}

std::optional<QStringList> decodeList(const QString &payload)
{
    // With exceptions switched off, malformed text yields a discarded value, which is not an array
    // and so takes the same exit as valid JSON of another kind.
    const nlohmann::json array = nlohmann::json::parse(payload.toStdString(), nullptr, false);
    if (!array.is_array())
        return std::nullopt;
    QStringList values;
    for (const nlohmann::json &item : array) {
        // One item that is not text rejects the whole list, so a caller does not get a shortened
        // one.
        if (!item.is_string())
            return std::nullopt;
        values.append(QString::fromStdString(item.get<std::string>()));
    }
    return values;
}

} // namespace

std::optional<QString> PreferenceStore::_payload(const QString &key, QChar tag) const
{
    checkKey(key);
    const std::optional<QString> stored = _load(key);
    if (!stored)
        return std::nullopt;
    // The length test comes first because at(0) and at(1) need two characters. For "i:42" they are
    // 'i' and ':', and the payload is "42"; "s:" alone is valid and gives an empty text.
    if (stored->size() < kTagLength || stored->at(1) != kTagEnd || !isKnownTag(stored->at(0)))
        throw damaged(key, QStringLiteral("carries no type tag"));
    // An intact value of another type is reported as Type, apart from the Format error used for
    // damage.
    if (stored->at(0) != tag)
        throw StoreError(StoreError::Code::Type,
                         QStringLiteral("preference \"%1\" holds %2, not %3")
                             .arg(key, typeName(stored->at(0)), typeName(tag)));
    return stored->mid(kTagLength);
}

std::optional<QString> PreferenceStore::text(const QString &key) const
{
    return _payload(key, kTextTag);
}

std::optional<qint64> PreferenceStore::integer(const QString &key) const
{
    const std::optional<QString> payload = _payload(key, kIntegerTag);
    if (!payload)
        return std::nullopt;
    bool ok = false;
    // Fails on an empty payload, on stray characters and on numbers outside 64 bits.
    const qint64 value = payload->toLongLong(&ok);
    if (!ok)
        throw damaged(key, QStringLiteral("is not a readable integer"));
    return value;
}

std::optional<bool> PreferenceStore::boolean(const QString &key) const
{
    const std::optional<QString> payload = _payload(key, kBooleanTag);
    if (!payload)
        return std::nullopt;
    // The match is exact, so "b:True" or "b:1" counts as damaged and is not taken for false.
    if (*payload != kTrue && *payload != kFalse)
        throw damaged(key, QStringLiteral("is not a readable boolean"));
    return *payload == kTrue;
}

std::optional<QStringList> PreferenceStore::textList(const QString &key) const
{
    const std::optional<QString> payload = _payload(key, kListTag);
    if (!payload)
        return std::nullopt;
    std::optional<QStringList> values = decodeList(*payload);
    if (!values)
        throw damaged(key, QStringLiteral("is not a readable text list"));
    return values;
}

void PreferenceStore::setText(const QString &key, const QString &value)
{
    checkKey(key);
    _store(key, tagged(kTextTag, value));
}

void PreferenceStore::setInteger(const QString &key, qint64 value)
{
    checkKey(key);
    _store(key, tagged(kIntegerTag, QString::number(value)));
}

void PreferenceStore::setBoolean(const QString &key, bool value)
{
    checkKey(key);
    _store(key, tagged(kBooleanTag, value ? kTrue : kFalse));
}

void PreferenceStore::setTextList(const QString &key, const QStringList &value)
{
    checkKey(key);
    _store(key, tagged(kListTag, QString::fromStdString(encodeList(value))));
}

void PreferenceStore::remove(const QString &key)
{
    checkKey(key);
    _erase(key);
}

bool PreferenceStore::contains(const QString &key) const
{
    checkKey(key);
    // Looks only for presence: a value whose tag is damaged still counts, though the typed getters
    // throw on it.
    return _load(key).has_value();
}
