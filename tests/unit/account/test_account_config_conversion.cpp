/*
 * Checks the two pure steps behind a hand-over on JSON alone, with no server, account or tunnel:
 * toTunnelConfigs() turns the nodes of a config into tunnel configurations, and etagFor() reduces
 * a config to the text by which changes are told apart. The two read the nodes differently.
 * Conversion keeps their order and drops unusable addresses, while the tag sorts the addresses and
 * takes them as they stand.
 */
#include "account/account_config_binder.h"
#include "build_config.h"
#include "support/test_class.h"
#include "util/json_reader.h"

#include <QTest>

namespace {

using Json = nlohmann::ordered_json;

// Wraps the given nodes in an otherwise complete config, so that a result depends on the nodes
// alone. They are passed through unchecked, which lets the tests for malformed input use it too.
Json configWithNodes(const Json &nodes)
{
    return Json{{"tunnel", {{"user_id", "user-7"}, {"psk", "psk-secret"}}},
                {"nodes", nodes},
                {"issued_at", "2025-01-01T00:00:00Z"},
                {"expires_at", "2025-01-02T00:00:00Z"}};
}

} // namespace

class AccountConfigConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void aNodeBecomesAManagedConfiguration()
    {
        // Json::array() makes the outer list an array; the inner list of pairs that begin with
        // text becomes an object, here a single node.
        const auto configs = AccountConfigBinder::toTunnelConfigs(configWithNodes(
            Json::array({{{"host", "10.0.0.1:443"}, {"hostname", "edge.example"}}})));
        QCOMPARE(configs.size(), 1);
        TunnelConfig expected;
        expected.server = "10.0.0.1:443";
        expected.sni = "edge.example";
        expected.userId = "user-7";
        expected.psk = "psk-secret";
        QCOMPARE(configs.first(), expected);
        // Everything else is the record's defaults, as the engine expects them:
        // no fingerprint override key while there is none, and the clock
        // check against the built-in server last.
        Json request = Json::parse(R"({"server":"10.0.0.1:443","transport":"tls",
            "sni":"edge.example","fingerprint":"chrome","user_id":"user-7","psk":"psk-secret",
            "listen":"127.0.0.1:10800","rotation_threshold_kb":12,"traffic_profile":"browsing",
            "dns_upstream":"1.1.1.1:53","disable_ipv6":true,"system_kill_switch":false,
            "dns_listen":"127.0.0.1:53","split_tunnel_mode":"exclude","split_tunnel_cidrs":[],
            "split_tunnel_domains":[],"kill_switch":false})");
        request["skew_check_url"] = BuildConfig::defaultServerUrl;
        // Compares text, so the order of the keys counts as well as their values. The JSON type
        // used here keeps keys as they were inserted, which puts the key added after parsing at
        // the end.
        QCOMPARE(configs.first().toMap().dump(), request.dump());
    }

    void whichAddressANodeGives_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("server"); // empty: the node is skipped
        QTest::addColumn<QString>("sni");
        const QString defaultSni = QString::fromUtf8(BuildConfig::defaultSniHost);
        QTest::newRow("host first") << QByteArray(R"({"host":"h:1","address":"a:1"})") << "h:1"
                                    << defaultSni;
        // A null counts as missing, so the search moves on to the next address key.
        QTest::newRow("null host gives address")
            << QByteArray(R"({"host":null,"address":"a:1","hostname":"s"})") << "a:1" << "s";
        QTest::newRow("only listen_addr") << QByteArray(R"({"listen_addr":"l:1"})") << "l:1"
                                          << defaultSni;
        // An empty text counts as given. It ends the search, and the node is dropped without a
        // look at its address.
        QTest::newRow("empty host is skipped even with an address")
            << QByteArray(R"({"host":"","address":"a:1"})") << "" << "";
        QTest::newRow("no address at all") << QByteArray(R"({"hostname":"s"})") << "" << "";
        QTest::newRow("null hostname gives the default")
            << QByteArray(R"({"host":"h:1","hostname":null})") << "h:1" << defaultSni;
        QTest::newRow("host without a port is skipped") << QByteArray(R"({"host":"no port"})") << ""
                                                        << "";
        QTest::newRow("port beyond 65535 is skipped") << QByteArray(R"({"host":"h:70000"})") << ""
                                                      << "";
        QTest::newRow("empty host before the port is skipped") << QByteArray(R"({"host":":443"})")
                                                               << "" << "";
        // Without brackets the last group could be taken for a port: 2001:db8::1 would read as
        // port 1. Only the bracketed form separates the two.
        QTest::newRow("bare IPv6 is skipped") << QByteArray(R"({"host":"2001:db8::1"})") << "" << "";
        QTest::newRow("bracketed IPv6 with a port") << QByteArray(R"({"host":"[2001:db8::1]:443"})")
                                                    << "[2001:db8::1]:443" << defaultSni;
    }

    void whichAddressANodeGives()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, server);
        QFETCH(QString, sni);
        const auto configs = AccountConfigBinder::toTunnelConfigs(
            configWithNodes(Json::array({Json::parse(node.toStdString())})));
        // On these rows the whole list is empty, so there is no sni to compare.
        if (server.isEmpty()) {
            QVERIFY(configs.isEmpty());
            return;
        }
        QCOMPARE(configs.size(), 1);
        QCOMPARE(configs.first().server, server);
        QCOMPARE(configs.first().sni, sni);
    }

    void withoutTunnelCredentialsThereIsNothing_data()
    {
        // Each row lacks one part that is needed. Missing data gives an empty list and not an
        // exception, and a null tunnel is treated like an absent one.
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("no tunnel") << QByteArray(R"({"nodes":[{"host":"h:1"}]})");
        QTest::newRow("null tunnel") << QByteArray(R"({"tunnel":null,"nodes":[{"host":"h:1"}]})");
        QTest::newRow("no psk")
            << QByteArray(R"({"tunnel":{"user_id":"u"},"nodes":[{"host":"h:1"}]})");
        QTest::newRow("no user id")
            << QByteArray(R"({"tunnel":{"psk":"p"},"nodes":[{"host":"h:1"}]})");
        QTest::newRow("no nodes") << QByteArray(R"({"tunnel":{"user_id":"u","psk":"p"}})");
    }

    void withoutTunnelCredentialsThereIsNothing()
    {
        QFETCH(QByteArray, config);
        QVERIFY(AccountConfigBinder::toTunnelConfigs(Json::parse(config.toStdString())).isEmpty());
    }

    void malformedNodesFailTheConversion_data()
    {
        // Values of the wrong type are another matter than missing ones: they throw, so the caller
        // gets no list at all, while a node with an unusable address is merely left out.
        QTest::addColumn<QByteArray>("nodes");
        QTest::newRow("node is text") << QByteArray(R"(["h:1"])");
        QTest::newRow("host is a number") << QByteArray(R"([{"host":443}])");
        QTest::newRow("nodes is an object") << QByteArray(R"({"host":"h:1"})");
    }

    void malformedNodesFailTheConversion()
    {
        QFETCH(QByteArray, nodes);
        QVERIFY_THROWS_EXCEPTION(JsonReader::TypeError,
                                 AccountConfigBinder::toTunnelConfigs(
                                     configWithNodes(Json::parse(nodes.toStdString()))));
    }

    void nodesKeepTheirOrder()
    {
        // The addresses are given against the alphabet, so a conversion that sorted them, as the
        // tag does, would fail here.
        const auto configs = AccountConfigBinder::toTunnelConfigs(
            configWithNodes(Json::array({{{"host", "b:1"}}, {{"host", "a:1"}}})));
        QCOMPARE(configs.size(), 2);
        QCOMPARE(configs.at(0).server, QString("b:1"));
        QCOMPARE(configs.at(1).server, QString("a:1"));
    }

    void theChangeTag_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("tag");
        // The tag is the issue time, the expiry and the sorted addresses, joined by bars. A node's
        // address may come from host or from address.
        QTest::newRow("sorted addresses")
            << QByteArray(R"({"issued_at":"i","expires_at":"e",
                             "nodes":[{"host":"b:1"},{"address":"a:1"},{"host":"c:1"}]})")
            << "i|e|a:1,b:1,c:1";
        // A node with only listen_addr still takes a place, as an empty text. That sorts first,
        // which explains the comma before b:1.
        QTest::newRow("listen_addr takes no part")
            << QByteArray(R"({"issued_at":"i","expires_at":"e",
                             "nodes":[{"host":"b:1"},{"listen_addr":"l:1"}]})")
            << "i|e|,b:1";
        QTest::newRow("missing times print as null")
            << QByteArray(R"({"nodes":[{"host":"b:1"}]})") << "null|null|b:1";
        // With no nodes the part after the last bar is empty, but the bar itself stays.
        QTest::newRow("numbers print as JSON")
            << QByteArray(R"({"issued_at":1700000000,"expires_at":1.5,"nodes":[]})")
            << "1700000000|1.5|";
        // Capital B is code 66 and small b is 98, so B comes first whatever the locale. Neither
        // has a port, which the tag, unlike the conversion, does not mind.
        QTest::newRow("code-unit order") << QByteArray(R"({"nodes":[{"host":"b"},{"host":"B"}]})")
                                         << "null|null|B,b";
    }

    void theChangeTag()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, tag);
        QCOMPARE(AccountConfigBinder::etagFor(Json::parse(config.toStdString())), tag);
    }

    void theTagFollowsTheIssueTimeButNotTheNodeOrder()
    {
        const Json nodes = Json::array({{{"host", "a:1"}}, {{"host", "b:1"}}});
        const Json reversed = Json::array({{{"host", "b:1"}}, {{"host", "a:1"}}});
        Json reissued = configWithNodes(nodes);
        reissued["issued_at"] = "2025-01-01T00:05:00Z";
        // The same nodes in another order must give the same tag, or a server that merely shuffles
        // its list would cause a new hand-over. An issue time five minutes later must change it,
        // even with equal nodes.
        QCOMPARE(AccountConfigBinder::etagFor(configWithNodes(nodes)),
                 AccountConfigBinder::etagFor(configWithNodes(reversed)));
        QVERIFY(AccountConfigBinder::etagFor(configWithNodes(nodes))
                != AccountConfigBinder::etagFor(reissued));
    }
};

KORVEX_TEST_GUILESS_MAIN(AccountConfigConversionTest)
#include "test_account_config_conversion.moc"
