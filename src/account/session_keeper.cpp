/*
 * Ties the current session to its stored copies and to the sign-out. begin and forget change the
 * current session first and touch the stores afterwards, so the new state holds without waiting
 * for them. The session's generation links the two halves: a queued or repeated write compares it
 * and gives up once the session has moved on.
 */
#include "account/session_keeper.h"

#include "account/account_service.h"
#include "engine/korvex_bridge.h"

#include <QPointer>

namespace {

const QString reconnectingState = QStringLiteral("reconnecting");

} // namespace

// _copies is given _file, and _session is given _copies, so the members must stay declared in that
// order.
SessionKeeper::SessionKeeper(Environment environment, SignOutFlow::Step signOut, QObject *parent)
    : QObject(parent)
    , _bridge(environment.bridge)
    , _logoutLimit(environment.logoutLimit)
    , _file(environment.folder, environment.protection)
    , _copies(environment.preferences, environment.secure, environment.protection, _file,
              environment.copies)
    , _session(_copies)
    , _signOutFlow(std::move(signOut))
{
}

void SessionKeeper::setService(std::shared_ptr<AccountService> service)
{
    _session.setService(std::move(service));
}

QCoro::Task<> SessionKeeper::restore()
{
    QCoro::Task<std::optional<Session>> reading = _copies.read();
    const std::optional<Session> stored = co_await std::move(reading);
    if (stored)
        _session.adopt(*stored);
}

QCoro::Task<> SessionKeeper::begin(Session session)
{
    _session.adopt(session);
    const QPointer<SessionKeeper> self(this);
    // Read after adopt, so it belongs to this session. If generation 4 is still waiting to be
    // written when a sign-out starts 5, the check compares 5 with 4 and the write is dropped.
    const quint64 generation = _session.generation();
    SessionCopies::StillWanted stillWanted = [self, generation] {
        return self && self->_session.generation() == generation;
    };
    QCoro::Task<bool> storing = _copies.tryStore(std::move(session), std::move(stillWanted));
    co_await std::move(storing);
}

QCoro::Task<> SessionKeeper::forget(QStringList accountKeys)
{
    _session.forget();
    // A write already running finishes first, and the queued clear then deletes what it left.
    QCoro::Task<> clearing = _copies.clear(std::move(accountKeys));
    co_await std::move(clearing);
}

void SessionKeeper::tellServerLoggedOut(std::shared_ptr<AccountService> service,
                                        QString refreshToken) const
{
    _logoutOnServer(std::move(service), std::move(refreshToken), _logoutLimit);
}

// Static with everything by value: the unawaited call can outlast the keeper, and the shared
// pointer keeps the service alive. `service` must not be null.
QCoro::Task<> SessionKeeper::_logoutOnServer(std::shared_ptr<AccountService> service,
                                             QString refreshToken,
                                             std::chrono::milliseconds limit)
{
    QCoro::Task<> telling = service->logout(std::move(refreshToken), limit);
    co_await std::move(telling);
}

bool SessionKeeper::rejectionIsGenuine() const
{
    try {
        return _bridge.getConnectionState() != reconnectingState;
    } catch (const std::exception &) {
        // An unreadable state counts as not reconnecting, so the rejection stands.
        return true;
    }
}

QCoro::Task<> SessionKeeper::signOut(std::function<void()> onRunningChanged)
{
    QCoro::Task<> flow = _signOutFlow.run(std::move(onRunningChanged));
    co_await std::move(flow);
}

void SessionKeeper::setSignOutPreparation(SignOutFlow::Step preparation)
{
    _signOutFlow.setPreparation(std::move(preparation));
}
