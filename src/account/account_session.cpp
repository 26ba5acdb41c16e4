#include "account/account_session.h"

#include "account/account_service.h"
#include "account/session_copies.h"
#include "util/log.h"

AccountSession::AccountSession(SessionCopies &copies, QObject *parent)
    : QObject(parent)
    , _copies(copies)
{
}

void AccountSession::adopt(Session session)
{
    // A new sign-in is a new generation too: a refresh of whatever was
    // signed in before must not replace it.
    forget();
    _current = std::move(session);
}

void AccountSession::forget()
{
    _current.reset();
    ++_generation;
    // A caller arriving from now on must not join a refresh of the old
    // session: it gets a flight of its own.
    _refreshFlight = SingleFlight<Session>();
}

QCoro::Task<Session> AccountSession::refresh()
{
    if (!_current)
        _notLoggedIn();
    SingleFlight<Session>::Work work = [self = QPointer(this), token = _current->refreshToken,
                                        generation = _generation] {
        return _refreshOnce(self, token, generation);
    };
    co_return co_await _refreshFlight.run(std::move(work));
}

QCoro::Task<Session> AccountSession::_refreshOnce(QPointer<AccountSession> self,
                                                  QString refreshToken, quint64 generation)
{
    const auto stillCurrent = [self, generation] {
        return self && self->_generation == generation;
    };
    if (!stillCurrent())
        _notLoggedIn();
    QCoro::Task<Session> request = self->refreshWithRecovery(refreshToken);
    Session fresh = co_await std::move(request);
    if (!stillCurrent())
        _notLoggedIn();
    QCoro::Task<> storing = self->_copies.store(fresh, stillCurrent);
    try {
        co_await std::move(storing);
    } catch (const std::exception &error) {
        // The server has rotated the tokens: the old ones are spent, and
        // dropping the new ones would sign the user out at the next refresh.
        // The copies keep them and write them once the stores answer.
        Log::line(QStringLiteral("[account] the refreshed session could not be stored yet: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
    // Forgotten while the copies were written: the deletion queued behind
    // this write has taken them away again, and memory stays signed out.
    if (!stillCurrent())
        _notLoggedIn();
    self->_current = fresh;
    co_return fresh;
}

QCoro::Task<Session> AccountSession::refreshWithRecovery(QString refreshToken)
{
    const std::shared_ptr<AccountService> service = _service;
    if (!service)
        _notLoggedIn();
    std::optional<AuthException> rejection;
    try {
        QCoro::Task<Session> first = service->refresh(refreshToken);
        co_return co_await std::move(first);
    } catch (const AuthException &error) {
        rejection = error;
    }
    // Another copy may hold a token rotated since this one was read (a
    // refresh that stored its answer but was cut off before it became
    // current): that one may still be good.
    QCoro::Task<std::optional<Session>> reading = _copies.read();
    const std::optional<Session> stored = co_await std::move(reading);
    if (!stored || stored->refreshToken == refreshToken)
        throw *rejection;
    QCoro::Task<Session> second = service->refresh(stored->refreshToken);
    co_return co_await std::move(second);
}

QCoro::Task<> AccountSession::_refreshIfExpiring()
{
    const QDateTime deadline = QDateTime::currentDateTime().addSecs(kRefreshMarginSeconds);
    if (_current->expiresAt >= deadline)
        co_return;
    try {
        QCoro::Task<Session> renewal = refresh();
        co_await std::move(renewal);
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &) {
        // No network or a server error: the token may still be good, and a
        // request that fails with 401 gets its own refresh.
    }
}

QString AccountSession::_accessToken() const
{
    if (!_current)
        _notLoggedIn();
    return _current->accessToken;
}

void AccountSession::_notLoggedIn()
{
    throw AuthException(QStringLiteral("not_logged_in"), 401);
}
