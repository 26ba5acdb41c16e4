/*
 * Checks the helpers and the list model of the account area against tables of inputs and expected
 * results. Most tests come in pairs: the _data slot fills the rows and QtTest runs the slot of the
 * same name once for each row. invitedFriends instead builds a model by hand and reads it by role,
 * as a view would. The English catalog is installed before the first test and removed after the
 * last, because some expected texts are the translated ones.
 */
#include "account/cabinet_link.h"
#include "account/referrals_model.h"
#include "account/referred_user_list_model.h"
#include "account/session_platform.h"
#include "english_catalog.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// The rows and links of the account area: a session's platform, the
// referral share link and invited friends, and the way to the billing
// pages when no browser takes it.
class AccountAreaListsTest : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes QtTest skip the tests of the class, so a missing catalog shows up once
    // and not as many wrong texts.
    void initTestCase() { QVERIFY(_english.install()); }
    void cleanupTestCase() { _english.remove(); }

    void platformIcon_data();
    void platformIcon();
    void shareLink_data();
    void shareLink();
    void invitedFriends();
    void shortDates_data();
    void shortDates();
    void cabinetFallback_data();
    void cabinetFallback();
    void cabinetOpensOrCopies_data();
    void cabinetOpensOrCopies();

private:
    EnglishCatalog _english;
};

// Several agents contain words of two platforms, so these rows also pin down which word wins.
void AccountAreaListsTest::platformIcon_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("icon");
    QTest::newRow("Windows NT") << "korvex-windows/1.2 (Windows NT 10.0; Win64; x64)" << "laptop-windows";
    QTest::newRow("Macintosh") << "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_2)" << "laptop-mac";
    QTest::newRow("iPad") << "Mozilla/5.0 (iPad; CPU OS 17_0)" << "tablet";
    // "iPad ... like Mac OS X" on a newer tablet still says "ipad" first in the rule.
    QTest::newRow("iPad that also says Mac") << "(iPad; like Mac OS X)" << "tablet";
    QTest::newRow("iPhone") << "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)" << "phone-iphone";
    QTest::newRow("ios client") << "korvex-ios/2.0" << "phone-iphone";
    // Names Linux as well; Android has to win, or phones would show as Linux laptops.
    QTest::newRow("Android on Linux") << "Mozilla/5.0 (Linux; Android 14)" << "phone-android";
    QTest::newRow("Linux desktop") << "korvex-linux/0.9" << "laptop-linux";
    // An agent without a known platform word gets the general icon, as does the empty one below.
    QTest::newRow("unknown") << "curl/8.0" << "devices";
    QTest::newRow("empty") << "" << "devices";
}

void AccountAreaListsTest::platformIcon()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, icon);
    QCOMPARE(SessionPlatform::iconFor(userAgent), icon);
}

// The language becomes a path segment and the code the value of ref, which must be
// percent-encoded: "A&next=x" turns into "A%26next%3Dx".
void AccountAreaListsTest::shareLink_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("link");
    QTest::newRow("Russian") << "ru" << "ABC123" << "https://korvex.example/app/ru/sign-up?ref=ABC123";
    QTest::newRow("Chinese") << "zh" << "ABC123" << "https://korvex.example/app/zh/sign-up?ref=ABC123";
    // A code is a query value: it cannot add a parameter of its own.
    QTest::newRow("code with an ampersand") << "en" << "A&next=x" << "https://korvex.example/app/en/sign-up?ref=A%26next%3Dx";
}

void AccountAreaListsTest::shareLink()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, link);
    QCOMPARE(ReferralsModel::shareLinkFor(QStringLiteral("https://korvex.example"), language, code), link);
}

void AccountAreaListsTest::invitedFriends()
{
    ReferredUserListModel model;
    // Checks the model's consistency whenever it changes and reports trouble as a test failure, so
    // it is attached before the users are set.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLanguage(QStringLiteral("en"));
    ReferredUser granted;
    granted.email = QStringLiteral("ann@example.org");
    granted.createdAt = QDateTime(QDate(2024, 3, 7), QTime(12, 0));
    granted.rewardStatus = QStringLiteral("granted");
    granted.rewardAmount = 7;
    // Has neither an email nor a date, which covers the "Anonymous user" text and the empty date
    // cell.
    ReferredUser pending;
    pending.rewardStatus = QStringLiteral("pending");
    ReferredUser other;
    other.email = QStringLiteral("bob@example.org");
    // Neither granted nor pending: such a status must give NoReward and an empty text.
    other.rewardStatus = QStringLiteral("revoked");
    model.setUsers({granted, pending, other});

    const auto cell = [&model](int row, int role) { return model.data(model.index(row), role); };
    QCOMPARE(cell(0, ReferredUserListModel::EmailRole).toString(), "ann@example.org");
    QCOMPARE(cell(0, ReferredUserListModel::DateRole).toString(), "Mar 7, 2024");
    QCOMPARE(cell(0, ReferredUserListModel::RewardKindRole).toInt(), int(ReferredUserListModel::Granted));
    // The text is built from rewardAmount, 7 in this row, and the catalog's wording.
    QCOMPARE(cell(0, ReferredUserListModel::RewardTextRole).toString(), "+7 days");
    QCOMPARE(cell(1, ReferredUserListModel::EmailRole).toString(), "Anonymous user");
    QCOMPARE(cell(1, ReferredUserListModel::DateRole).toString(), QString());
    QCOMPARE(cell(1, ReferredUserListModel::RewardTextRole).toString(), "Pending");
    QCOMPARE(cell(2, ReferredUserListModel::RewardKindRole).toInt(), int(ReferredUserListModel::NoReward));
    QCOMPARE(cell(2, ReferredUserListModel::RewardTextRole).toString(), QString());

    // Created after setUsers, so it sees only what the language change emits.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setLanguage(QStringLiteral("ru"));
    // One signal is expected for the whole change, not one for each of the three rows.
    QCOMPARE(changed.size(), 1);
}

// The same day in each row, so only the language can change the text.
void AccountAreaListsTest::shortDates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "en" << "Mar 7, 2024";
    QTest::newRow("Chinese") << "zh" << "2024年3月7日";
    // Before a language is set, dates take the English form.
    QTest::newRow("no language yet") << "" << "Mar 7, 2024";
}

void AccountAreaListsTest::shortDates()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(ReferredUserListModel::shortDate(QDate(2024, 3, 7), language), text);
}

// The expected origin loses the /api path but keeps scheme, host and port.
void AccountAreaListsTest::cabinetFallback_data()
{
    QTest::addColumn<QString>("serverUrl");
    QTest::addColumn<QString>("origin");
    QTest::newRow("with /api") << "https://korvex.example/api" << "https://korvex.example";
    QTest::newRow("without") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
}

void AccountAreaListsTest::cabinetFallback()
{
    QFETCH(QString, serverUrl);
    QFETCH(QString, origin);
    QCOMPARE(CabinetLink::fallbackOf(serverUrl), origin);
}

// "opened" lists the addresses the browser callback was given; "copied" is expected both on the
// clipboard and as the returned text, and is empty when nothing was copied.
void AccountAreaListsTest::cabinetOpensOrCopies_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("browserTakesIt");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("copied");
    const QString handoff = QStringLiteral("https://korvex.example/app/handoff?t=one-time");
    QTest::newRow("opened") << handoff << true << QStringList{handoff} << QString();
    // The hand-off signs in whoever holds it: only the start page is copied.
    QTest::newRow("no browser") << handoff << false << QStringList{handoff} << "https://korvex.example";
    // The browser would accept here, yet "opened" is empty: an unusable address must not be
    // offered to it at all.
    QTest::newRow("unusable address") << "not a link" << true << QStringList{} << "https://korvex.example";
    QTest::newRow("empty address") << "" << true << QStringList{} << "https://korvex.example";
}

void AccountAreaListsTest::cabinetOpensOrCopies()
{
    QFETCH(QString, address);
    QFETCH(bool, browserTakesIt);
    QFETCH(QStringList, opened);
    QFETCH(QString, copied);
    QStringList asked;
    QString clipboard;
    // The two callbacks stand in for the browser and the clipboard. They note what they are given,
    // and the first one's result decides whether the address counts as opened.
    const std::optional<QString> result = CabinetLink::openOrCopy(
        address, QStringLiteral("https://korvex.example"),
        [&](const QUrl &url) {
            asked << url.toString();
            return browserTakesIt;
        },
        [&](const QString &text) { clipboard = text; });
    QCOMPARE(asked, opened);
    QCOMPARE(clipboard, copied);
    // No result and an empty result compare alike here, so the "opened" row accepts either.
    QCOMPARE(result.value_or(QString()), copied);
}

// Registers the class under its own name, the first argument that selects it, and runs it with a
// QCoreApplication, which is enough as no window is needed.
KORVEX_TEST_GUILESS_MAIN(AccountAreaListsTest)

#include "test_account_area_lists.moc"
