/*
 * Keeps the subscription screen's state and talks to the account through coroutines. reload(),
 * applyPromo() and openCabinet() each set a flag and start a static coroutine that holds the model
 * by QPointer, since the model may be destroyed while a call is awaited. The coroutine stores the
 * outcome, clears the flag and emits the signals that make bindings read again. A reload() during
 * a load supersedes it, whereas the other two ignore a second call until the first ends.
 */
#include "account/subscription_model.h"

#include "account/account_provider.h"
#include "account/api_exception.h"
#include "account/promo_outcome.h"
#include "platform/web_browser.h"
#include "util/clock.h"
#include "util/log.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

SubscriptionModel::SubscriptionModel(QObject *parent)
    : QObject(parent)
    , _clock(&Clock::system())
    , _opener(&WebBrowser::open)
    , _copier([](const QString &text) { QGuiApplication::clipboard()->setText(text); })
{
    // The status word and the warning are catalog texts.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void SubscriptionModel::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    _account = account;
    emit accountChanged();
}

void SubscriptionModel::setHost(CabinetLink::Opener open, CabinetLink::Copier copy)
{
    _opener = std::move(open);
    _copier = std::move(copy);
}

// Worked out anew for each getter, so the days left follow the clock. Without a subscription the
// defaults give an empty label, the Primary tone and no warning.
SubscriptionStatus SubscriptionModel::_status() const
{
    return _subscription ? SubscriptionStatus::of(*_subscription, _clock->now()) : SubscriptionStatus();
}

QString SubscriptionModel::planCode() const
{
    return _subscription ? _subscription->planCode.toUpper() : QString();
}

QString SubscriptionModel::statusLabel() const
{
    return _status().label;
}

int SubscriptionModel::statusTone() const
{
    return int(_status().tone);
}

bool SubscriptionModel::endingSoon() const
{
    return _status().endingSoon;
}

QString SubscriptionModel::endDate() const
{
    if (!_subscription)
        return QString();
    // The local day can differ from the UTC one: an end at 23:30 UTC reads as the next day at
    // UTC+2.
    return _subscription->endAt.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString SubscriptionModel::warningText() const
{
    // warnedDays is clamped to 0..999, so the cast cannot overflow; the number also picks the
    // plural form.
    const SubscriptionStatus status = _status();
    return status.endingSoon ? qtTrId("subscriptionExpiringWarning", int(status.warnedDays)) : QString();
}

int SubscriptionModel::cycleMonths() const
{
    return _subscription ? int(_subscription->cycleMonths) : 1;
}

void SubscriptionModel::reload()
{
    // The new number makes loads still under way stale. loadingChanged() is skipped when one is
    // running, because loading stays true across both.
    const quint64 generation = ++_generation;
    if (!_loading) {
        _loading = true;
        emit loadingChanged();
    }
    _load(QPointer(this), generation);
}

QCoro::Task<> SubscriptionModel::_load(QPointer<SubscriptionModel> self, quint64 generation)
{
    QPointer<AccountProvider> account = self->_account;
    std::optional<SubscriptionInfo> subscription;
    QList<PaymentRecord> payments;
    if (account) {
        QCoro::Task<std::optional<SubscriptionInfo>> getting = account->getSubscription();
        subscription = co_await std::move(getting);
        if (!self || self->_generation != generation || !account)
            co_return;
        QCoro::Task<QList<PaymentRecord>> listing = account->listPayments();
        payments = co_await std::move(listing);
    }
    // A stale load leaves _loading alone, as the newer one clears it. With loads 1 and 2
    // overlapping, load 1 finds 2 here and returns, whichever answer comes first.
    if (!self || self->_generation != generation)
        co_return;
    self->_subscription = std::move(subscription);
    self->_payments.setPayments(std::move(payments));
    self->_loading = false;
    emit self->subscriptionChanged();
    emit self->loadingChanged();
}

void SubscriptionModel::applyPromo(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || _applying)
        return;
    _applying = true;
    _promoSuccess.clear();
    _promoError.clear();
    emit promoChanged();
    _redeem(QPointer(this), trimmed);
}

QCoro::Task<> SubscriptionModel::_redeem(QPointer<SubscriptionModel> self, QString code)
{
    QPointer<AccountProvider> account = self->_account;
    if (!account) {
        self->_finishPromo(QString(), PromoOutcome::errorText(QString()));
        co_return;
    }
    QString success;
    QString error;
    try {
        QCoro::Task<PromoRedemption> redeeming = account->redeemPromo(code);
        const PromoRedemption redemption = co_await std::move(redeeming);
        success = PromoOutcome::successText(redemption.benefitDays);
    } catch (const ApiException &refusal) {
        // A refusal's message picks the error text; any other failure is logged and shows the text
        // for an empty message.
        error = PromoOutcome::errorText(refusal.message());
    } catch (const std::exception &failure) {
        Log::line(QStringLiteral("[account] promo code not applied: %1").arg(QString::fromUtf8(failure.what())));
        error = PromoOutcome::errorText(QString());
    }
    if (!self)
        co_return;
    self->_finishPromo(success, error);
    // A non-empty success text is the mark of a taken code; the reload fetches what it may have
    // changed.
    if (!success.isEmpty()) {
        emit self->promoApplied();
        self->reload();
    }
}

void SubscriptionModel::_finishPromo(QString success, QString error)
{
    _applying = false;
    _promoSuccess = std::move(success);
    _promoError = std::move(error);
    emit promoChanged();
}

void SubscriptionModel::openCabinet()
{
    if (_opening)
        return;
    _opening = true;
    emit openingChanged();
    _openCabinet(QPointer(this));
}

QCoro::Task<> SubscriptionModel::_openCabinet(QPointer<SubscriptionModel> self)
{
    QPointer<AccountProvider> account = self->_account;
    // Taken before the await, as the account may be gone afterwards.
    const QString fallback = account ? CabinetLink::fallbackOf(account->defaultServerUrl()) : QString();
    QCoro::Task<QString> asking = CabinetLink::address(account);
    const QString address = co_await std::move(asking);
    if (!self)
        co_return;
    const std::optional<QString> copied = CabinetLink::openOrCopy(address, fallback, self->_opener, self->_copier);
    self->_opening = false;
    emit self->openingChanged();
    if (copied)
        emit self->message(qtTrId("couldNotOpenBrowser").arg(*copied));
}

bool SubscriptionModel::eventFilter(QObject *watched, QEvent *event)
{
    // Label and warning are translated when read, so the signal alone makes bindings fetch them in
    // the new language. The event itself is passed on.
    if (event->type() == QEvent::LanguageChange && _subscription)
        emit subscriptionChanged();
    return QObject::eventFilter(watched, event);
}
