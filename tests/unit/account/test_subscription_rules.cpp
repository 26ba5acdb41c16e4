/*
 * Compares the subscription screen's rules with fixed tables of inputs and expected results. Each
 * _data() function fills the rows, and the function it is named after runs once per row and makes
 * the comparison. Status rows are measured from a constant moment instead of the clock, so day
 * counts come out the same on any date. The payment list is tested differently: a model is filled
 * once and read back through its roles.
 */
#include "account/payment_list_model.h"
#include "account/promo_outcome.h"
#include "account/subscription_status.h"
#include "english_catalog.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <optional>

// Needed for SubscriptionInfo to serve as a data column in status_data().
Q_DECLARE_METATYPE(SubscriptionInfo)

// What the subscription screen shows: the status colour, word and warning
// of a subscription, the promo card's outcome texts, and the payment rows.
class SubscriptionRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, because the expected labels and messages are this catalogue's
    // texts; cleanupTestCase() takes it out again at the end.
    void initTestCase() { QVERIFY(_english.install()); }
    void cleanupTestCase() { _english.remove(); }

    void status_data();
    void status();
    void promoErrors_data();
    void promoErrors();
    void promoSuccess_data();
    void promoSuccess();
    void amounts_data();
    void amounts();
    void paymentRows();

private:
    EnglishCatalog _english;
};

namespace {

// Passed to SubscriptionStatus::of() as the present time. Being in UTC, it also keeps daylight
// saving changes out of the day arithmetic.
const QDateTime now(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

// The end is given in seconds from now, negative for one already past. The cancellation time is
// separate from the status word, so a row can be "active" and cancelled at once.
SubscriptionInfo subscription(const QString &status, qint64 secondsLeft, bool cancelled = false)
{
    SubscriptionInfo info;
    info.planCode = QStringLiteral("pro");
    info.status = status;
    info.startAt = now.addDays(-30);
    info.endAt = now.addSecs(secondsLeft);
    if (cancelled)
        info.cancelledAt = now.addDays(-1);
    return info;
}

// In seconds, to match secondsLeft: 7 * day + 3600 is seven days and one hour.
constexpr qint64 day = 24 * 3600;

} // namespace

void SubscriptionRulesTest::status_data()
{
    QTest::addColumn<SubscriptionInfo>("info");
    // The tone travels as an int, with a cast on both sides, so the enum needs no metatype of its
    // own.
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("endingSoon");
    QTest::addColumn<qint64>("warnedDays");

    using S = SubscriptionStatus;
    QTest::newRow("active, 5 days") << subscription("active", 5 * day) << int(S::Warning) << "ACTIVE" << true << qint64(5);
    // Seven days and a few hours still count as seven whole days.
    QTest::newRow("active, 7 days and a bit") << subscription("active", 7 * day + 3600) << int(S::Warning) << "ACTIVE" << true << qint64(7);
    // Together with the row above this fixes the limit: seven whole days still warn, eight do not.
    QTest::newRow("active, 8 days") << subscription("active", 8 * day) << int(S::Primary) << "ACTIVE" << false << qint64(8);
    // Time past the end counts as 0 days, not -2, and a past due subscription still warns. The
    // expired row also has 0 days but no warning, so the status decides and not the figure alone.
    QTest::newRow("past due, two days past") << subscription("past_due", -2 * day) << int(S::Warning) << "PAST DUE" << true << qint64(0);
    // A cancellation time outweighs the "active" status: the word becomes CANCELLED and the tone
    // Error, and three days left bring no warning.
    QTest::newRow("cancelled time on an active one") << subscription("active", 3 * day, true) << int(S::Error) << "CANCELLED" << false << qint64(3);
    // The cancelled status without a cancellation time shows the same word, but keeps the Primary
    // tone.
    QTest::newRow("cancelled status, ending") << subscription("cancelled", 3 * day) << int(S::Primary) << "CANCELLED" << false << qint64(3);
    QTest::newRow("expired") << subscription("expired", -40 * day) << int(S::Primary) << "EXPIRED" << false << qint64(0);
    QTest::newRow("trialing far off") << subscription("trialing", 20 * day) << int(S::Primary) << "TRIAL" << false << qint64(20);
    // A status without a label of its own is shown as the server wrote it, not put into capitals.
    QTest::newRow("paused keeps its word") << subscription("paused", 30 * day) << int(S::Primary) << "paused" << false << qint64(30);
    // 5000 days are cut to 999, the highest figure warnedDays takes here.
    QTest::newRow("warning figure capped") << subscription("active", 5000 * day) << int(S::Primary) << "ACTIVE" << false << qint64(999);
}

void SubscriptionRulesTest::status()
{
    QFETCH(SubscriptionInfo, info);
    QFETCH(int, tone);
    QFETCH(QString, label);
    QFETCH(bool, endingSoon);
    QFETCH(qint64, warnedDays);
    const SubscriptionStatus status = SubscriptionStatus::of(info, now);
    QCOMPARE(int(status.tone), tone);
    QCOMPARE(status.label, label);
    QCOMPARE(status.endingSoon, endingSoon);
    QCOMPARE(status.warnedDays, warnedDays);
}

void SubscriptionRulesTest::promoErrors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("not found") << "promo_not_found" << "Code not found.";
    QTest::newRow("unavailable") << "promo_unavailable" << "This code is no longer available.";
    QTest::newRow("already used") << "promo_already_used" << "You've already redeemed this code.";
    QTest::newRow("invalid") << "promo_invalid" << "This code can't be applied directly — use it at checkout.";
    // An unknown code and an empty one share the general text, so the raw "HTTP 422" string does
    // not reach the user.
    QTest::newRow("another code") << "HTTP 422: {}" << "Couldn't apply code, try again.";
    QTest::newRow("no code at all") << "" << "Couldn't apply code, try again.";
}

void SubscriptionRulesTest::promoErrors()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QCOMPARE(PromoOutcome::errorText(code), message);
}

void SubscriptionRulesTest::promoSuccess_data()
{
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("message");
    // Zero days has its own sentence, without a count.
    QTest::newRow("no days") << qint64(0) << "Promo applied.";
    QTest::newRow("one day") << qint64(1) << "Promo applied — 1 day(s) added.";
    QTest::newRow("thirty days") << qint64(30) << "Promo applied — 30 day(s) added.";
}

void SubscriptionRulesTest::promoSuccess()
{
    QFETCH(qint64, days);
    QFETCH(QString, message);
    QCOMPARE(PromoOutcome::successText(days), message);
}

void SubscriptionRulesTest::amounts_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    // The text has two decimals and the currency code in capitals: 499 and "usd" give "4.99 USD".
    QTest::newRow("499 cents in usd") << qint64(499) << "usd" << "4.99 USD";
    QTest::newRow("1000 cents in eur") << qint64(1000) << "eur" << "10.00 EUR";
    // The cents are padded to two digits: without the zero, 1 would read as 0.1.
    QTest::newRow("a single cent") << qint64(1) << "USD" << "0.01 USD";
    QTest::newRow("zero") << qint64(0) << "rub" << "0.00 RUB";
    // The minus sign stands once, before the whole amount, and not in front of the cents as well.
    QTest::newRow("a refund written negative") << qint64(-250) << "usd" << "-2.50 USD";
    // Beyond what a double holds to the cent.
    QTest::newRow("huge") << qint64(900719925474099399) << "usd" << "9007199254740993.99 USD";
}

void SubscriptionRulesTest::amounts()
{
    QFETCH(qint64, cents);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    // In the huge row the whole part is 9007199254740993, which is 2^53 + 1, the first whole
    // number a double cannot represent. Arithmetic in double would print a different amount.
    QCOMPARE(PaymentListModel::formatAmount(cents, currency), text);
}

void SubscriptionRulesTest::paymentRows()
{
    PaymentListModel model;
    // Attached before the model is filled, so the signals sent by setPayments() are checked too; a
    // breach of the model contract counts as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<PaymentRecord> payments;
    const QStringList statuses{"succeeded", "refunded", "failed", "pending"};
    // Twelve payments are two more than the list shows. Amounts run from 1.00 to 12.00, the
    // statuses repeat every four rows, and only the second payment lacks a provider.
    for (int i = 0; i < 12; ++i) {
        PaymentRecord payment;
        payment.provider = i == 1 ? QString() : QStringLiteral("card");
        payment.amountCents = 100 * (i + 1);
        payment.currency = QStringLiteral("usd");
        payment.status = statuses.at(i % statuses.size());
        payment.createdAt = QDateTime(QDate(2026, 1, i + 1), QTime(12, 0));
        payments.append(payment);
    }
    model.setPayments(payments);

    // The first ten are kept in the order given: row 9 holds 10.00 USD, so the payments of 11.00
    // and 12.00 are the ones dropped.
    QCOMPARE(model.rowCount(), 10);
    const auto cell = [&model](int row, int role) { return model.data(model.index(row), role); };
    QCOMPARE(cell(0, PaymentListModel::AmountRole).toString(), "1.00 USD");
    QCOMPARE(cell(9, PaymentListModel::AmountRole).toString(), "10.00 USD");
    QCOMPARE(cell(0, PaymentListModel::DetailRole).toString(), "card · 2026-01-01");
    // Without a provider the separator goes as well, leaving the bare date.
    QCOMPARE(cell(1, PaymentListModel::DetailRole).toString(), "2026-01-02");
    QCOMPARE(cell(0, PaymentListModel::StatusTextRole).toString(), "SUCCEEDED");
    // Listed in the order of the statuses above, so row n matches entry n; "pending" has no kind
    // of its own and falls under Other.
    const QList<int> kinds{PaymentListModel::Succeeded, PaymentListModel::Refunded, PaymentListModel::Failed,
                           PaymentListModel::Other};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(cell(row, PaymentListModel::StatusKindRole).toInt(), kinds.at(row));
}

KORVEX_TEST_GUILESS_MAIN(SubscriptionRulesTest)

#include "test_subscription_rules.moc"
