#pragma once

#include "account/referred_user.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The invited friends of the referral statistics screen, in the server's
// order: who they are, when they were invited, and their reward.
class ReferredUserListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        // The e-mail, or the catalog's word for an anonymous friend.
        EmailRole = Qt::UserRole + 1,
        // The invitation's date in the display language's short form;
        // empty when the server gave none.
        DateRole,
        RewardKindRole,
        // The granted days ("+7 days"), the pending word, or nothing.
        RewardTextRole,
    };
    Q_ENUM(Role)

    enum RewardKind { NoReward, Granted, Pending };
    Q_ENUM(RewardKind)

    explicit ReferredUserListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setUsers(QList<ReferredUser> users);
    // The language the dates are written in; rewrites them.
    void setLanguage(const QString &language);

    // "Mar 7, 2024" in English; each language's own order and month names
    // elsewhere.
    static QString shortDate(const QDate &date, const QString &language);
    static RewardKind kindOf(const QString &rewardStatus);

private:
    QList<ReferredUser> _users;
    QString _language;
};
