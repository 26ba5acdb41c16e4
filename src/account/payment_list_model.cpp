/*
 * Feeds a payment list view with ready-made display text. setPayments() trims and swaps the whole
 * list inside a model reset, and data() then formats a row on each request through the static
 * helpers formatAmount() and kindOf(). The names in roleNames() are what a QML delegate binds to,
 * so they must change together with it.
 */
#include "account/payment_list_model.h"

#include <cstdlib>

PaymentListModel::PaymentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PaymentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_payments.size());
}

QVariant PaymentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PaymentRecord &payment = _payments.at(index.row());
    switch (role) {
    case AmountRole:
        return formatAmount(payment.amountCents, payment.currency);
    case DetailRole: {
        // The date is the user's local one: a payment made at 23:30 UTC shows the next day's date
        // at UTC+2.
        const QString date = payment.createdAt.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
        return payment.provider.isEmpty() ? date : payment.provider + QStringLiteral(" · ") + date;
    }
    case StatusTextRole:
        return payment.status.toUpper();
    case StatusKindRole:
        return int(kindOf(payment.status));
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentListModel::roleNames() const
{
    return {{AmountRole, "amount"},
            {DetailRole, "detail"},
            {StatusTextRole, "statusText"},
            {StatusKindRole, "statusKind"}};
}

void PaymentListModel::setPayments(QList<PaymentRecord> payments)
{
    // Trimming the by-value copy ahead of the reset keeps rowCount() at ten or fewer without a
    // check of its own.
    if (payments.size() > shownPayments)
        payments.resize(shownPayments);
    beginResetModel();
    _payments = std::move(payments);
    endResetModel();
}

QString PaymentListModel::formatAmount(qint64 cents, const QString &currency)
{
    // Whole and minor units apart, so that no amount loses a cent to a
    // floating-point division.
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = std::llabs(cents);
    // The sign is a separate piece because -5 / 100 is 0 and would lose its minus. For -1205 the
    // pieces are "-", 12 and 5 padded to "05", which gives "-12.05".
    return QStringLiteral("%1%2.%3 %4")
        .arg(sign)
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'))
        .arg(currency.toUpper());
}

PaymentListModel::StatusKind PaymentListModel::kindOf(const QString &status)
{
    // The comparison is case-sensitive, unlike the upper-cased status text: "Refunded" would show
    // as REFUNDED but count as Other.
    if (status == QLatin1String("succeeded"))
        return Succeeded;
    if (status == QLatin1String("refunded"))
        return Refunded;
    if (status == QLatin1String("failed"))
        return Failed;
    return Other;
}
