#pragma once

#include "account/account_list_model.h"
#include "account/device_session.h"

#include <QList>

// The sessions screen's page state: the account's sign-in sessions in the
// server's order, and the ending of one. A failed load reads as no
// sessions, as the account model gives it.
class SessionListModel : public AccountListModel
{
    Q_OBJECT

public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        // The device label, or the catalog's word for an unknown session.
        LabelRole,
        UserAgentRole,
        // The address when known and the age of the last use (of the
        // sign-in when never used), " · " between them.
        DetailRole,
        PlatformIconRole,
    };
    Q_ENUM(Role)

    explicit SessionListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Asks the account to end the session, says how it went, and reloads
    // the list either way.
    Q_INVOKABLE void revoke(const QString &sessionId);
    // The QR sign-in code in a scanned text; empty when it holds none.
    Q_INVOKABLE static QString loginNonceIn(const QString &text);

protected:
    void startLoad(quint64 generation) override;

private:
    static QCoro::Task<> _load(QPointer<SessionListModel> self, quint64 generation);
    static QCoro::Task<bool> _revoke(QPointer<AccountProvider> account, QString sessionId);
    QString _detail(const DeviceSession &session) const;

    QList<DeviceSession> _sessions;
};
