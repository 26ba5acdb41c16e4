/*
 * Seals and opens values with a cipher whose key is generated for each object, so a value sealed
 * by one instance does not open in another.
 */
#include "support/memory_data_protection.h"

#include "platform/store_error.h"

MemoryDataProtection::MemoryDataProtection()
    : _cipher(AesGcmCipher::generateKey())
{
}

QCoro::Task<QString> MemoryDataProtection::protect(QString plain)
{
    // Thrown inside a coroutine: the caller meets it when awaiting the task.
    if (_protectFailure.trip())
        throw StoreError(StoreError::Code::Backend, QStringLiteral("injected protect failure"));
    co_return _cipher.seal(plain);
}

QCoro::Task<QString> MemoryDataProtection::unprotect(QString stored)
{
    if (!isProtected(stored))
        co_return stored;
    if (_unprotectFailure.trip())
        throw StoreError(StoreError::Code::Backend, QStringLiteral("injected unprotect failure"));
    co_return _cipher.open(stored);
}
