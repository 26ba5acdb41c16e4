#pragma once

#include "account/account_provider.h"
#include "account/cabinet_link.h"
#include "account/payment_list_model.h"
#include "account/subscription_info.h"
#include "account/subscription_status.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

class Clock;

// The subscription screen's page state: the subscription and the last
// payments, loaded together; the promo code being applied with its outcome;
// and the way to the billing pages. A failed load reads as no subscription
// and no payments, as the account model gives them.
class SubscriptionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasSubscription READ hasSubscription NOTIFY subscriptionChanged)
    Q_PROPERTY(QString planCode READ planCode NOTIFY subscriptionChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY subscriptionChanged)
    Q_PROPERTY(int statusTone READ statusTone NOTIFY subscriptionChanged)
    Q_PROPERTY(bool endingSoon READ endingSoon NOTIFY subscriptionChanged)
    // The end as a local year-month-day.
    Q_PROPERTY(QString endDate READ endDate NOTIFY subscriptionChanged)
    // Empty unless ending soon.
    Q_PROPERTY(QString warningText READ warningText NOTIFY subscriptionChanged)
    Q_PROPERTY(bool autoRenew READ autoRenew NOTIFY subscriptionChanged)
    Q_PROPERTY(int cycleMonths READ cycleMonths NOTIFY subscriptionChanged)
    Q_PROPERTY(PaymentListModel *payments READ payments CONSTANT)
    Q_PROPERTY(bool applying READ applying NOTIFY promoChanged)
    Q_PROPERTY(QString promoSuccess READ promoSuccess NOTIFY promoChanged)
    Q_PROPERTY(QString promoError READ promoError NOTIFY promoChanged)
    // Opening the billing pages is under way.
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged)

public:
    explicit SubscriptionModel(QObject *parent = nullptr);

    AccountProvider *account() const { return _account; }
    void setAccount(AccountProvider *account);
    // Tests move the time the days left are counted from.
    void setClock(const Clock &clock) { _clock = &clock; }
    // Tests stand in for the host's browser and clipboard.
    void setHost(CabinetLink::Opener open, CabinetLink::Copier copy);

    bool loading() const { return _loading; }
    bool hasSubscription() const { return _subscription.has_value(); }
    QString planCode() const;
    QString statusLabel() const;
    int statusTone() const;
    bool endingSoon() const;
    QString endDate() const;
    QString warningText() const;
    bool autoRenew() const { return _subscription && _subscription->autoRenew; }
    int cycleMonths() const;
    PaymentListModel *payments() { return &_payments; }
    bool applying() const { return _applying; }
    QString promoSuccess() const { return _promoSuccess; }
    QString promoError() const { return _promoError; }
    bool opening() const { return _opening; }

    Q_INVOKABLE void reload();
    // Trims the code; an empty one does nothing, nor does one while
    // another is being applied.
    Q_INVOKABLE void applyPromo(const QString &code);
    Q_INVOKABLE void openCabinet();

signals:
    void accountChanged();
    void loadingChanged();
    void subscriptionChanged();
    void promoChanged();
    void openingChanged();
    // A code was taken: the field empties.
    void promoApplied();
    // A transient message for the screen.
    void message(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QCoro::Task<> _load(QPointer<SubscriptionModel> self, quint64 generation);
    static QCoro::Task<> _redeem(QPointer<SubscriptionModel> self, QString code);
    static QCoro::Task<> _openCabinet(QPointer<SubscriptionModel> self);
    SubscriptionStatus _status() const;
    void _finishPromo(QString success, QString error);

    QPointer<AccountProvider> _account;
    const Clock *_clock;
    CabinetLink::Opener _opener;
    CabinetLink::Copier _copier;
    std::optional<SubscriptionInfo> _subscription;
    PaymentListModel _payments;
    bool _loading = false;
    quint64 _generation = 0;
    bool _applying = false;
    QString _promoSuccess;
    QString _promoError;
    bool _opening = false;
};
