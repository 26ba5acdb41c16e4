#pragma once

#include "account/qr_login_start.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

class AccountProvider;
class Clock;
struct Session;

// The signing-in side of a QR sign-in, the page state of its screen: asks
// the server for a one-time code, shows it while polling every 3 seconds
// and counting down to its expiry, and takes over the session once another
// device approved it. One code at a time; begin() starts afresh.
class QrLoginFlow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The text inside the QR code; empty unless a code is out.
    Q_PROPERTY(QString link READ link NOTIFY stateChanged)
    // Whole seconds left before the code lapses, never below zero.
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingChanged)

public:
    enum State { Loading, Waiting, Approving, Expired, Rejected, Error, Unsupported };
    Q_ENUM(State)

    static constexpr std::chrono::milliseconds pollInterval{3000};
    static constexpr std::chrono::milliseconds countdownInterval{1000};

    explicit QrLoginFlow(QObject *parent = nullptr);
    ~QrLoginFlow() override;

    AccountProvider *account() const;
    void setAccount(AccountProvider *account);
    // For tests: another clock and shorter periods. The clock must outlive
    // the flow.
    void setClock(const Clock &clock) { _clock = &clock; }
    void setIntervals(std::chrono::milliseconds poll, std::chrono::milliseconds countdown);

    State state() const { return _state; }
    QString link() const;
    int remainingSeconds() const { return _remainingSeconds; }
    // Whether the poll and the countdown run: only while a code is out.
    bool polling() const { return _pollTimer.isActive(); }
    bool counting() const { return _countdownTimer.isActive(); }

    // Asks for a fresh code: on opening and from the retry buttons.
    Q_INVOKABLE void begin();
    // Stops polling and counting (the screen is going away).
    Q_INVOKABLE void cancel();

signals:
    void accountChanged();
    void stateChanged();
    void remainingChanged();
    // The approved session was taken over: the screen closes.
    void signedIn();

private:
    QCoro::Task<> _start(quint64 generation);
    QCoro::Task<> _poll(quint64 generation);
    QCoro::Task<> _adopt(quint64 generation, Session session);
    void _tick();
    void _stopTimers();
    void _setState(State state);
    void _setRemaining(std::chrono::milliseconds remaining);

    QPointer<AccountProvider> _account;
    const Clock *_clock;
    QTimer _pollTimer;
    QTimer _countdownTimer;
    State _state = Loading;
    std::optional<QrLoginStart> _offer;
    int _remainingSeconds = 0;
    // Each begin() and each terminal state moves it on, so that a late
    // answer from an earlier code changes nothing.
    quint64 _generation = 0;
    bool _pollInFlight = false;
};
