/*
 * Serves a hash through coroutines that first wait for the event loop, then consult their failure
 * switch, then touch the values.
 */
#include "support/memory_secure_store.h"

#include "platform/store_error.h"

#include <QCoroTimer>

namespace {

// Not a delay: one trip through the event loop, as a real keychain answers.
QCoro::Task<> answerLater()
{
    // Even a zero sleep suspends, so callers need a running event loop.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    co_await answerLater();
    if (_readFailure.trip())
        throw StoreError(StoreError::Code::Backend,
                         QStringLiteral("injected read failure for \"%1\"").arg(key));
    // A missing key counts as a read too.
    ++_reads;
    const auto it = _values.constFind(key);
    if (it == _values.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> MemorySecureStore::write(QString key, QString value)
{
    co_await answerLater();
    // Nothing suspends between this check and the insert, so on one thread no other operation
    // slips in between.
    _checkWrite(key);
    _values.insert(key, value);
}

QCoro::Task<> MemorySecureStore::remove(QString key)
{
    co_await answerLater();
    _checkWrite(key);
    _values.remove(key);
}

void MemorySecureStore::_checkWrite(const QString &key)
{
    if (_writeFailure.trip())
        throw StoreError(StoreError::Code::Backend,
                         QStringLiteral("injected write failure for \"%1\"").arg(key));
    ++_writes;
}
