#pragma once

#include <QCoroTask>
#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

// Signing out as the user sees it: first what the rest of the app must do
// while the account is still there (the tunnel stops and forgets the
// account's servers: the preparation the composition root installs), then the
// sign-out itself. It runs to its end whatever becomes of the screen that
// started it; a start while one runs joins that one.
class SignOutFlow
{
public:
    using Step = std::function<QCoro::Task<>()>;

    // `signOut` is the account's own sign-out. The steps and the callback
    // below may outlive this object and must guard what they touch.
    explicit SignOutFlow(Step signOut);

    // Replaces the earlier preparation. A preparation that raises does not
    // hold the sign-out.
    void setPreparation(Step preparation) { _preparation = std::move(preparation); }

    bool running() const { return _pending->has_value(); }

    // `onRunningChanged` hears the start and the end of the flow it begins.
    QCoro::Task<> run(std::function<void()> onRunningChanged);

private:
    static QCoro::Task<> _steps(Step preparation, Step signOut);

    Step _signOut;
    Step _preparation;
    // Shared with the running flow, which may end after this object.
    std::shared_ptr<std::optional<QFuture<void>>> _pending =
        std::make_shared<std::optional<QFuture<void>>>();
};
