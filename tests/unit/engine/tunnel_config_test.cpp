/*
 * Checks how a TunnelConfig is written to its ordered map and JSON text, how it is read back, and
 * how copyWith() applies overrides to it. The tests work from a default config or from
 * unusualConfig(), and push it through toMap(), toJson() and fromMap() to compare the outcome with
 * literal values or with the config they began with. Table-driven tests take their rows from the
 * matching _data() slot. The rules on which override fields may be left out are checked while
 * compiling, by static_assert, and need no test run.
 */
#include "build_config.h"
#include "engine/tunnel_config.h"
#include "support/test_class.h"

#include <QTest>

#include <type_traits>

using Json = nlohmann::ordered_json;

// Makes Json known to Qt's meta-type system, through which QTest carries the "value" column of
// wrongTypesRaise_data() to QFETCH.
Q_DECLARE_METATYPE(Json)

namespace {

// An ordered_json iterates in insertion order and not alphabetically, so the list shows the order
// in which toMap() wrote its keys.
QStringList keysOf(const Json &map)
{
    QStringList keys;
    for (const auto &item : map.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// Every field away from its default, so that a field dropped or swapped on the
// way through the map form shows.
TunnelConfig unusualConfig()
{
    TunnelConfig c;
    c.server = QStringLiteral("edge.example.net:8443");
    c.transport = QStringLiteral("obfs");
    c.sni = QStringLiteral("cdn.example.org");
    c.fingerprint = QStringLiteral("firefox");
    c.userId = QStringLiteral("u-42");
    c.psk = QStringLiteral("s3cr3t/+=");
    c.listen = QStringLiteral("127.0.0.1:1081");
    // Above the 32-bit limit of 2,147,483,647, so a conversion that narrows the value to int
    // changes it and fails the comparison.
    c.rotationThresholdKb = 5'000'000'000;
    c.trafficProfile = QStringLiteral("streaming");
    c.dnsUpstream = QStringLiteral("9.9.9.9:53");
    c.disableIpv6 = false;
    c.systemKillSwitch = true;
    c.dnsListen = QStringLiteral("127.0.0.1:5353");
    c.splitTunnelMode = QStringLiteral("include");
    c.splitTunnelCidrs = {QStringLiteral("10.0.0.0/8"), QStringLiteral("fd00::/8")};
    // The second domain is not ASCII, so a conversion through anything but UTF-8 shows in
    // mapValueKinds() and in the round trips.
    c.splitTunnelDomains = {QStringLiteral("bank.example"), QStringLiteral("пример.рф")};
    c.killSwitch = true;
    c.tlsFingerprintOverride = QStringLiteral("chrome_120");
    return c;
}

} // namespace

class TunnelConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void mapKeysInOrder_data();
    void mapKeysInOrder();
    void mapValueKinds();
    void skewCheckUrlIsBuiltIn();
    void toJsonIsTheMapForm();
    void fromEmptyMapGivesDefaults();
    void nullKeysTakeDefaults();
    void unknownKeysIgnored();
    void roundTrip_data();
    void roundTrip();
    void wrongTypesRaise_data();
    void wrongTypesRaise();
    void listElementsTakenAsText();
    void copyWith_data();
    void copyWith();
};

void TunnelConfigTest::mapKeysInOrder_data()
{
    QTest::addColumn<QString>("override");
    // The keys expected after "kill_switch": an empty override adds no key at all, a set one goes
    // before the skew url.
    QTest::addColumn<QStringList>("tail");

    QTest::newRow("no override") << QString() << QStringList{QStringLiteral("skew_check_url")};
    QTest::newRow("override just before the skew url")
        << QStringLiteral("chrome_120")
        << QStringList{QStringLiteral("tls_fingerprint_override"), QStringLiteral("skew_check_url")};
}

void TunnelConfigTest::mapKeysInOrder()
{
    QFETCH(QString, override);
    QFETCH(QStringList, tail);

    TunnelConfig config;
    config.tlsFingerprintOverride = override;
    // Comparing the complete list catches a missing key, an extra key and a changed order alike.
    const QStringList expected = QStringList{
        "server", "transport", "sni", "fingerprint", "user_id", "psk", "listen",
        "rotation_threshold_kb", "traffic_profile", "dns_upstream", "disable_ipv6",
        "system_kill_switch", "dns_listen", "split_tunnel_mode", "split_tunnel_cidrs",
        "split_tunnel_domains", "kill_switch"} + tail;
    QCOMPARE(keysOf(config.toMap()), expected);
}

void TunnelConfigTest::mapValueKinds()
{
    const Json map = unusualConfig().toMap();
    QVERIFY(map["rotation_threshold_kb"].is_number_integer());
    QCOMPARE(map["rotation_threshold_kb"].get<qint64>(), qint64(5'000'000'000));
    // The key doubles as the failure message, since a failure inside the loop would not otherwise
    // tell which entry was wrong.
    for (const char *key : {"disable_ipv6", "system_kill_switch", "kill_switch"})
        QVERIFY2(map[key].is_boolean(), key);
    for (const char *key : {"split_tunnel_cidrs", "split_tunnel_domains"}) {
        QVERIFY2(map[key].is_array(), key);
        for (const Json &element : map[key])
            QVERIFY2(element.is_string(), key);
    }
    // Element 1 is the Cyrillic domain. fromStdString() decodes UTF-8, so equality means that
    // toMap() stored UTF-8 bytes.
    QCOMPARE(QString::fromStdString(map["split_tunnel_domains"][1].get<std::string>()),
             QStringLiteral("пример.рф"));
}

void TunnelConfigTest::skewCheckUrlIsBuiltIn()
{
    TunnelConfig config;
    // A server other than the default shows that the url is not derived from the configured
    // server.
    config.server = QStringLiteral("other.example:443");
    QCOMPARE(QString::fromStdString(config.toMap()["skew_check_url"].get<std::string>()),
             QString::fromUtf8(BuildConfig::defaultServerUrl));
}

void TunnelConfigTest::toJsonIsTheMapForm()
{
    const TunnelConfig config = unusualConfig();
    const Json decoded = Json::parse(config.toJson().toStdString());
    // Json keeps the key order of the parsed text, so equal dumps mean the same order as well as
    // the same values.
    QCOMPARE(decoded.dump(), config.toMap().dump());
    // Parsing hides whitespace, so the raw text is checked too: compact, with the server first.
    QVERIFY(config.toJson().startsWith(QStringLiteral("{\"server\":")));
}

void TunnelConfigTest::fromEmptyMapGivesDefaults()
{
    // The defaults are spelled out below so that changing one fails here. The closing comparison
    // alone would not notice, because fromMap() and the default constructor could change together.
    const TunnelConfig read = TunnelConfig::fromMap(Json::object());
    QCOMPARE(read.server, QString());
    QCOMPARE(read.transport, QStringLiteral("tls"));
    QCOMPARE(read.sni, QString::fromUtf8(BuildConfig::defaultSniHost));
    QCOMPARE(read.fingerprint, QStringLiteral("chrome"));
    QCOMPARE(read.userId, QString());
    QCOMPARE(read.psk, QString());
    QCOMPARE(read.listen, QStringLiteral("127.0.0.1:10800"));
    QCOMPARE(read.rotationThresholdKb, qint64(12));
    QCOMPARE(read.trafficProfile, QStringLiteral("browsing"));
    QCOMPARE(read.dnsUpstream, QStringLiteral("1.1.1.1:53"));
    QCOMPARE(read.disableIpv6, true);
    QCOMPARE(read.systemKillSwitch, false);
    QCOMPARE(read.dnsListen, QStringLiteral("127.0.0.1:53"));
    QCOMPARE(read.splitTunnelMode, QStringLiteral("exclude"));
    QCOMPARE(read.splitTunnelCidrs, QStringList());
    QCOMPARE(read.splitTunnelDomains, QStringList());
    QCOMPARE(read.killSwitch, false);
    QCOMPARE(read.tlsFingerprintOverride, QString());
    QVERIFY(read == TunnelConfig());
}

void TunnelConfigTest::nullKeysTakeDefaults()
{
    // Starting from unusualConfig() puts the override key into the map as well, which toMap()
    // leaves out for a default config.
    Json map = unusualConfig().toMap();
    // item.value() refers into the map, so the assignment replaces the stored entry itself.
    for (auto &item : map.items())
        item.value() = nullptr;
    QVERIFY(TunnelConfig::fromMap(map) == TunnelConfig());
}

void TunnelConfigTest::unknownKeysIgnored()
{
    Json map = unusualConfig().toMap();
    // toMap() writes text under this key. Were fromMap() to read it as a text field, the number
    // would raise a TypeError.
    map["skew_check_url"] = 17;
    map["future_option"] = Json::array({1, 2});
    QVERIFY(TunnelConfig::fromMap(map) == unusualConfig());
}

void TunnelConfigTest::roundTrip_data()
{
    QTest::addColumn<TunnelConfig>("config");

    QTest::newRow("defaults") << TunnelConfig();
    QTest::newRow("every field changed") << unusualConfig();
    // toMap() drops the key of an empty override, and fromMap() has to turn the missing key back
    // into an empty text.
    TunnelConfig noOverride = unusualConfig();
    noOverride.tlsFingerprintOverride.clear();
    QTest::newRow("no override") << noOverride;
    // transport defaults to "tls", so an emptied one must come back empty and not be taken for a
    // missing key.
    TunnelConfig emptyTexts;
    emptyTexts.sni.clear();
    emptyTexts.transport.clear();
    emptyTexts.rotationThresholdKb = -1;
    QTest::newRow("empty texts and negative threshold") << emptyTexts;
}

void TunnelConfigTest::roundTrip()
{
    QFETCH(TunnelConfig, config);
    // Once through the map itself and once through JSON text, which adds escaping and number
    // parsing to the way.
    QVERIFY(TunnelConfig::fromMap(config.toMap()) == config);
    QVERIFY(TunnelConfig::fromMap(Json::parse(config.toJson().toStdString())) == config);
}

void TunnelConfigTest::wrongTypesRaise_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Json>("value");

    QTest::newRow("server number") << "server" << Json(443);
    QTest::newRow("psk list") << "psk" << Json::array({"a"});
    QTest::newRow("sni boolean") << "sni" << Json(true);
    QTest::newRow("override number") << "tls_fingerprint_override" << Json(1);
    // Equal to the default 12 in value but stored as a float, so the check has to look at the kind
    // of number.
    QTest::newRow("threshold float") << "rotation_threshold_kb" << Json(12.0);
    QTest::newRow("threshold text") << "rotation_threshold_kb" << Json("12");
    // This is 2^64 - 1: it parses as an unsigned integer and passes a plain integer check, but
    // converted to a signed 64-bit value it would become -1.
    QTest::newRow("threshold beyond 64 bits")
        << "rotation_threshold_kb" << Json::parse("18446744073709551615");
    // Numbers are not read as truth values, so 1 does not count as true.
    QTest::newRow("ipv6 as number") << "disable_ipv6" << Json(1);
    QTest::newRow("kill switch as text") << "kill_switch" << Json("true");
    QTest::newRow("system kill switch object") << "system_kill_switch" << Json::object();
    QTest::newRow("cidrs as text") << "split_tunnel_cidrs" << Json("10.0.0.0/8");
    QTest::newRow("domains as object") << "split_tunnel_domains" << Json::object();
}

void TunnelConfigTest::wrongTypesRaise()
{
    QFETCH(QString, key);
    QFETCH(Json, value);

    // One key is replaced in an otherwise valid map, so that value alone can cause the error.
    Json map = TunnelConfig().toMap();
    map[key.toStdString()] = value;
    // Only TypeError is caught, so an exception of another type escapes and does not pass for the
    // expected one. The message has to contain the key, which tells a reader of the error which
    // setting is wrong.
    try {
        TunnelConfig::fromMap(map);
        QFAIL("accepted a value of the wrong kind");
    } catch (const TunnelConfig::TypeError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(key), error.what());
    }
}

void TunnelConfigTest::listElementsTakenAsText()
{
    Json map = Json::object();
    // Elements are treated more loosely than single fields: 7 becomes "7" and true becomes "true",
    // where a text field given a number raises.
    map["split_tunnel_domains"] = Json::array({"a.example", 7, true});
    QCOMPARE(TunnelConfig::fromMap(map).splitTunnelDomains,
             (QStringList{"a.example", "7", "true"}));
    // The top level must be an object. An empty array is refused and not read as an empty map.
    QVERIFY_THROWS_EXCEPTION(TunnelConfig::TypeError, TunnelConfig::fromMap(Json::array()));
}

// The settings are required and the split values optional: leaving a setting
// out must not compile, leaving the split out must.
template <typename Overrides>
constexpr bool settingsMayBeOmitted = requires { Overrides{.splitTunnelMode = QString()}; };
template <typename Overrides>
constexpr bool splitMayBeOmitted = requires {
    Overrides{.disableIpv6 = true, .dnsUpstream = QString(), .killSwitch = true,
              .systemKillSwitch = true, .tlsFingerprintOverride = QString()};
};
// The checks go through templates because an invalid initializer in a requires-expression yields
// false only when it depends on a template parameter. With the concrete type written there it
// would be a compile error.
static_assert(!settingsMayBeOmitted<TunnelConfigOverrides>);
static_assert(splitMayBeOmitted<TunnelConfigOverrides>);
// Without this, all five settings could be left out at once by default construction.
static_assert(!std::is_default_constructible_v<TunnelConfigOverrides>);

void TunnelConfigTest::copyWith_data()
{
    // The settings come from a config whose values all differ from the base.
    QTest::addColumn<TunnelConfig>("settings");
    // Decides whether the split values are passed on. The settings config holds them in both rows,
    // so the row without them shows that they are not picked up by accident.
    QTest::addColumn<bool>("splitGiven");
    QTest::addColumn<TunnelConfig>("expected");

    const TunnelConfig base = unusualConfig();
    TunnelConfig settings;
    settings.disableIpv6 = true;
    settings.dnsUpstream = QStringLiteral("8.8.8.8:53");
    settings.killSwitch = false;
    settings.systemKillSwitch = false;
    // An empty text is a given value here: it has to clear the base's "chrome_120", not keep it.
    settings.tlsFingerprintOverride = QString();
    settings.splitTunnelMode = QStringLiteral("exclude");
    // Has to replace the base's two networks. Reading an empty list as "not given" would keep
    // them.
    settings.splitTunnelCidrs = {};
    settings.splitTunnelDomains = {QStringLiteral("only.example")};

    // Starts as the base, so the server, the split values and the other untouched fields are
    // expected to stay as they were.
    TunnelConfig settingsOnly = base;
    settingsOnly.disableIpv6 = true;
    settingsOnly.dnsUpstream = QStringLiteral("8.8.8.8:53");
    settingsOnly.killSwitch = false;
    settingsOnly.systemKillSwitch = false;
    settingsOnly.tlsFingerprintOverride = QString();
    QTest::newRow("split left out keeps the config's own") << settings << false << settingsOnly;

    TunnelConfig everything = settingsOnly;
    everything.splitTunnelMode = QStringLiteral("exclude");
    everything.splitTunnelCidrs = {};
    everything.splitTunnelDomains = {QStringLiteral("only.example")};
    QTest::newRow("split given, including an empty list") << settings << true << everything;
}

void TunnelConfigTest::copyWith()
{
    QFETCH(TunnelConfig, settings);
    QFETCH(bool, splitGiven);
    QFETCH(TunnelConfig, expected);
    TunnelConfigOverrides overrides{.disableIpv6 = settings.disableIpv6,
                                    .dnsUpstream = settings.dnsUpstream,
                                    .killSwitch = settings.killSwitch,
                                    .systemKillSwitch = settings.systemKillSwitch,
                                    .tlsFingerprintOverride = settings.tlsFingerprintOverride};
    // Left unassigned, the split members count as not given, and copyWith() keeps the values of
    // the config it is called on.
    if (splitGiven) {
        overrides.splitTunnelMode = settings.splitTunnelMode;
        overrides.splitTunnelCidrs = settings.splitTunnelCidrs;
        overrides.splitTunnelDomains = settings.splitTunnelDomains;
    }
    const TunnelConfig copy = unusualConfig().copyWith(overrides);
    // The dumps are compared first because a mismatch prints both texts, while the QVERIFY after
    // it can only say that the configs differ.
    QCOMPARE(copy.toMap().dump(), expected.toMap().dump());
    QVERIFY(copy == expected);
}

KORVEX_TEST_GUILESS_MAIN(TunnelConfigTest)
#include "tunnel_config_test.moc"
