/*
 * Checks that the user is present by having the fingerprint daemon verify a finger over D-Bus.
 * Each public method first asks _defaultDevice for a reader and takes no reader as a plain
 * negative answer. authenticate then runs a fixed sequence: Claim, VerifyStart, a wait for the
 * final VerifyStatus signal, VerifyStop, Release. The signal handler and the waiting coroutine
 * meet in _matched, which is empty until a final status arrives, and in the _verifyEnded signal
 * that wakes the wait. Daemon errors become exceptions where the answer would otherwise be
 * unknown, and log lines during clean-up.
 */
#include "platform/fprintd_user_presence.h"

#include "util/log.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

#include <stdexcept>

namespace {

const QString fprintdService = QStringLiteral("net.reactivated.Fprint");
const QString fprintdManagerPath = QStringLiteral("/net/reactivated/Fprint/Manager");
const QString fprintdManagerInterface = QStringLiteral("net.reactivated.Fprint.Manager");
const QString fprintdDeviceInterface = QStringLiteral("net.reactivated.Fprint.Device");
const QString fprintdNoSuchDevice = QStringLiteral("net.reactivated.Fprint.Error.NoSuchDevice");
const QString fprintdNoEnrolledPrints = QStringLiteral("net.reactivated.Fprint.Error.NoEnrolledPrints");
// The daemon's word for a finger that matched; every other final status fails.
const QString fprintdMatched = QStringLiteral("verify-match");
// The empty user name is the caller's own user.
const QString fprintdCurrentUser;
// Bounds the wait for one method reply to 10 seconds. The wait for the finger has its own limit,
// _verifyLimit.
constexpr int fprintdCallLimitMs = 10000;

bool isFprintdError(const QDBusMessage &reply, const QString &name)
{
    return reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == name;
}

void throwOnFprintdError(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw std::runtime_error(("fingerprint daemon: " + reply.errorName()).toStdString());
}

} // namespace

FprintdUserPresence::FprintdUserPresence(const QDBusConnection &bus, std::chrono::milliseconds verifyLimit,
                                         QObject *parent)
    : QObject(parent)
    , _bus(bus)
    , _verifyLimit(verifyLimit)
{
}

// Error replies are returned like any other message, so each caller decides what a failure means:
// no reader, an empty list, an exception or a log line. The arguments are taken by value because
// the coroutine may outlive the caller's expressions.
QCoro::Task<QDBusMessage> FprintdUserPresence::_call(QString path, QString interface, QString method,
                                                     QVariantList arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(fprintdService, path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCallWatcher watcher(_bus.asyncCall(call, fprintdCallLimitMs));
    // The watcher lives in the coroutine frame, so it survives the suspension; a reply that is
    // already in needs no wait.
    if (!watcher.isFinished()) {
        auto finished = qCoro(&watcher, &QDBusPendingCallWatcher::finished);
        co_await std::move(finished);
    }
    co_return watcher.reply();
}

QCoro::Task<std::optional<QString>> FprintdUserPresence::_defaultDevice()
{
    if (!_bus.isConnected())
        co_return std::nullopt;
    QCoro::Task<QDBusMessage> asking = _call(fprintdManagerPath, fprintdManagerInterface, QStringLiteral("GetDefaultDevice"), {});
    const QDBusMessage reply = co_await std::move(asking);
    // No daemon on the bus, or no reader: the host has no check.
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty())
        co_return std::nullopt;
    // A reply of another type converts to an empty object path, which the next check treats as no
    // reader.
    const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<bool> FprintdUserPresence::isDeviceSupported()
{
    QCoro::Task<std::optional<QString>> device = _defaultDevice();
    co_return (co_await std::move(device)).has_value();
}

QCoro::Task<bool> FprintdUserPresence::canCheckBiometrics()
{
    QCoro::Task<bool> supported = isDeviceSupported();
    co_return co_await std::move(supported);
}

QCoro::Task<QStringList> FprintdUserPresence::enrolledBiometrics()
{
    QCoro::Task<std::optional<QString>> finding = _defaultDevice();
    const std::optional<QString> device = co_await std::move(finding);
    if (!device)
        co_return QStringList();
    QCoro::Task<QDBusMessage> listing =
        _call(*device, fprintdDeviceInterface, QStringLiteral("ListEnrolledFingers"), {fprintdCurrentUser});
    const QDBusMessage reply = co_await std::move(listing);
    // These two errors are real answers: no finger is enrolled, or the reader went away after
    // _defaultDevice found it. Other errors throw, so a daemon failure is not mistaken for an
    // empty list.
    if (isFprintdError(reply, fprintdNoEnrolledPrints) || isFprintdError(reply, fprintdNoSuchDevice))
        co_return QStringList();
    throwOnFprintdError(reply);
    co_return reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
}

QCoro::Task<bool> FprintdUserPresence::authenticate(QString)
{
    QCoro::Task<std::optional<QString>> finding = _defaultDevice();
    const std::optional<QString> device = co_await std::move(finding);
    if (!device)
        co_return false;
    QCoro::Task<QDBusMessage> claiming = _call(*device, fprintdDeviceInterface, QStringLiteral("Claim"), {fprintdCurrentUser});
    const QDBusMessage claim = co_await std::move(claiming);
    // A failed claim throws here, before there is anything to release.
    throwOnFprintdError(claim);
    // The reader is ours until released, whatever the verification gives.
    bool passed = false;
    // C++ does not allow co_await inside a catch handler, so the exception is parked here, the
    // reader is released, and only then is it thrown again.
    std::exception_ptr failure;
    try {
        QCoro::Task<bool> verifying = _verifyOn(*device);
        passed = co_await std::move(verifying);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failing Release is only logged, so it changes neither the result nor the parked exception.
    QCoro::Task<> releasing = _quietly(*device, QStringLiteral("Release"));
    co_await std::move(releasing);
    if (failure)
        std::rethrow_exception(failure);
    co_return passed;
}

QCoro::Task<bool> FprintdUserPresence::_verifyOn(QString device)
{
    // Clears the result of an earlier verification; a leftover true would otherwise pass this one
    // without a finger.
    _matched.reset();
    // Subscribing comes before VerifyStart, so a status sent before the reply to that call has
    // been handled is not lost.
    const bool listening = _bus.connect(fprintdService, device, fprintdDeviceInterface, QStringLiteral("VerifyStatus"), this,
                                        SLOT(_onVerifyStatus(QString, bool)));
    if (!listening)
        throw std::runtime_error("fingerprint daemon: cannot follow the verification");
    QCoro::Task<QDBusMessage> starting = _call(device, fprintdDeviceInterface, QStringLiteral("VerifyStart"),
                                               {QStringLiteral("any")});
    const QDBusMessage start = co_await std::move(starting);
    // Nothing was started, so there is no VerifyStop to send; only the subscription is undone
    // before throwing. authenticate still releases the reader.
    if (start.type() == QDBusMessage::ErrorMessage) {
        _bus.disconnect(fprintdService, device, fprintdDeviceInterface, QStringLiteral("VerifyStatus"), this,
                        SLOT(_onVerifyStatus(QString, bool)));
        throwOnFprintdError(start);
    }
    // The final status may have arrived while the VerifyStart reply was awaited. Its _verifyEnded
    // has then already been emitted, and waiting for it now would last the full limit, 60 seconds
    // by default, for a known result.
    if (!_matched) {
        auto ended = qCoro(this, &FprintdUserPresence::_verifyEnded, _verifyLimit);
        co_await std::move(ended);
    }
    _bus.disconnect(fprintdService, device, fprintdDeviceInterface, QStringLiteral("VerifyStatus"), this,
                    SLOT(_onVerifyStatus(QString, bool)));
    // Sent after a timeout as well as after a final status, and before authenticate releases the
    // reader.
    QCoro::Task<> stopping = _quietly(device, QStringLiteral("VerifyStop"));
    co_await std::move(stopping);
    // No final status within the limit counts as a failed check.
    co_return _matched.value_or(false);
}

void FprintdUserPresence::_onVerifyStatus(const QString &result, bool done)
{
    // Interim statuses (a short swipe, a retry) keep the verification going.
    if (!done || _matched)
        return;
    // Stored before the signal is emitted, since the resumed _verifyOn reads it. The first final
    // status decides: later ones are dropped by the check above.
    _matched = result == fprintdMatched;
    emit _verifyEnded();
}

// For clean-up calls, whose failure must not replace the outcome of the verification: an error
// reply is logged and not thrown.
QCoro::Task<> FprintdUserPresence::_quietly(QString device, QString method)
{
    QCoro::Task<QDBusMessage> calling = _call(device, fprintdDeviceInterface, method, {});
    const QDBusMessage reply = co_await std::move(calling);
    if (reply.type() == QDBusMessage::ErrorMessage)
        Log::line(QStringLiteral("[lock] fingerprint daemon: ") + method + QStringLiteral(" failed: ")
                  + reply.errorName());
}
