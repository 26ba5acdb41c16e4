/*
 * Finds out whether the secrets service can be reached by questioning the bus daemon and not the
 * service itself, so the check does not start it. available() first asks whether the name has an
 * owner now and, only if it has none, whether the daemon lists it as activatable. Both questions
 * go through askBus, which suspends until an answer or a failure arrives, and both count a failure
 * as no.
 */
#include "platform/keychain_probe.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>

namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

// The arguments are copies, since references could dangle while the coroutine is suspended. A
// failed call is returned as an error message, not thrown.
QCoro::Task<QDBusMessage> askBus(QDBusConnection bus, QString method, QVariantList arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    const int timeLimit = int(KeychainProbe::kBusCallTimeLimit.count());
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, timeLimit));
    // The watcher reports an already answered call from the event loop, so
    // connecting after the call went out loses nothing.
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    co_return watcher.reply();
}

QCoro::Task<bool> nameHasOwner(QDBusConnection bus)
{
    const QString method = QStringLiteral("NameHasOwner");
    const QVariantList arguments{kSecretService};
    const QDBusMessage reply = co_await askBus(bus, method, arguments);
    // A timeout or bus error is not a ReplyMessage, and the empty check must come before
    // constFirst().
    co_return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
}

QCoro::Task<bool> nameIsActivatable(QDBusConnection bus)
{
    const QString method = QStringLiteral("ListActivatableNames");
    const QVariantList noArguments;
    const QDBusMessage reply = co_await askBus(bus, method, noArguments);
    co_return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toStringList().contains(kSecretService);
}

} // namespace

QCoro::Task<bool> KeychainProbe::available()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    // Each co_await stands alone in its statement: g++ 12 miscompiles one
    // inside a condition.
    const bool running = co_await nameHasOwner(bus);
    if (running)
        co_return true;
    const bool startable = co_await nameIsActivatable(bus);
    co_return startable;
}
