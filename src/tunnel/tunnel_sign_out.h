#pragma once

#include <QCoroTask>
#include <QPointer>

#include <chrono>

class TunnelProvider;

// What the tunnel does when the account signs out, while the account is
// still there: it stops (a stop that fails or takes longer than `stopLimit`
// does not hold the sign-out), then forgets the account's servers with their
// selection, favourites and managed set (a failure is logged and passed
// over). Nothing here raises.
namespace TunnelSignOut {

inline constexpr std::chrono::milliseconds kStopLimit{6000};

QCoro::Task<> prepare(QPointer<TunnelProvider> tunnel, std::chrono::milliseconds stopLimit = kStopLimit);

} // namespace TunnelSignOut
