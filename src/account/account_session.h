#pragma once

#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/session.h"
#include "async/single_flight.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AccountService;
class SessionCopies;

// The signed-in session of the account state and the way every authorised
// request uses it: the access token is refreshed shortly before it expires
// and once after the server answers 401, and concurrent callers share one
// refresh request.
//
// Forgetting the session (sign-out, another server, a genuine rejection)
// starts a new generation: a refresh still running from the old one cannot
// bring the session back, neither in memory nor in the stored copies.
class AccountSession : public QObject
{
    Q_OBJECT

public:
    // A token closer than this to its expiry is refreshed before use.
    static constexpr qint64 kRefreshMarginSeconds = 60;

    template <typename T>
    using Operation = std::function<QCoro::Task<T>(QString accessToken)>;

    // `copies` must outlive this object.
    explicit AccountSession(SessionCopies &copies, QObject *parent = nullptr);

    void setService(std::shared_ptr<AccountService> service) { _service = std::move(service); }
    std::shared_ptr<AccountService> service() const { return _service; }

    const std::optional<Session> &current() const { return _current; }
    // Makes `session` current (a sign-in) in a new generation; the caller
    // stores it.
    void adopt(Session session);
    // Forgets the session in memory and drops any refresh in flight; the
    // caller deletes the stored copies.
    void forget();
    // Changes with every forget(): work begun under an older value must not
    // act on the account any more.
    quint64 generation() const { return _generation; }

    // One refresh at a time; stores the new session before it becomes
    // current (a store that fails does not keep it from becoming current:
    // the copies write it later). Throws AuthException "not_logged_in" when the session was
    // forgotten meanwhile.
    QCoro::Task<Session> refresh();
    // A rejected refresh token is retried once with the stored one when
    // another copy was rotated meanwhile.
    QCoro::Task<Session> refreshWithRecovery(QString refreshToken);

    // Runs `operation` with a usable access token (see the class comment).
    template <typename T>
    QCoro::Task<T> withAccess(Operation<T> operation);

private:
    static QCoro::Task<Session> _refreshOnce(QPointer<AccountSession> self, QString refreshToken,
                                             quint64 generation);
    QCoro::Task<> _refreshIfExpiring();
    QString _accessToken() const;
    [[noreturn]] static void _notLoggedIn();

    SessionCopies &_copies;
    std::shared_ptr<AccountService> _service;
    std::optional<Session> _current;
    quint64 _generation = 0;
    SingleFlight<Session> _refreshFlight;
};

template <typename T>
QCoro::Task<T> AccountSession::withAccess(Operation<T> operation)
{
    if (!_current || !_service)
        _notLoggedIn();
    co_await _refreshIfExpiring();
    try {
        QCoro::Task<T> first = operation(_accessToken());
        co_return co_await std::move(first);
    } catch (const ApiException &error) {
        if (error.statusCode() != 401)
            throw;
    }
    // The server turned the token down although it looked valid: one fresh
    // token, one more try, and whatever that gives is the answer.
    QCoro::Task<Session> renewal = refresh();
    co_await std::move(renewal);
    QCoro::Task<T> retry = operation(_accessToken());
    co_return co_await std::move(retry);
}
