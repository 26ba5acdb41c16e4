/*
 * Runs a QR sign-in as a state machine driven by coroutines and two timers. begin() drops the old
 * offer and requests a new one; the answer stores it and starts both timers, one polling the
 * server, the other updating the seconds left. An approval passes the session to the account, and
 * signedIn() follows if that succeeds. The flow may be destroyed or restarted during a co_await,
 * so each continuation tests its QPointer and then the generation before it changes the state.
 */
#include "account/qr_login_flow.h"

#include "account/account_provider.h"
#include "account/account_service.h"
#include "account/api_exception.h"
#include "account/qr_login_link.h"
#include "account/qr_login_poll.h"
#include "account/session.h"
#include "util/clock.h"
#include "util/log.h"

#include <algorithm>

QrLoginFlow::QrLoginFlow(QObject *parent)
    : QObject(parent)
    , _clock(&Clock::system())
{
    _pollTimer.setInterval(pollInterval);
    _countdownTimer.setInterval(countdownInterval);
    // The generation is read at each timeout, not when connecting, so a poll carries the number of
    // the code then on offer.
    connect(&_pollTimer, &QTimer::timeout, this, [this] { _poll(_generation); });
    connect(&_countdownTimer, &QTimer::timeout, this, &QrLoginFlow::_tick);
}

QrLoginFlow::~QrLoginFlow() = default;

AccountProvider *QrLoginFlow::account() const
{
    return _account;
}

void QrLoginFlow::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    _account = account;
    emit accountChanged();
}

void QrLoginFlow::setIntervals(std::chrono::milliseconds poll, std::chrono::milliseconds countdown)
{
    _pollTimer.setInterval(poll);
    _countdownTimer.setInterval(countdown);
}

QString QrLoginFlow::link() const
{
    return _offer && _state == Waiting ? QrLoginLink::forNonce(_offer->nonce) : QString();
}

void QrLoginFlow::begin()
{
    // This also moves the generation on, so it has to come before _start() is given the number.
    _stopTimers();
    _offer.reset();
    _setRemaining(std::chrono::milliseconds(0));
    _setState(Loading);
    _start(_generation);
}

void QrLoginFlow::cancel()
{
    _stopTimers();
}

QCoro::Task<> QrLoginFlow::_start(quint64 generation)
{
    // The guard is taken before the first suspension, since `this` may be gone afterwards. The
    // shared pointer holds the service for as long as the request runs.
    const QPointer<QrLoginFlow> self(this);
    const std::shared_ptr<AccountService> service = _account ? _account->service() : nullptr;
    if (!service) {
        _setState(Error);
        co_return;
    }
    std::optional<QrLoginStart> offer;
    State failure = Error;
    try {
        QCoro::Task<QrLoginStart> starting = service->qrStart();
        offer = co_await std::move(starting);
    } catch (const ApiException &error) {
        // A server without QR sign-in answers 404; anything else (a rate
        // limit, a fault) may pass on a retry.
        failure = error.statusCode() == 404 ? Unsupported : Error;
        Log::line(QStringLiteral("[account] QR sign-in not started: HTTP %1").arg(error.statusCode()));
    } catch (const std::exception &) {
        Log::line(QStringLiteral("[account] QR sign-in not started: no answer"));
    }
    // A cancel() during the request ends here too: the offer is dropped and no timer starts.
    if (!self || self->_generation != generation)
        co_return;
    if (!offer) {
        self->_setState(failure);
        co_return;
    }
    // The offer goes in before the state changes, because link() is announced by stateChanged and
    // needs both.
    self->_offer = std::move(offer);
    self->_setState(Waiting);
    // Shows the seconds left at once instead of one countdown interval later, and moves an offer
    // already past its expiry to Expired.
    self->_tick();
    if (self->_state != Waiting)
        co_return; // lapsed before it could be shown
    self->_pollTimer.start();
    self->_countdownTimer.start();
}

QCoro::Task<> QrLoginFlow::_poll(quint64 generation)
{
    // One poll at a time: a slow answer must not overlap the next tick and
    // hand the same approval in twice.
    if (_pollInFlight || !_offer || _state != Waiting)
        co_return;
    const std::shared_ptr<AccountService> service = _account ? _account->service() : nullptr;
    if (!service)
        co_return;
    const QPointer<QrLoginFlow> self(this);
    _pollInFlight = true;
    std::optional<QrLoginPoll> answer;
    try {
        QCoro::Task<QrLoginPoll> polling = service->qrPoll(_offer->nonce);
        answer = co_await std::move(polling);
    } catch (const std::exception &) {
        // The next tick asks again; the countdown ends a code nobody answers.
    }
    if (!self)
        co_return;
    // Cleared before the generation is compared: an answer for an earlier code must still release
    // the flag, or no later poll would be sent.
    self->_pollInFlight = false;
    if (!answer || self->_generation != generation || self->_state != Waiting)
        co_return;
    switch (answer->status) {
    case QrPollStatus::Pending:
        break;
    case QrPollStatus::Rejected:
        self->_stopTimers();
        self->_setState(Rejected);
        break;
    case QrPollStatus::Expired:
        self->_stopTimers();
        self->_setState(Expired);
        break;
    case QrPollStatus::Approved:
        self->_stopTimers();
        self->_setState(Approving);
        // _stopTimers() has just moved the generation on, so the current number is passed; with
        // the parameter, _adopt() would take itself for outdated and signedIn() would not come.
        self->_adopt(self->_generation, *answer->session);
        break;
    }
}

QCoro::Task<> QrLoginFlow::_adopt(quint64 generation, Session session)
{
    const QPointer<QrLoginFlow> self(this);
    const QPointer<AccountProvider> account = _account;
    bool adopted = false;
    // Without an account nothing is adopted, and the flow ends in Error below.
    if (account) {
        QCoro::Task<bool> adopting = account->adoptSession(std::move(session));
        adopted = co_await std::move(adopting);
    }
    if (!self || self->_generation != generation)
        co_return;
    if (adopted)
        emit self->signedIn();
    else
        self->_setState(Error);
}

void QrLoginFlow::_tick()
{
    if (!_offer)
        return;
    const auto remaining = std::chrono::milliseconds(
        _clock->now().toUTC().msecsTo(_offer->expiresAt.toUTC()));
    _setRemaining(remaining);
    // The code lapses only once the difference is negative: with 400 ms left the display already
    // reads 0, but the state is still Waiting.
    if (remaining.count() < 0 && _state == Waiting) {
        _stopTimers();
        _setState(Expired);
    }
}

void QrLoginFlow::_stopTimers()
{
    _pollTimer.stop();
    _countdownTimer.stop();
    ++_generation;
}

void QrLoginFlow::_setState(State state)
{
    if (state == _state)
        return;
    _state = state;
    emit stateChanged();
}

void QrLoginFlow::_setRemaining(std::chrono::milliseconds remaining)
{
    // Rounds down and stops at zero: 2999 ms gives 2, -500 ms gives 0. The signal goes out only
    // when the whole second changes.
    const int seconds = int(std::max<qint64>(0, remaining.count()) / 1000);
    if (seconds == _remainingSeconds)
        return;
    _remainingSeconds = seconds;
    emit remainingChanged();
}
