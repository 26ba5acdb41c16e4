/*
 * Runs the preparation, then the sign-out, as one detached flow. run() publishes its future in
 * _pending, so later callers join it instead of starting another. The steps are copies and
 * _pending is shared, so the flow can outlive the object.
 */
#include "account/sign_out_flow.h"

#include "util/log.h"

#include <QCoroFuture>
#include <QPromise>

#include <memory>

namespace {

// Runs the flow to its end, whoever waits, and shares its end.
QCoro::Task<> settle(QCoro::Task<> flow, std::shared_ptr<QPromise<void>> done)
{
    try {
        co_await std::move(flow);
    } catch (...) {
        // The steps report their own failures; the end is what callers wait for.
    }
    done->finish();
}

} // namespace

SignOutFlow::SignOutFlow(Step signOut)
    : _signOut(std::move(signOut))
{
}

QCoro::Task<> SignOutFlow::run(std::function<void()> onRunningChanged)
{
    if (*_pending) {
        // Copied out, because the starter resets the optional once the flow ends, perhaps before
        // this caller resumes.
        const QFuture<void> joined = **_pending;
        co_await joined;
        co_return;
    }
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const QFuture<void> finished = done->future();
    // A local share keeps the optional alive past the co_await, when this object may no longer
    // exist.
    const std::shared_ptr<std::optional<QFuture<void>>> pending = _pending;
    *pending = finished;
    if (onRunningChanged)
        onRunningChanged();
    settle(_steps(_preparation, _signOut), done);
    co_await finished;
    // Reset first, so running() already reads false inside the callback.
    pending->reset();
    if (onRunningChanged)
        onRunningChanged();
}

QCoro::Task<> SignOutFlow::_steps(Step preparation, Step signOut)
{
    if (preparation) {
        try {
            QCoro::Task<> preparing = preparation();
            co_await std::move(preparing);
        } catch (const std::exception &error) {
            Log::line(QStringLiteral("[account] preparing the sign-out failed, signing out all the same: %1")
                          .arg(QString::fromUtf8(error.what())));
        }
    }
    QCoro::Task<> signingOut = signOut();
    co_await std::move(signingOut);
}
