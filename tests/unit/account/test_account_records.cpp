// The account records under the reading rules: defaults, what is kept, what
// is only checked, the date rules and the subscription choice.
#include "account/device_session.h"
#include "account/location_country.h"
#include "account/me_response.h"
#include "account/promo_redemption.h"
#include "account/referrals_info.h"
#include "account/subscription_info.h"
#include "account/usage_by_node.h"
#include "account/usage_report.h"
#include "support/test_class.h"
#include "util/format_error.h"

#include <QtTest>

namespace {

using Json = JsonReader::Json;

// Throws a parse error on malformed text, so the samples must be valid JSON for a test to reach
// the reading rules.
Json parsed(const char *text)
{
    return Json::parse(text);
}

// Builds one subscription object as text. The first part leaves the brace open so that a status
// can follow, and an empty status leaves the key out altogether instead of writing an empty
// string. The end date is the same for every object, so a choice between them rests on status and
// start alone.
QString subscriptionJson(const QString &id, const QString &status, const QString &start)
{
    QString object = QStringLiteral(R"({"id":"%1","start_at":"%2","end_at":"2030-01-01T00:00:00Z")")
                         .arg(id, start);
    if (!status.isEmpty())
        object += QStringLiteral(R"(,"status":"%1")").arg(status);
    return object + QLatin1Char('}');
}

} // namespace

// Feeds JSON text to the fromJson readers and compares the fields, with no server involved. Qt
// Test runs a slot that has a _data partner once for each row of it. The tests tell two failures
// apart: TypeError for a value of the wrong kind or a required one that is missing, and
// FormatError for text that does not read as a date.
class TestAccountRecords : public QObject
{
    Q_OBJECT

private slots:
    void profileDefaults();
    void profileDeviceCount_data();
    void profileDeviceCount();
    void profileCacheForm();
    void locationCatalog();
    void locationCatalogShapes_data();
    void locationCatalogShapes();
    void usageDefaults();
    void usageByNodeLastSeen();
    void subscriptionChoice_data();
    void subscriptionChoice();
    void referralsAreLenient();
    void sessionDates();
    void promoRedemption();
};

void TestAccountRecords::profileDefaults()
{
    // A null email and the absent keys both fall back to defaults: an empty text, the plan "free",
    // a count of 0 and flags that are false.
    const MeResponse me = MeResponse::fromJson(parsed(R"({"account_id":"a1","email":null})"));
    QCOMPARE(me.accountId, QStringLiteral("a1"));
    QCOMPARE(me.plan, QStringLiteral("free"));
    QCOMPARE(me.deviceCount, qint64(0));
    QCOMPARE(me.email, QString());
    QVERIFY(!me.hasPassphrase && !me.hasPassword && !me.emailVerified);

    // Every value here differs from its default, so a key that is read under a wrong name shows up
    // as a failed comparison.
    const MeResponse full = MeResponse::fromJson(parsed(
        R"({"account_id":"a","account_number":"1234","has_passphrase":true,"has_password":true,
            "oauth_provider":"google","email":"x@y","plan":"pro","email_verified":true,"device_count":3})"));
    QCOMPARE(full.accountNumber, QStringLiteral("1234"));
    QVERIFY(full.hasPassphrase && full.hasPassword && full.emailVerified);
    QCOMPARE(full.oauthProvider, QStringLiteral("google"));
    QCOMPARE(full.plan, QStringLiteral("pro"));
    QCOMPARE(full.deviceCount, qint64(3));

    // A flag given as text is an error. It is not taken as true, nor does it fall back to false
    // the way a missing flag does.
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError,
                             MeResponse::fromJson(parsed(R"({"account_id":"a","has_password":"yes"})")));
}

void TestAccountRecords::profileDeviceCount_data()
{
    QTest::addColumn<QString>("count"); // the value of "device_count"
    QTest::addColumn<qint64>("read");

    // The sample -5 comes out as 0, the same as a profile without the key, so callers do not meet
    // a negative number of devices.
    QTest::newRow("negative reads as absent") << "-5" << qint64(0);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("one") << "1" << qint64(1);
}

void TestAccountRecords::profileDeviceCount()
{
    QFETCH(QString, count);
    QFETCH(qint64, read);
    // The column is spliced in as raw JSON, not as a string: "-5" gives
    // {"account_id":"a","device_count":-5}.
    const std::string body = R"({"account_id":"a","device_count":)" + count.toStdString() + "}";
    QCOMPARE(MeResponse::fromJson(Json::parse(body)).deviceCount, read);
}

void TestAccountRecords::profileCacheForm()
{
    MeResponse me;
    me.accountId = QStringLiteral("a");
    me.email = QStringLiteral("x@y");
    me.plan = QStringLiteral("pro");
    me.emailVerified = true;
    me.deviceCount = 2;
    // Set so that the comparison below fails if the account number ever finds its way into the
    // cached form.
    me.accountNumber = QStringLiteral("not cached");
    // Comparing the dumped text pins the key names, their order and the absence of further keys in
    // one step.
    QCOMPARE(me.toCacheJson().dump(),
             std::string(R"({"account_id":"a","email":"x@y","plan":"pro","email_verified":true,"device_count":2})"));
    // The cached form goes back in through the same reader as a server answer, so the keys it
    // leaves out have to be ones fromJson can do without.
    const MeResponse back = MeResponse::fromJson(me.toCacheJson());
    QCOMPARE(back.email, me.email);
    QCOMPARE(back.deviceCount, me.deviceCount);
}

void TestAccountRecords::locationCatalog()
{
    // The sample mixes full and bare entries. Germany has every key, its second server has only an
    // id and a host, and the Netherlands has only a code.
    const QList<LocationCountry> countries = LocationCountry::listFromJson(parsed(R"({"countries":[
        {"code":"DE","region":"eu","node_count":4.7,"best_score":91,"traffic_log_status":"none",
         "traffic_log_max_retention_days":0,
         "cities":[{"name":"Berlin","node_count":2,"best_score":9.5,"servers":[
             {"id":"de-2","host":"10.0.0.2:443","hostname":"b.example","score":70.9,"jurisdiction":"DE",
              "traffic_log_enabled":true,"traffic_log_retention_days":3},
             {"id":"de-1","host":"10.0.0.1:443"}]}]},
        {"code":"NL"}]})"));
    QCOMPARE(countries.size(), 2);
    const LocationCountry &de = countries[0];
    QCOMPARE(de.code, QStringLiteral("DE"));
    // Fractions are cut off, not rounded: 4.7 nodes read as 4, and the score of 70.9 further down
    // reads as 70, not 71.
    QCOMPARE(de.nodeCount, qint64(4));
    QCOMPARE(de.bestScore, qint64(91));
    QCOMPARE(de.cities.size(), 1);
    QCOMPARE(de.cities[0].name, QStringLiteral("Berlin"));
    QCOMPARE(de.cities[0].servers.size(), 2);
    const LocationServer &first = de.cities[0].servers[0];
    QCOMPARE(first.id, QStringLiteral("de-2")); // the server's order, not sorted
    QCOMPARE(first.host, QStringLiteral("10.0.0.2:443"));
    QCOMPARE(first.hostname, QStringLiteral("b.example"));
    QCOMPARE(first.score, qint64(70));
    QCOMPARE(first.jurisdiction, QStringLiteral("DE"));
    QVERIFY(first.trafficLogEnabled);
    // The second server has no score, which reads as 0 and does not fail the catalogue.
    QCOMPARE(de.cities[0].servers[1].score, qint64(0));
    QVERIFY(countries[1].cities.isEmpty());
    QCOMPARE(countries[1].nodeCount, qint64(0));
}

void TestAccountRecords::locationCatalogShapes_data()
{
    QTest::addColumn<QString>("body");
    // A number is the count of countries that were read, and "type" means the reader threw a
    // TypeError.
    QTest::addColumn<QString>("outcome"); // country count, or "type"

    // A missing list and a null one both count as an empty catalogue, while a list of another kind
    // is an error.
    QTest::newRow("countries missing") << "{}" << "0";
    QTest::newRow("countries null") << R"({"countries":null})" << "0";
    QTest::newRow("countries not a list") << R"({"countries":"DE"})" << "type";
    QTest::newRow("a country not an object") << R"({"countries":[1]})" << "type";
    // Keys whose values are not kept are still checked for their kind, here and in the rows below.
    // A null is let through, as the last row shows.
    QTest::newRow("not-kept region a number") << R"({"countries":[{"region":1}]})" << "type";
    QTest::newRow("not-kept city score text") << R"({"countries":[{"cities":[{"best_score":"9"}]}]})" << "type";
    QTest::newRow("not-kept retention text")
        << R"({"countries":[{"cities":[{"servers":[{"traffic_log_retention_days":"3"}]}]}]})" << "type";
    QTest::newRow("server score text") << R"({"countries":[{"cities":[{"servers":[{"score":"1"}]}]}]})" << "type";
    QTest::newRow("not-kept null is fine") << R"({"countries":[{"region":null,"traffic_log_status":null}]})" << "1";
}

void TestAccountRecords::locationCatalogShapes()
{
    QFETCH(QString, body);
    QFETCH(QString, outcome);
    QString got;
    try {
        // Only TypeError is turned into an outcome. Any other exception leaves the test and fails
        // the row, so a FormatError cannot pass for the expected result.
        got = QString::number(LocationCountry::listFromJson(Json::parse(body.toStdString())).size());
    } catch (const JsonReader::TypeError &) {
        got = QStringLiteral("type");
    }
    QCOMPARE(got, outcome);
}

void TestAccountRecords::usageDefaults()
{
    const UsageReport bare = UsageReport::fromJson(parsed("{}"));
    QCOMPARE(bare.period, QStringLiteral("7d"));
    // A missing quota reads as -1, which keeps it apart from a quota that is used up: the full
    // report below sends 0 and gets 0 back.
    QCOMPARE(bare.quotaRemaining, qint64(-1));
    QCOMPARE(bare.totalBytes, qint64(0));
    QVERIFY(bare.series.isEmpty());

    // The total comes as 1.5e9, a floating-point number in JSON, and must still read as the whole
    // number 1500000000. The series is deliberately not in date order, and the checks below expect
    // it as sent.
    const UsageReport report = UsageReport::fromJson(parsed(
        R"({"period":"30d","total_bytes":1.5e9,"quota_remaining":0,"plan":"pro",
            "series":[{"ts":"2026-01-02T00:00:00Z","bytes":5},{"ts":"2026-01-01T00:00:00Z"}]})"));
    QCOMPARE(report.totalBytes, qint64(1500000000));
    QCOMPARE(report.quotaRemaining, qint64(0));
    QCOMPARE(report.series.size(), 2);
    QCOMPARE(report.series[0].bytes, qint64(5));
    QCOMPARE(report.series[1].bytes, qint64(0));
    // A point needs its timestamp: text that is no date is a FormatError and a missing one a
    // TypeError. Missing bytes, as in the second point above, read as 0.
    QVERIFY_THROWS_EXCEPTION(FormatError, UsageReport::fromJson(parsed(R"({"series":[{"ts":"x"}]})")));
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError, UsageReport::fromJson(parsed(R"({"series":[{}]})")));
}

void TestAccountRecords::usageByNodeLastSeen()
{
    // An empty last_seen is accepted, while other text that is not a date, such as "never" below,
    // is a FormatError. The 2.9 bytes down are cut to 2.
    const UsageByNode row = UsageByNode::fromJson(parsed(
        R"({"node_id":"n","hostname":"h","region":"eu","bytes_up":1,"bytes_down":2.9,"connections":3,"last_seen":""})"));
    QCOMPARE(row.bytesDown, qint64(2));
    QCOMPARE(row.region, QStringLiteral("eu"));
    QVERIFY_THROWS_EXCEPTION(FormatError, UsageByNode::fromJson(parsed(R"({"last_seen":"never"})")));
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError, UsageByNode::fromJson(parsed(R"({"connections":"3"})")));
}

void TestAccountRecords::subscriptionChoice_data()
{
    QTest::addColumn<QString>("subscriptions"); // the value of "subscriptions"
    QTest::addColumn<QString>("chosen"); // id, or "none"

    // Status decides first, and the start date settles a tie between equal statuses. The rows give
    // the losing subscription the later start wherever status is meant to win.
    const auto sub = subscriptionJson;
    QTest::newRow("active beats a later expired")
        << "[" + sub("exp", "expired", "2026-05-01T00:00:00Z") + "," + sub("act", "active", "2025-01-01T00:00:00Z") + "]"
        << "act";
    QTest::newRow("two active: the later start")
        << "[" + sub("a1", "active", "2025-01-01T00:00:00Z") + "," + sub("a2", "active", "2025-06-01T00:00:00Z") + "]"
        << "a2";
    // The trial started in 2019, before both others, and still wins, so trialing ranks above
    // past_due and cancelled.
    QTest::newRow("rank order") << "[" + sub("c", "cancelled", "2026-01-01T00:00:00Z") + ","
                                       + sub("p", "past_due", "2020-01-01T00:00:00Z") + ","
                                       + sub("t", "trialing", "2019-01-01T00:00:00Z") + "]"
                                << "t";
    // The first entry has no status at all. It loses to an expired one although it starts six
    // years later.
    QTest::newRow("unknown status ranks last") << "[" + sub("u", "", "2026-01-01T00:00:00Z") + ","
                                                      + sub("e", "expired", "2020-01-01T00:00:00Z") + "]"
                                               << "e";
    // Entries that are not objects are passed over, and a value that is not a list counts as no
    // subscription. Neither raises an error.
    QTest::newRow("only a string") << R"(["active"])" << "none";
    QTest::newRow("non-objects skipped") << "[1," + sub("x", "active", "2026-01-01T00:00:00Z") + "]" << "x";
    QTest::newRow("empty list") << "[]" << "none";
    QTest::newRow("not a list") << R"({"id":"x"})" << "none";
}

void TestAccountRecords::subscriptionChoice()
{
    QFETCH(QString, subscriptions);
    QFETCH(QString, chosen);

    // The chosen id is not kept, so each row tells its subscriptions apart
    // by their plan codes, set here to the id.
    Json answer = Json::object();
    answer["subscriptions"] = Json::parse(subscriptions.toStdString());
    // Looping over an object would visit its values, so the "not a list" row has to skip this
    // step. Within a list, only objects can take the extra key; indexing a number or string by key
    // would throw.
    if (answer["subscriptions"].is_array()) {
        for (Json &element : answer["subscriptions"]) {
            if (element.is_object())
                element["plan_code"] = element["id"];
        }
    }
    const std::optional<SubscriptionInfo> current = SubscriptionInfo::chooseCurrent(answer);
    QCOMPARE(current ? current->planCode : QStringLiteral("none"), chosen);
    // An answer without the "subscriptions" key also means no current subscription, not a failure.
    QVERIFY(!SubscriptionInfo::chooseCurrent(parsed("{}")));
}

void TestAccountRecords::referralsAreLenient()
{
    const ReferralsInfo info = ReferralsInfo::fromJson(parsed(R"({"referral_code":"FRIEND","invited":[
        {"email":"a@b","created_at":"not a date","reward_status":"pending","reward_amount":30.5},
        "skipped", 7,
        {"email":"c@d","created_at":"2026-01-01T00:00:00Z","email_verified":true}],
        "invited_count":2,"pending_rewards":1,"granted_rewards":0})"));
    QCOMPARE(info.referralCode, QStringLiteral("FRIEND"));
    // Four entries go in and two come out: the string and the number are dropped, and the order of
    // the rest is kept.
    QCOMPARE(info.invited.size(), 2);
    QCOMPARE(info.invited[0].email, QStringLiteral("a@b"));
    // An unreadable date leaves createdAt empty and keeps the entry, unlike the usage and node
    // readers, which throw on one.
    QVERIFY(!info.invited[0].createdAt);
    QCOMPARE(info.invited[0].rewardAmount, qint64(30));
    QCOMPARE(info.invited[0].rewardStatus, QStringLiteral("pending"));
    QVERIFY(info.invited[1].createdAt);
    QCOMPARE(info.invitedCount, qint64(2));
    QCOMPARE(info.pendingRewards, qint64(1));
    // The leniency ends at fields of the wrong kind: a flag given as text inside an invited entry
    // still fails the whole answer.
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError,
                             ReferralsInfo::fromJson(parsed(R"({"invited":[{"email_verified":"yes"}]})")));
}

void TestAccountRecords::sessionDates()
{
    const DeviceSession session = DeviceSession::fromJson(parsed(
        R"({"id":"s","device_label":"Windows","ip_address":"1.2.3.4","user_agent":"korvex-linux/1",
            "created_at":"2026-01-01T00:00:00Z","expires_at":"2026-02-01T00:00:00Z"})"));
    // A session that was not used since it was created has no last_used_at, so its absence is
    // allowed. The expiry is required, and the last check shows a TypeError without it.
    QVERIFY(!session.lastUsedAt);
    QCOMPARE(session.createdAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError, DeviceSession::fromJson(parsed(
        R"({"id":"s","created_at":"2026-01-01T00:00:00Z"})")));
}

void TestAccountRecords::promoRedemption()
{
    // Days are cut to a whole number, 30.9 to 30, and an empty answer is a valid redemption with 0
    // days.
    QCOMPARE(PromoRedemption::fromJson(parsed(R"({"plan":"pro","benefit_days":30.9})")).benefitDays, qint64(30));
    QCOMPARE(PromoRedemption::fromJson(parsed("{}")).benefitDays, qint64(0));
    QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError, PromoRedemption::fromJson(parsed(R"({"plan":1})")));
}

KORVEX_TEST_GUILESS_MAIN(TestAccountRecords)
#include "test_account_records.moc"
