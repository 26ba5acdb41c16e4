// The collaborators behind the tunnel model that carry logic of their own:
// the latency probe both the saved list and the locations view use, the
// migrations of older setups, and the status wording.
#include "support/test_class.h"
#include "marking_translator.h"
#include "tunnel_rig.h"

#include "tunnel/latency_probe.h"
#include "tunnel/tunnel_migrations.h"
#include "tunnel/tunnel_status_text.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString testConnection = QStringLiteral("testConnection");

} // namespace

class TunnelPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void probeReadsTheEngine_data();
    void probeReadsTheEngine();
    void probePassesTheWholeTarget();
    void probeGivesUpAtItsLimit();

    void singleServerMigration_data();
    void singleServerMigration();
    void dnsMigration_data();
    void dnsMigration();

    void labelIsTheHostWithoutItsPort_data();
    void labelIsTheHostWithoutItsPort();
    void statusTextFollowsTheState();
    void errorTextNamesKnownFailures_data();
    void errorTextNamesKnownFailures();
    void textsFollowTheLanguage();
};

// An answer counts as a latency only if it is JSON with a value of zero or more and no error text;
// the rest gives -1. A non-empty error beats a latency, so 7 with "refused" is -1, while 9 with an
// empty error stays 9.
void TunnelPartsTest::probeReadsTheEngine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("latency");
    QTest::newRow("measured") << R"({"latency_ms":42})" << 42;
    QTest::newRow("zero") << R"({"latency_ms":0})" << 0;
    QTest::newRow("error beside a latency") << R"({"latency_ms":7,"error":"refused"})" << -1;
    QTest::newRow("empty error text") << R"({"latency_ms":9,"error":""})" << 9;
    QTest::newRow("negative latency") << R"({"latency_ms":-5})" << -1;
    QTest::newRow("no answer") << "" << -1;
    QTest::newRow("not json") << "garbage" << -1;
}

void TunnelPartsTest::probeReadsTheEngine()
{
    QFETCH(QString, answer);
    QFETCH(int, latency);
    TunnelRig rig;
    rig.engine.answer(testConnection, answer);
    // The limit is far above what a scripted answer should need, so a -1 in these rows speaks for
    // the answer and not for the timeout.
    const LatencyProbe probe(rig.bridge, 5s);
    QCOMPARE(awaitTask(probe.measure(LatencyProbe::Target::host(QStringLiteral("h.example:443")))),
             latency);
}

void TunnelPartsTest::probePassesTheWholeTarget()
{
    TunnelRig rig;
    rig.engine.answer(testConnection, QStringLiteral(R"({"latency_ms":3})"));
    TunnelConfig config = TunnelRig::config(QStringLiteral("p.example:443"));
    const LatencyProbe probe(rig.bridge, 5s);
    QCOMPARE(awaitTask(probe.measure(LatencyProbe::Target::of(config))), 3);
    // The engine takes its arguments by position: server, then SNI, then fingerprint.
    QCOMPARE(rig.engine.lastCall(testConnection)->args,
             (QStringList{"p.example:443", config.sni, config.fingerprint}));
    // A catalog host has nothing but its address.
    awaitTask(probe.measure(LatencyProbe::Target::host(QStringLiteral("c.example"))));
    // Unknown values are passed as empty strings and not dropped, which keeps the argument count
    // at three. The call is looked up again because the second probe is now the last one.
    QCOMPARE(rig.engine.lastCall(testConnection)->args, (QStringList{"c.example", "", ""}));
}

void TunnelPartsTest::probeGivesUpAtItsLimit()
{
    TunnelRig rig;
    rig.engine.answer(testConnection, QStringLiteral(R"({"latency_ms":3})"));
    // A good answer of 3 is scripted first and then held back, so -1 can only come from the 20 ms
    // limit running out.
    rig.engine.holdNext(testConnection);
    const LatencyProbe probe(rig.bridge, 20ms);
    QCOMPARE(awaitTask(probe.measure(LatencyProbe::Target::host(QStringLiteral("slow.example")))), -1);
    // Lets the held call finish, so it is not left waiting when the rig is torn down.
    rig.engine.release(testConnection);
}

// A non-empty server decides whether there is a setup to migrate; other keys without one, such as
// the lone "sni", do not count. Each stored map serves twice: it fills the preferences, and the
// test reads its expected values from it.
void TunnelPartsTest::singleServerMigration_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("migrated");
    QTest::newRow("nothing stored") << QVariantMap{} << false;
    QTest::newRow("empty server") << QVariantMap{{"server", ""}, {"sni", "x"}} << false;
    QTest::newRow("server alone") << QVariantMap{{"server", "old.example:443"}} << true;
    QTest::newRow("every key")
        << QVariantMap{{"server", "old.example:443"}, {"sni", "s.example"}, {"fingerprint", "firefox"},
                       {"user_id", "u1"}, {"psk", "k1"}, {"listen", "127.0.0.1:9000"},
                       {"rotation_threshold_kb", 128}, {"traffic_profile", "streaming"}}
        << true;
}

void TunnelPartsTest::singleServerMigration()
{
    QFETCH(QVariantMap, stored);
    QFETCH(bool, migrated);
    MemoryPreferenceStore prefs;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // The store keeps integers and texts through separate setters, so the value's type picks
        // one. With these rows only rotation_threshold_kb goes in as an integer.
        if (it.value().typeId() == QMetaType::Int)
            prefs.setInteger(it.key(), it.value().toInt());
        else
            prefs.setText(it.key(), it.value().toString());
    }
    const std::optional<TunnelConfig> config = TunnelMigrations(prefs).singleServer();
    QCOMPARE(config.has_value(), migrated);
    // The rows without a migration end here. The rest share one server, which is why it can be
    // compared with a literal below.
    if (!config)
        return;
    const TunnelConfig defaults;
    QCOMPARE(config->server, QStringLiteral("old.example:443"));
    // No row stores a transport, so the migration itself has to supply this value.
    QCOMPARE(config->transport, QStringLiteral("tls"));
    QCOMPARE(config->sni, stored.value("sni", defaults.sni).toString());
    QCOMPARE(config->fingerprint, stored.value("fingerprint", defaults.fingerprint).toString());
    QCOMPARE(config->userId, stored.value("user_id").toString());
    QCOMPARE(config->psk, stored.value("psk").toString());
    // The old setup's own defaults, not today's.
    QCOMPARE(config->listen, stored.value("listen", "127.0.0.1:1080").toString());
    QCOMPARE(config->rotationThresholdKb, stored.value("rotation_threshold_kb", 64).toLongLong());
    QCOMPARE(config->trafficProfile, stored.value("traffic_profile", defaults.trafficProfile).toString());
}

// "expected" is what the migration hands back, with empty text for nothing. A carried address is
// adopted only if it is not empty, differs from the default and finds no stored setting in its
// way.
void TunnelPartsTest::dnsMigration_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("carried");
    QTest::addColumn<bool>("alreadyStored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("carried over") << true << "9.9.9.9:53" << false << "9.9.9.9:53";
    QTest::newRow("the default is not a choice") << true << "1.1.1.1:53" << false << "";
    QTest::newRow("an empty one neither") << true << "" << false << "";
    QTest::newRow("a stored setting wins") << true << "9.9.9.9:53" << true << "";
    QTest::newRow("no configuration") << false << "" << false << "";
}

void TunnelPartsTest::dnsMigration()
{
    QFETCH(bool, withSource);
    QFETCH(QString, carried);
    QFETCH(bool, alreadyStored);
    QFETCH(QString, expected);
    MemoryPreferenceStore prefs;
    if (alreadyStored)
        prefs.setText(TunnelSettings::dnsUpstreamKey, QStringLiteral("8.8.8.8:53"));
    // Stays empty in the "no configuration" row, which checks that the migration copes with having
    // no source at all.
    std::optional<TunnelConfig> source;
    if (withSource) {
        source = TunnelRig::config(QStringLiteral("a:443"));
        source->dnsUpstream = carried;
    }
    TunnelMigrations migrations(prefs);
    const std::optional<QString> adopted =
        migrations.dnsUpstream(source, TunnelSettings::dnsUpstreamKey, TunnelSettings::defaultDnsUpstream);
    // An absent result and an empty one look the same here; the rows use empty text for both.
    QCOMPARE(adopted.value_or(QString()), expected);
    const QString stored = alreadyStored ? QStringLiteral("8.8.8.8:53") : expected;
    QCOMPARE(prefs.text(TunnelSettings::dnsUpstreamKey).value_or(QString()), stored);
}

// The port cannot be found by cutting at the last colon alone: "[2001:db8::1]" would become
// "[2001:db8:". A colon inside the brackets belongs to the address, and the brackets stay in the
// label.
void TunnelPartsTest::labelIsTheHostWithoutItsPort_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("label");
    QTest::newRow("name and port") << "fra-2.korvex.net:443" << "fra-2.korvex.net";
    QTest::newRow("name alone") << "fra-2.korvex.net" << "fra-2.korvex.net";
    QTest::newRow("IPv4 and port") << "10.0.0.1:443" << "10.0.0.1";
    QTest::newRow("IPv6 and port") << "[2001:db8::1]:443" << "[2001:db8::1]";
    QTest::newRow("IPv6 alone") << "[2001:db8::1]" << "[2001:db8::1]";
    QTest::newRow("empty") << "" << "";
}

void TunnelPartsTest::labelIsTheHostWithoutItsPort()
{
    QFETCH(QString, server);
    QFETCH(QString, label);
    TunnelConfig config;
    config.server = server;
    QCOMPARE(TunnelProvider::configLabel(config), label);
}

void TunnelPartsTest::statusTextFollowsTheState()
{
    // Without a catalog each text is its id.
    TunnelRig rig;
    QSignalSpy texts(rig.tunnel.get(), &TunnelProvider::statusTextChanged);
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("notConnected"));
    // With no server in the list the attempt fails, yet the operation still ends, so the wait
    // returns and the error can be read.
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("error"));
    QCOMPARE(rig.tunnel->errorText(), QStringLiteral("speedTestNoServer"));
    // Only a lower bound, since the number of texts passed through on the way to the error is not
    // part of the rule.
    QVERIFY(texts.count() >= 1);

    rig.addServers({QStringLiteral("h:443")});
    rig.tunnel->setDesktopVpnEnabled(false);
    // The hold has to be in place before connect() is called. It stops the operation halfway, so
    // "connecting" can be read; after the release the same operation is awaited to its end.
    rig.engine.holdNext(QStringLiteral("startTunnel"));
    const AsyncOperation connecting = rig.tunnel->connect();
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("connecting"));
    rig.engine.release(QStringLiteral("startTunnel"));
    rig.run(connecting);
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("connected"));
    // The same pattern for the way down: without the hold, "disconnecting" could be over before it
    // is read.
    rig.engine.holdNext(QStringLiteral("stopTunnel"));
    const AsyncOperation stopping = rig.tunnel->disconnect();
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("disconnecting"));
    rig.engine.release(QStringLiteral("stopTunnel"));
    rig.run(stopping);
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("notConnected"));
}

// Two codes and one fixed sentence map to text ids. Other error text passes through unchanged, so
// the engine's own message reaches the user, and having no error gives the general "error".
void TunnelPartsTest::errorTextNamesKnownFailures_data()
{
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QString>("text");
    QTest::newRow("no permission") << "no_network_permission" << "noNetworkPermission";
    QTest::newRow("presence check cancelled") << "biometric_required_canceled" << "biometricRequiredCanceled";
    QTest::newRow("no selection") << "No server selected" << "speedTestNoServer";
    QTest::newRow("the engine's own words") << "handshake failed" << "handshake failed";
    QTest::newRow("none") << "" << "error";
}

void TunnelPartsTest::errorTextNamesKnownFailures()
{
    QFETCH(QString, lastError);
    QFETCH(QString, text);
    // The column is a plain string, so an empty one stands for "no error" and is turned into an
    // empty optional here.
    const std::optional<QString> error = lastError.isEmpty() ? std::nullopt : std::optional(lastError);
    QCOMPARE(TunnelStatusText::errorTextOf(error), text);
}

void TunnelPartsTest::textsFollowTheLanguage()
{
    TunnelRig rig;
    // The spy is attached before the translator is installed. Qt sends the language change within
    // installTranslator() and removeTranslator(), so the counts can be checked straight after each
    // call without waiting.
    QSignalSpy texts(rig.tunnel.get(), &TunnelProvider::statusTextChanged);
    MarkingTranslator catalog;
    QVERIFY(QCoreApplication::installTranslator(&catalog));
    QCOMPARE(texts.count(), 1);
    // The state has not changed, only the language: the text must be looked up again on reading
    // and not kept from before.
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("«notConnected»"));
    // Also takes the catalog out of the application, so tests that run later see plain ids again.
    QVERIFY(QCoreApplication::removeTranslator(&catalog));
    QCOMPARE(texts.count(), 2);
    QCOMPARE(rig.tunnel->statusText(), QStringLiteral("notConnected"));
}

KORVEX_TEST_GUILESS_MAIN(TunnelPartsTest)
#include "tunnel_parts_test.moc"
