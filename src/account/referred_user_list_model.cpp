/*
 * Serves the referred users to a view as a flat, read-only list. setUsers swaps the whole list
 * inside a model reset, and data works out each text on request from the stored user and the
 * current language. Nothing formatted is cached, so a language change only has to announce which
 * roles to read again.
 */
#include "account/referred_user_list_model.h"

#include <QLocale>

#include <limits>

ReferredUserListModel::ReferredUserListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ReferredUserListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_users.size());
}

QVariant ReferredUserListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, out-of-range and child indexes before at(), which requires a row that
    // exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReferredUser &user = _users.at(index.row());
    switch (role) {
    case EmailRole:
        return user.email.isEmpty() ? qtTrId("referralAnon") : user.email;
    case DateRole:
        // Converted to local time before the date is taken: 23:30 UTC on March 7 is already March
        // 8 at UTC+2.
        return user.createdAt ? shortDate(user.createdAt->toLocalTime().date(), _language) : QString();
    case RewardKindRole:
        return int(kindOf(user.rewardStatus));
    case RewardTextRole:
        switch (kindOf(user.rewardStatus)) {
        case Granted:
            // The plural count is an int, so an amount of 3000000000 is capped at 2147483647
            // instead of wrapping in the cast.
            return qtTrId("referralRewardDays",
                          int(std::min<qint64>(user.rewardAmount, std::numeric_limits<int>::max())));
        case Pending:
            return qtTrId("referralRewardPending");
        case NoReward:
            break;
        }
        return QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ReferredUserListModel::roleNames() const
{
    return {{EmailRole, "email"},
            {DateRole, "date"},
            {RewardKindRole, "rewardKind"},
            {RewardTextRole, "rewardText"}};
}

void ReferredUserListModel::setUsers(QList<ReferredUser> users)
{
    beginResetModel();
    _users = std::move(users);
    endResetModel();
}

void ReferredUserListModel::setLanguage(const QString &language)
{
    if (language == _language)
        return;
    // Set before the signal, because views answer it by calling data, which reads this field.
    // RewardKindRole is not announced: it does not depend on the language.
    _language = language;
    // The other texts are catalog words, which follow the same change.
    if (!_users.isEmpty())
        emit dataChanged(index(0), index(int(_users.size()) - 1), {EmailRole, DateRole, RewardTextRole});
}

QString ReferredUserListModel::shortDate(const QDate &date, const QString &language)
{
    const QLocale locale(language.isEmpty() ? QStringLiteral("en") : language);
    // Month abbreviations of the language, in the order its readers expect.
    if (locale.language() == QLocale::English)
        return locale.toString(date, QStringLiteral("MMM d, yyyy"));
    if (locale.language() == QLocale::Chinese)
        return locale.toString(date, QStringLiteral("yyyy年M月d日"));
    return locale.toString(date, QStringLiteral("d MMM yyyy"));
}

ReferredUserListModel::RewardKind ReferredUserListModel::kindOf(const QString &rewardStatus)
{
    // The match is exact and case-sensitive; any other status, an empty one included, ends as
    // NoReward.
    if (rewardStatus == QLatin1String("granted"))
        return Granted;
    if (rewardStatus == QLatin1String("pending"))
        return Pending;
    return NoReward;
}
