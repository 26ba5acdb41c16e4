/*
 * Stops the tunnel within a time limit and then resets its account state, logging failures instead
 * of passing them on.
 */
#include "tunnel/tunnel_sign_out.h"

#include "async/task_future.h"
#include "tunnel/tunnel_provider.h"
#include "util/log.h"

namespace {

void log(const QString &text)
{
    Log::line(QStringLiteral("[tunnel_provider] ") + text);
}

// Turns a thrown stop failure into false, so the timed wait deals with a plain result.
QCoro::Task<bool> stopped(AsyncOperation stop)
{
    try {
        co_await stop;
    } catch (const std::exception &error) {
        log(QStringLiteral("stop before sign-out failed: ") + QString::fromUtf8(error.what()));
        co_return false;
    }
    co_return true;
}

} // namespace

QCoro::Task<> TunnelSignOut::prepare(QPointer<TunnelProvider> tunnel, std::chrono::milliseconds stopLimit)
{
    if (!tunnel)
        co_return;
    const QFuture<bool> stop = TaskFuture::start(stopped(tunnel->disconnect()));
    QCoro::Task<std::optional<bool>> limited = TaskFuture::within(stop, stopLimit);
    const std::optional<bool> outcome = co_await std::move(limited);
    // Empty means the limit ran out; false means the stop failed, which stopped() has already
    // logged.
    if (!outcome)
        log(QStringLiteral("the tunnel did not stop in time; signing out all the same"));
    // The provider may have been deleted during the wait, and the QPointer is then null.
    if (!tunnel)
        co_return;
    const AsyncOperation reset = tunnel->resetAccountState();
    try {
        co_await reset;
    } catch (const std::exception &error) {
        log(QStringLiteral("forgetting the account's servers failed: ") + QString::fromUtf8(error.what()));
    }
}
