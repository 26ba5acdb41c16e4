#pragma once

#include "account/payment_record.h"

#include <QAbstractListModel>
#include <QList>

// The payment history card's rows: the first ten payments in the server's
// order, each with its amount, provider and date, and its status.
class PaymentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int shownPayments = 10;

    enum Role {
        AmountRole = Qt::UserRole + 1,
        // The provider and the date, " · " between them.
        DetailRole,
        StatusTextRole,
        StatusKindRole,
    };
    Q_ENUM(Role)

    enum StatusKind { Succeeded, Refunded, Failed, Other };
    Q_ENUM(StatusKind)

    explicit PaymentListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setPayments(QList<PaymentRecord> payments);

    // Minor units over 100 with two decimals and the currency in capitals:
    // 499 and "usd" give "4.99 USD".
    static QString formatAmount(qint64 cents, const QString &currency);
    static StatusKind kindOf(const QString &status);

private:
    QList<PaymentRecord> _payments;
};
