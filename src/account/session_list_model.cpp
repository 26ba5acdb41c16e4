/*
 * Lists the account's device sessions and revokes one on request. startLoad starts _load, which
 * fetches the sessions through the account and swaps them in only if the model still exists and
 * the load is still the latest. Texts are worked out in data, so the age in the detail line is the
 * one at the moment of the call.
 */
#include "account/session_list_model.h"

#include "account/account_provider.h"
#include "account/qr_login_link.h"
#include "account/session_platform.h"
#include "util/clock.h"
#include "util/relative_time.h"

SessionListModel::SessionListModel(QObject *parent)
    : AccountListModel(parent)
{
}

int SessionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_sessions.size());
}

QVariant SessionListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DeviceSession &session = _sessions.at(index.row());
    switch (role) {
    case SessionIdRole:
        return session.id;
    case LabelRole:
        return session.deviceLabel.isEmpty() ? qtTrId("sessionUnknown") : session.deviceLabel;
    case UserAgentRole:
        return session.userAgent;
    case DetailRole:
        return _detail(session);
    case PlatformIconRole:
        return SessionPlatform::iconFor(session.userAgent);
    default:
        return {};
    }
}

QString SessionListModel::_detail(const DeviceSession &session) const
{
    // Without a last use the creation time stands in; without an IP address the line is the age
    // alone.
    const QString age = RelativeTime::describe(session.lastUsedAt.value_or(session.createdAt), clock().now());
    return session.ipAddress.isEmpty() ? age : session.ipAddress + QStringLiteral(" · ") + age;
}

QHash<int, QByteArray> SessionListModel::roleNames() const
{
    return {{SessionIdRole, "sessionId"},
            {LabelRole, "label"},
            {UserAgentRole, "userAgent"},
            {DetailRole, "detail"},
            {PlatformIconRole, "platformIcon"}};
}

void SessionListModel::startLoad(quint64 generation)
{
    _load(QPointer(this), generation);
}

// Static with a QPointer, because the model can be destroyed while the answer is awaited and a
// member coroutine would resume on a dead object.
QCoro::Task<> SessionListModel::_load(QPointer<SessionListModel> self, quint64 generation)
{
    QPointer<AccountProvider> account = self->account();
    QList<DeviceSession> sessions;
    // With no account the list stays empty, and the load still finishes and clears the rows.
    if (account) {
        QCoro::Task<QList<DeviceSession>> listing = account->listSessions();
        sessions = co_await std::move(listing);
    }
    // If load 2 answers before load 1, the late answer of load 1 stops here and cannot overwrite
    // the newer rows.
    if (!self || !self->isLatest(generation))
        co_return;
    self->beginResetModel();
    self->_sessions = std::move(sessions);
    self->endResetModel();
    self->finishLoad();
}

void SessionListModel::revoke(const QString &sessionId)
{
    runAction(_revoke(account(), sessionId), qtTrId("sessionRevokeSuccess"), qtTrId("sessionRevokeFailed"));
}

QCoro::Task<bool> SessionListModel::_revoke(QPointer<AccountProvider> account, QString sessionId)
{
    // An account that is gone gives false, as a failed revocation does.
    if (!account)
        co_return false;
    QCoro::Task<bool> revoking = account->revokeSession(std::move(sessionId));
    co_return co_await std::move(revoking);
}

QString SessionListModel::loginNonceIn(const QString &text)
{
    // Text without a login nonce gives an empty string.
    return QrLoginLink::parseQrLoginNonce(text).value_or(QString());
}
