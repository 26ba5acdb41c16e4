/*
 * Keeps tagged strings in a hash and consults a failure switch before each access, so an injected
 * write failure leaves the stored values as they were.
 */
#include "support/memory_preference_store.h"

#include "platform/store_error.h"

std::optional<QString> MemoryPreferenceStore::_load(const QString &key) const
{
    if (_readFailure.trip())
        throw StoreError(StoreError::Code::Access,
                         QStringLiteral("injected read failure for \"%1\"").arg(key));
    const auto it = _values.constFind(key);
    if (it == _values.cend())
        return std::nullopt;
    return *it;
}

void MemoryPreferenceStore::_store(const QString &key, const QString &tagged)
{
    _checkWrite();
    _values.insert(key, tagged);
}

void MemoryPreferenceStore::_erase(const QString &key)
{
    // Erasing a missing key still counts as a write.
    _checkWrite();
    _values.remove(key);
}

void MemoryPreferenceStore::_checkWrite()
{
    if (_writeFailure.trip())
        throw StoreError(StoreError::Code::Access, QStringLiteral("injected write failure"));
    // Reached only when the switch did not trip.
    ++_writes;
}
