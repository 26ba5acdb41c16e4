/*
 * Checks which JSON answers TunnelStats::fromJson() accepts and which it refuses. Each row is
 * parsed from text, so numbers arrive as the JSON parser stores them; accepted rows compare with
 * an expected value, rejected ones must raise TypeError.
 */
#include "engine/tunnel_stats.h"
#include "support/test_class.h"

#include <QTest>

using Json = nlohmann::ordered_json;

class TunnelStatsTest : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
};

void TunnelStatsTest::accepted_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<TunnelStats>("expected");

    QTest::newRow("empty object gives defaults") << "{}" << TunnelStats();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through floating point
    // would give 9007199254740992 and fail the row.
    QTest::newRow("full answer")
        << R"({"bytes_up":1024,"bytes_down":9007199254740993,"connected":true,
              "conn_state":"reconnecting","active_streams":3,"connection_count":1,
              "kill_switch":false,"uptime_seconds":60})"
        << TunnelStats{1024, 9007199254740993, true, QStringLiteral("reconnecting")};
    QTest::newRow("null extras and null fields are not given")
        << R"({"bytes_up":null,"connected":null,"active_streams":null,"connection_count":null,
              "kill_switch":null,"uptime_seconds":null})"
        << TunnelStats();
    QTest::newRow("unknown keys ignored")
        << R"({"bytes_up":5,"engine_build":"x","extra":[1.5]})"
        << TunnelStats{5, 0, false, QStringLiteral("disconnected")};
}

void TunnelStatsTest::accepted()
{
    QFETCH(QString, json);
    QFETCH(TunnelStats, expected);
    QVERIFY(TunnelStats::fromJson(Json::parse(json.toStdString())) == expected);
}

void TunnelStatsTest::rejected_data()
{
    QTest::addColumn<QString>("json");

    QTest::newRow("bytes_up as text") << R"({"bytes_up":"10"})";
    QTest::newRow("bytes_down as float") << R"({"bytes_down":10.0})";
    // The value 2^64 - 1 parses as unsigned but does not fit a signed 64-bit count.
    QTest::newRow("bytes beyond 64 bits") << R"({"bytes_down":18446744073709551615})";
    QTest::newRow("connected as number") << R"({"connected":1})";
    QTest::newRow("conn_state as number") << R"({"conn_state":2})";
    // bytes_up is valid here, so the text in active_streams alone must cause the refusal, although
    // the accepted rows expect nothing back from that key.
    QTest::newRow("active_streams as text") << R"({"bytes_up":1,"active_streams":"3"})";
    QTest::newRow("connection_count as float") << R"({"connection_count":1.5})";
    QTest::newRow("kill_switch as text") << R"({"kill_switch":"on"})";
    QTest::newRow("uptime_seconds as boolean") << R"({"uptime_seconds":true})";
    // Valid JSON, but the top level has to be an object.
    QTest::newRow("not an object") << R"([1,2])";
}

void TunnelStatsTest::rejected()
{
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(TunnelStats::TypeError,
                            TunnelStats::fromJson(Json::parse(json.toStdString())));
}

KORVEX_TEST_GUILESS_MAIN(TunnelStatsTest)
#include "tunnel_stats_test.moc"
