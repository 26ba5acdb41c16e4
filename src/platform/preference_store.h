#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The plain key-value preferences: text, integer, boolean and text-list values
// by key. Reads give nothing for an absent key; every failure, a value of
// another type included, is a thrown StoreError. Writes are durable when they
// return.
//
// Each value is kept as a type-tagged text ("s:", "i:", "b:", "l:"), so a
// backend that only knows strings (an INI file) still gives back exactly the
// type that was written: 0 stays an integer, "0" stays text, an empty list
// stays a list. Keys are plain names: no slashes or backslashes, which the
// backends would read as folders.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    std::optional<QString> text(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<QStringList> textList(const QString &key) const;

    void setText(const QString &key, const QString &value);
    void setInteger(const QString &key, qint64 value);
    void setBoolean(const QString &key, bool value);
    void setTextList(const QString &key, const QStringList &value);

    // Removing an absent key is not an error.
    void remove(const QString &key);
    bool contains(const QString &key) const;

protected:
    // The backend's part: the tagged text under a key, as stored.
    virtual std::optional<QString> _load(const QString &key) const = 0;
    virtual void _store(const QString &key, const QString &tagged) = 0;
    virtual void _erase(const QString &key) = 0;

private:
    // The untagged payload of a value of the given type, or nothing.
    std::optional<QString> _payload(const QString &key, QChar tag) const;
};
