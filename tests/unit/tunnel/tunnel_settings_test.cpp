/*
 * Checks how the tunnel model loads, migrates, merges, stores and resets its saved servers and
 * settings, and what it hands to the engine on the way. A test seeds the in-memory preferences or
 * scripts engine answers on a TunnelRig, runs the model's asynchronous operations to their end
 * through rig.run, and then compares the model's getters with the raw stored values. Preferences
 * have to be seeded before loadConfig reads them. A restart is played by rig.build followed by a
 * second loadConfig, which keeps the stores but replaces the model.
 */
#include "support/test_class.h"
#include "tunnel_rig.h"

#include "platform/data_protection.h"
#include "platform/store_error.h"
#include "tunnel/saved_config_codec.h"
#include "util/log.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// The unprotected form of the saved list: one JSON array with the elements in list order. Seeding
// the store with it takes the load path for clear text, while the lists the model writes itself
// are expected to fail SavedConfigCodec::isPlain.
QString plainJson(const QList<TunnelConfig> &configs)
{
    auto array = nlohmann::ordered_json::array();
    for (const TunnelConfig &config : configs)
        array.push_back(config.toMap());
    return QString::fromStdString(array.dump());
}

// Every stored text and text-list value, to look for secrets in the clear.
QString everythingStored(const MemoryPreferenceStore &prefs)
{
    QString all;
    for (const QString &key : prefs.keys()) {
        // A key does not tell the kind of its value, so both readers are tried on it. The read is
        // evaluated before the append, so one that throws StoreError adds nothing to the text.
        try {
            all += key + QLatin1Char('=') + prefs.text(key).value_or(QString()) + QLatin1Char('\n');
        } catch (const StoreError &) {
        }
        // Kept in its own try block: a failed text read must not skip the list read, or secrets in
        // text lists would go unnoticed.
        try {
            all += key + QLatin1Char('=') + prefs.textList(key).value_or(QStringList()).join(QLatin1Char(','));
        } catch (const StoreError &) {
        }
    }
    return all;
}

// A successful probe answer for the fake engine: latencyJson(42) gives {"latency_ms":42}.
QString latencyJson(int ms)
{
    return QStringLiteral(R"({"latency_ms":%1})").arg(ms);
}

} // namespace

// Qt Test runs the private slots as tests, and runs a slot once per row when a _data slot of the
// same name exists. Each test makes its own rig with its own engine and stores, so the tests do
// not depend on their order.
class TunnelSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void freshInstallDefaults();
    void singleServerMigration();
    void storedSelection_data();
    void storedSelection();
    void dnsMigration_data();
    void dnsMigration();
    void plainSavedListIsReadAndRewrittenProtected();
    void unreadableSavedListStopsTheLoad_data();
    void unreadableSavedListStopsTheLoad();
    void anUnreadableSavedListIsKeptUntilItCanBeRead();
    void favouritesComeFirstAndKeepSelectionAndLatency();
    void syncMergesManagedConfigs();
    void syncFollowsTheSelection_data();
    void syncFollowsTheSelection();
    void stateSurvivesARestart();
    void resetForgetsTheAccountButKeepsSettings();
    void settersStoreAndPushLive_data();
    void settersStoreAndPushLive();
    void failingStoreStillReachesTheEngine();
    void fingerprintOverrideRemovedWhenEmpty();
    void autostartRollsBackOnRefusal_data();
    void autostartRollsBackOnRefusal();
    void engineAutostartStateWins();
    void pingMeasuresEveryServer();
    void selectConfigIgnoresOutOfRange();
    void listModelFollowsTheModel();
};

// Loads from an empty store. The values here are the baseline that other tests move away from, so
// a changed default has to be changed here too.
void TunnelSettingsTest::freshInstallDefaults()
{
    TunnelRig rig;
    QSignalSpy notified(rig.tunnel.get(), &TunnelProvider::configsChanged);
    rig.run(rig.tunnel->loadConfig());
    TunnelProvider &t = *rig.tunnel;
    QVERIFY(t.configs().isEmpty());
    QCOMPARE(t.activeIndex(), -1);
    QCOMPARE(t.desktopVpnEnabled(), true);
    QCOMPARE(t.killSwitch(), false);
    QCOMPARE(t.systemKillSwitch(), false);
    QCOMPARE(t.disableIPv6(), true);
    QCOMPARE(t.dnsUpstream(), QStringLiteral("1.1.1.1:53"));
    QCOMPARE(t.tlsFingerprintOverride(), QString());
    QCOMPARE(t.autostart(), false);
    QCOMPARE(t.autoConnect(), false);
    // Even a load that finds no servers must announce the list, so that listeners hear of the
    // empty result.
    QVERIFY(notified.count() >= 1);
    // A load writes nothing when there is nothing to migrate.
    QCOMPARE(rig.prefs.writeCount(), 0);
}

// Seeds the three separate keys of a single-server setup and expects the load to turn them into a
// list of one. Fields without a key of their own must come out with the defaults checked below.
void TunnelSettingsTest::singleServerMigration()
{
    TunnelRig rig;
    rig.prefs.setText(QStringLiteral("server"), QStringLiteral("old.example:443"));
    rig.prefs.setText(QStringLiteral("psk"), QStringLiteral("OLD-PSK-SECRET"));
    rig.prefs.setText(QStringLiteral("user_id"), QStringLiteral("old-user"));
    rig.run(rig.tunnel->loadConfig());

    QCOMPARE(rig.tunnel->configs().size(), 1);
    const TunnelConfig migrated = rig.tunnel->configs().first();
    QCOMPARE(migrated.server, QStringLiteral("old.example:443"));
    QCOMPARE(migrated.listen, QStringLiteral("127.0.0.1:1080"));
    QCOMPARE(migrated.rotationThresholdKb, 64);
    QCOMPARE(migrated.fingerprint, QStringLiteral("chrome"));
    QCOMPARE(migrated.trafficProfile, QStringLiteral("browsing"));
    QCOMPARE(migrated.psk, QStringLiteral("OLD-PSK-SECRET"));
    QCOMPARE(migrated.sni, TunnelConfig().sni);
    QCOMPARE(rig.tunnel->activeIndex(), 0);
    // Unlike a plain saved list, which a load leaves as it is, the migrated server is written back
    // during the load itself, already protected and with its index.
    const QString stored = *rig.prefs.text(TunnelProvider::savedConfigsKey);
    QVERIFY(!SavedConfigCodec::isPlain(stored));
    QCOMPARE(rig.prefs.integer(TunnelProvider::activeConfigIndexKey), 0);
}

// The rule behind the rows: a usable stored index is kept, anything else gives 0 when there are
// servers and -1 when there are none.
void TunnelSettingsTest::storedSelection_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("valid index kept") << 2 << QVariant(1) << 1;
    QTest::newRow("index past the end gives 0") << 2 << QVariant(5) << 0;
    QTest::newRow("index past the end, no configs") << 0 << QVariant(5) << -1;
    // An invalid QVariant stands for a key that is not in the store at all, which is a different
    // case from a stored 0.
    QTest::newRow("absent, configs") << 2 << QVariant() << 0;
    QTest::newRow("absent, no configs") << 0 << QVariant() << -1;
}

void TunnelSettingsTest::storedSelection()
{
    QFETCH(int, servers);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TunnelRig rig;
    QList<TunnelConfig> configs;
    for (int i = 0; i < servers; ++i)
        configs << TunnelRig::config(QStringLiteral("h%1:443").arg(i));
    // With no servers the list key stays absent instead of holding an empty array, so the load
    // sees a store without a list.
    if (servers > 0)
        rig.prefs.setText(TunnelProvider::savedConfigsKey, plainJson(configs));
    if (stored.isValid())
        rig.prefs.setInteger(TunnelProvider::activeConfigIndexKey, stored.toInt());
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(rig.tunnel->activeIndex(), expected);
}

void TunnelSettingsTest::dnsMigration_data()
{
    QTest::addColumn<QString>("configDns");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("stored");
    QTest::newRow("custom DNS moves to the setting") << "9.9.9.9:53" << "9.9.9.9:53" << true;
    QTest::newRow("default DNS stores nothing") << "1.1.1.1:53" << "1.1.1.1:53" << false;
    QTest::newRow("empty DNS stores nothing") << "" << "1.1.1.1:53" << false;
}

// A DNS server used to belong to a configuration and is now a setting of its own. The load takes
// it from the selected configuration, and writes the setting when the value is neither empty nor
// the default.
void TunnelSettingsTest::dnsMigration()
{
    QFETCH(QString, configDns);
    QFETCH(QString, expected);
    QFETCH(bool, stored);
    TunnelRig rig;
    TunnelConfig first = TunnelRig::config(QStringLiteral("a:443"));
    TunnelConfig selected = TunnelRig::config(QStringLiteral("b:443"));
    selected.dnsUpstream = configDns;
    rig.prefs.setText(TunnelProvider::savedConfigsKey, plainJson({first, selected}));
    rig.prefs.setInteger(TunnelProvider::activeConfigIndexKey, 1);
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(rig.tunnel->dnsUpstream(), expected);
    QCOMPARE(rig.prefs.contains(TunnelProvider::dnsUpstreamKey), stored);

    // Once the setting exists, the configurations no longer decide it.
    rig.run(rig.tunnel->setDnsUpstream(QStringLiteral("8.8.4.4:53")));
    rig.build();
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(rig.tunnel->dnsUpstream(), QStringLiteral("8.8.4.4:53"));
}

// Follows a clear-text list through its conversion: a load reads it and leaves it alone, and the
// next change of the list writes all of it protected.
void TunnelSettingsTest::plainSavedListIsReadAndRewrittenProtected()
{
    TunnelRig rig;
    rig.prefs.setText(TunnelProvider::savedConfigsKey,
                      plainJson({TunnelRig::config(QStringLiteral("legacy:443"))}));
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), QStringList{"legacy:443"});
    // The secret is still found after the load. This also shows that everythingStored can see such
    // a secret, without which the negative check further down would prove nothing.
    QVERIFY(everythingStored(rig.prefs).contains(QStringLiteral("PSK-SECRET-legacy")));

    rig.run(rig.tunnel->addConfig(TunnelRig::config(QStringLiteral("new:443"))));
    const QString stored = *rig.prefs.text(TunnelProvider::savedConfigsKey);
    QVERIFY(!SavedConfigCodec::isPlain(stored));
    // The shorter text matches the keys of both servers, so the old entry must have been protected
    // along with the new one.
    QVERIFY(!everythingStored(rig.prefs).contains(QStringLiteral("PSK-SECRET")));

    rig.build();
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), (QStringList{"legacy:443", "new:443"}));
    QCOMPARE(rig.tunnel->configs().at(1).psk, QStringLiteral("PSK-SECRET-new"));
}

// Each row breaks the reading at a different stage: the base64 layer, the tag inside it, the kind
// of a field, the JSON syntax, and the decryption.
void TunnelSettingsTest::unreadableSavedListStopsTheLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("decryptFails");
    QTest::newRow("not base64") << QStringLiteral("%%%not base64%%%") << false;
    QTest::newRow("base64 of an untagged text")
        << QString::fromLatin1(QByteArray("hello").toBase64()) << false;
    QTest::newRow("element of the wrong kind") << QStringLiteral(R"([{"server": 7}])") << false;
    QTest::newRow("not an array") << QStringLiteral(R"([oops)") << false;
    // The stored text is left empty here because a protected value has to be made by the rig's own
    // protection, which exists once the test runs.
    QTest::newRow("decryption fails") << QString() << true;
}

// A saved list that cannot be read must stop the load without an exception reaching the caller,
// and must stay in the store untouched.
void TunnelSettingsTest::unreadableSavedListStopsTheLoad()
{
    QFETCH(QString, stored);
    QFETCH(bool, decryptFails);
    TunnelRig rig;
    if (decryptFails) {
        // A properly protected empty list, encoded as base64. It has to be made before unprotect
        // is told to fail, and it leaves decryption as the step that goes wrong.
        stored = QString::fromLatin1(
            awaitTask(rig.protection.protect(QStringLiteral("[]"))).toUtf8().toBase64());
        rig.protection.unprotectFailure().always();
    }
    rig.prefs.setText(TunnelProvider::savedConfigsKey, stored);
    // These values mark how far the load got. The kill switch is read before the saved list and so
    // arrives; auto-connect and the favourites come after it and must keep their initial values.
    rig.prefs.setBoolean(TunnelProvider::killSwitchKey, true);
    rig.prefs.setBoolean(TunnelProvider::autoConnectKey, true);
    rig.prefs.setTextList(TunnelProvider::favoriteConfigsKey, {QStringLiteral("x:443")});
    QSignalSpy settings(rig.tunnel.get(), &TunnelProvider::settingsChanged);
    // The tap has to exist before the load, or the message checked below would already have
    // passed.
    Log::Tap tap;
    rig.run(rig.tunnel->loadConfig());
    // Steps before the saved list keep their values, the rest stays initial.
    QCOMPARE(rig.tunnel->killSwitch(), true);
    QCOMPARE(rig.tunnel->autoConnect(), false);
    QVERIFY(rig.tunnel->favorites().isEmpty());
    QCOMPARE(rig.tunnel->autoConnectPending(), false);
    QVERIFY(rig.tunnel->configs().isEmpty());
    QVERIFY(settings.count() >= 1);
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] loadConfig stopped: ")));
    // The unreadable value is left for a later version or a repaired keyring.
    QCOMPARE(rig.prefs.text(TunnelProvider::savedConfigsKey), stored);
}

// Unreadable at start (the keyring was locked): the account's next sync must
// not write over the user's own servers, which come back once it can be read.
void TunnelSettingsTest::anUnreadableSavedListIsKeptUntilItCanBeRead()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("mine:443")});
    // Puts a managed server into the stored list that no later sync delivers. It must not come
    // back when the list becomes readable again.
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("dropped:443"))}));
    const std::optional<QString> stored = rig.prefs.text(TunnelProvider::savedConfigsKey);
    QVERIFY(stored);
    // Set before the new model loads, so that the model starts with an empty list while the store
    // still holds both servers.
    rig.protection.unprotectFailure().always();
    rig.build();
    rig.run(rig.tunnel->loadConfig());
    QVERIFY(rig.tunnel->configs().isEmpty());

    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("new:443"))}));
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), QStringList{QStringLiteral("new:443")});
    // The sync changed the list in memory, but the stored text must be exactly the one from before
    // the restart. Writing here would lose mine:443 for good.
    QCOMPARE(rig.prefs.text(TunnelProvider::savedConfigsKey), stored);

    rig.protection.unprotectFailure().never();
    // The same delivery again, now with a readable store: this sync picks up the stored list and
    // merges it. The user's server returns, dropped:443 stays out because it was managed and is no
    // longer delivered.
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("new:443"))}));
    const QStringList merged{QStringLiteral("new:443"), QStringLiteral("mine:443")};
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), merged);
    QVERIFY(rig.tunnel->isManaged(QStringLiteral("new:443")));
    QVERIFY(!rig.tunnel->isManaged(QStringLiteral("mine:443")));
    // A restart shows that the merged list was really written, and that saving resumed after the
    // failure.
    rig.build();
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), merged);
}

// Sorting favourites to the front moves rows, so everything tied to an index has to move with its
// server: the selection and the latencies.
void TunnelSettingsTest::favouritesComeFirstAndKeepSelectionAndLatency()
{
    TunnelRig rig;
    QList<TunnelConfig> configs;
    for (const char *server : {"a:1", "b:1", "c:1", "d:1"})
        configs << TunnelRig::config(QString::fromLatin1(server));
    rig.prefs.setText(TunnelProvider::savedConfigsKey, plainJson(configs));
    rig.prefs.setInteger(TunnelProvider::activeConfigIndexKey, 1);
    rig.prefs.setTextList(TunnelProvider::favoriteConfigsKey, {QStringLiteral("d:1"), QStringLiteral("b:1")});
    rig.run(rig.tunnel->loadConfig());
    // Favourites keep their order from the saved list, not from the favourites list: d and b are
    // marked in that order, yet b comes first. The selection was stored as 1, which was b, and
    // becomes 0.
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), (QStringList{"b:1", "d:1", "a:1", "c:1"}));
    QCOMPARE(rig.tunnel->activeIndex(), 0);

    rig.engine.answer(QStringLiteral("testConnection"), latencyJson(42));
    rig.run(rig.tunnel->pingAllServers());
    // The probes after the sync wait, so the measured latencies show.
    rig.engine.holdNext(QStringLiteral("testConnection"));
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("a:1"))}));
    // Sorting again after the sync keeps every latency with its server.
    QCOMPARE(rig.tunnel->activeLabel(), QStringLiteral("b"));
    QCOMPARE(rig.tunnel->activeLatency(), QVariant(42));
}

// Covers the three outcomes of a sync: a delivered server is added or updated, a managed server
// that is no longer delivered goes, and a server of the user's own stays.
void TunnelSettingsTest::syncMergesManagedConfigs()
{
    TunnelRig rig;
    rig.run(rig.tunnel->loadConfig());
    rig.addServers({QStringLiteral("user:443"), QStringLiteral("shared:443")});
    rig.run(rig.tunnel->syncManagedConfigs(
        {TunnelRig::config(QStringLiteral("m1:443")), TunnelRig::config(QStringLiteral("m2:443"))}));
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()),
             (QStringList{"user:443", "shared:443", "m1:443", "m2:443"}));
    QVERIFY(rig.tunnel->isManaged(QStringLiteral("m1:443")));
    QVERIFY(!rig.tunnel->isManaged(QStringLiteral("user:443")));

    // The account delivers a server the user had added by hand. The address decides that they are
    // the same, so the entry is updated in its place instead of being listed twice.
    TunnelConfig sharedFromAccount = TunnelRig::config(QStringLiteral("shared:443"));
    sharedFromAccount.sni = QStringLiteral("account.example");
    QSignalSpy notified(rig.tunnel.get(), &TunnelProvider::configsChanged);
    rig.run(rig.tunnel->syncManagedConfigs({sharedFromAccount, TunnelRig::config(QStringLiteral("m2:443"))}));
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), (QStringList{"user:443", "shared:443", "m2:443"}));
    QCOMPARE(rig.tunnel->configs().at(1).sni, QStringLiteral("account.example"));
    // The delivery also takes over the ownership, which is why shared:443 disappears with the
    // empty delivery below although the user had added it first.
    QVERIFY(rig.tunnel->isManaged(QStringLiteral("shared:443")));
    QVERIFY(notified.count() >= 1);
    QCOMPARE(rig.prefs.textList(TunnelProvider::managedConfigKeysKey),
             (QStringList{"shared:443", "m2:443"}));

    // An empty delivery removes every managed configuration, none of the user's.
    rig.run(rig.tunnel->syncManagedConfigs({}));
    QCOMPARE(TunnelRig::serversOf(rig.tunnel->configs()), QStringList{"user:443"});
}

// The selection follows the server's address, not its position. When the selected server is gone,
// it falls back to the first one left, here user:443.
void TunnelSettingsTest::syncFollowsTheSelection_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("delivered");
    QTest::addColumn<QString>("expectedSelection");
    QTest::newRow("selected server moves") << "m2:443" << QStringList{"m0:443", "m2:443"} << "m2:443";
    QTest::newRow("selected server gone") << "m1:443" << QStringList{"m2:443"} << "user:443";
    QTest::newRow("user server stays selected") << "user:443" << QStringList{} << "user:443";
}

void TunnelSettingsTest::syncFollowsTheSelection()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, delivered);
    QFETCH(QString, expectedSelection);
    TunnelRig rig;
    rig.run(rig.tunnel->loadConfig());
    rig.addServers({QStringLiteral("user:443")});
    rig.engine.answer(QStringLiteral("testConnection"), latencyJson(5));
    rig.run(rig.tunnel->syncManagedConfigs(
        {TunnelRig::config(QStringLiteral("m1:443")), TunnelRig::config(QStringLiteral("m2:443"))}));
    // The sync starts its probes by itself and does not wait for them. All three servers need a
    // latency before the next step, or the final loop could not tell a lost value from one never
    // measured.
    QVERIFY(QTest::qWaitFor([&] { return rig.tunnel->latencies().size() == 3; }, 10000));
    const int at = int(TunnelRig::serversOf(rig.tunnel->configs()).indexOf(selected));
    rig.run(rig.tunnel->selectConfig(at));
    // Make the probes of the next sync wait, so the old latencies show.
    rig.engine.holdNext(QStringLiteral("testConnection"));
    QList<TunnelConfig> list;
    for (const QString &server : delivered)
        list << TunnelRig::config(server);
    rig.run(rig.tunnel->syncManagedConfigs(list));
    QCOMPARE(rig.tunnel->activeConfig()->server, expectedSelection);
    // The stored index has to be updated along with the selection, or a restart would select
    // whichever server now sits at the old position.
    QCOMPARE(rig.prefs.integer(TunnelProvider::activeConfigIndexKey), rig.tunnel->activeIndex());
    const QHash<int, int> latencies = rig.tunnel->latencies();
    for (int i = 0; i < rig.tunnel->configs().size(); ++i) {
        // Here m0:443 is the one server that was never probed, so it must have no entry. A value
        // under its index would be one left behind by another server.
        const bool known = rig.tunnel->configs().at(i).server != QStringLiteral("m0:443");
        QCOMPARE(latencies.contains(i), known);
    }
    // Lets the probe held above go on, so that its thread does not stay blocked after the test.
    rig.engine.release(QStringLiteral("testConnection"));
}

void TunnelSettingsTest::stateSurvivesARestart()
{
    TunnelRig rig;
    // Written to the store before the load, which is where the model picks up its favourites.
    rig.prefs.setTextList(TunnelProvider::favoriteConfigsKey, {QStringLiteral("fav:443")});
    rig.run(rig.tunnel->loadConfig());
    rig.addServers({QStringLiteral("one:443")});
    rig.run(rig.tunnel->syncManagedConfigs(
        {TunnelRig::config(QStringLiteral("m:443")), TunnelRig::config(QStringLiteral("fav:443"))}));
    rig.run(rig.tunnel->selectConfig(2));
    // The address is read back rather than assumed, because the favourite moves to the front and
    // shifts the other rows.
    const QString selected = rig.tunnel->activeConfig()->server;
    TunnelRig::changeEverySetting(*rig.tunnel);
    const QList<TunnelConfig> before = rig.tunnel->configs();

    rig.build();
    rig.run(rig.tunnel->loadConfig());
    TunnelProvider &t = *rig.tunnel;
    // Compares whole configurations in order, so a lost field fails here as well as a lost server.
    QCOMPARE(t.configs(), before);
    QCOMPARE(TunnelRig::serversOf(t.configs()).first(), QStringLiteral("fav:443"));
    QCOMPARE(t.activeConfig()->server, selected);
    QVERIFY(t.isManaged(QStringLiteral("m:443")));
    TunnelRig::checkEverySettingChanged(t);
    QVERIFY(!everythingStored(rig.prefs).contains(QStringLiteral("PSK-SECRET")));
}

// Removes what belongs to the account, meaning servers, selection, favourites, managed keys and
// latencies, and leaves the settings of the device as they were.
void TunnelSettingsTest::resetForgetsTheAccountButKeepsSettings()
{
    TunnelRig rig;
    rig.prefs.setTextList(TunnelProvider::favoriteConfigsKey, {QStringLiteral("a:443")});
    rig.run(rig.tunnel->loadConfig());
    rig.addServers({QStringLiteral("a:443")});
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("m:443"))}));
    rig.run(rig.tunnel->setKillSwitch(true));
    QSignalSpy notified(rig.tunnel.get(), &TunnelProvider::configsChanged);
    rig.run(rig.tunnel->resetAccountState());
    QVERIFY(rig.tunnel->configs().isEmpty());
    QVERIFY(rig.tunnel->favorites().isEmpty());
    QVERIFY(rig.tunnel->managedKeys().isEmpty());
    QVERIFY(rig.tunnel->latencies().isEmpty());
    QCOMPARE(rig.tunnel->activeIndex(), -1);
    // One notification for the whole reset, not one for each thing that is cleared.
    QCOMPARE(notified.count(), 1);
    // The keys must be gone, not merely emptied, so that the next load finds the store as on a
    // fresh install.
    for (const QString &key : {TunnelProvider::savedConfigsKey, TunnelProvider::activeConfigIndexKey,
                               TunnelProvider::favoriteConfigsKey, TunnelProvider::managedConfigKeysKey})
        QVERIFY2(!rig.prefs.contains(key), qPrintable(key));
    QCOMPARE(rig.tunnel->killSwitch(), true);
    QCOMPARE(rig.prefs.boolean(TunnelProvider::killSwitchKey), true);
}

// The first column doubles as the name of the Qt property, the second is the raw key in the store.
// An empty third column skips the engine checks for that setting.
void TunnelSettingsTest::settersStoreAndPushLive_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("liveExport");
    QTest::newRow("kill switch") << "killSwitch" << "kill_switch" << "setKillSwitch";
    QTest::newRow("DNS upstream") << "dnsUpstream" << "dns_upstream" << "setDnsUpstream";
    QTest::newRow("system kill switch") << "systemKillSwitch" << "system_kill_switch" << "";
    QTest::newRow("IPv6") << "disableIPv6" << "disable_ipv6" << "";
    QTest::newRow("auto-connect") << "autoConnect" << "auto_connect" << "";
}

void TunnelSettingsTest::settersStoreAndPushLive()
{
    QFETCH(QString, setting);
    QFETCH(QString, key);
    QFETCH(QString, liveExport);
    TunnelRig rig;
    rig.addServers({QStringLiteral("h:443")});
    auto change = [&](int round) {
        TunnelProvider &t = *rig.tunnel;
        const bool on = round % 2 == 0;
        if (setting == QLatin1String("killSwitch"))
            return t.setKillSwitch(on);
        if (setting == QLatin1String("systemKillSwitch"))
            return t.setSystemKillSwitch(on);
        if (setting == QLatin1String("disableIPv6"))
            return t.setDisableIPv6(on);
        if (setting == QLatin1String("autoConnect"))
            return t.setAutoConnect(on);
        return t.setDnsUpstream(QStringLiteral("10.0.0.%1:53").arg(round));
    };
    // Connecting pushes the kill switch once by itself. The count after the live change is
    // therefore 1 + 1 = 2 for the kill switch and 1 + 0 = 1 for the DNS upstream.
    const int pushesAtConnect = liveExport == QLatin1String("setKillSwitch") ? 1 : 0;

    QSignalSpy settings(rig.tunnel.get(), &TunnelProvider::settingsChanged);
    rig.run(change(1));
    // For the switches that are off by default, round 1 sets the value they already have. It must
    // still be stored and announced exactly once.
    QCOMPARE(settings.count(), 1);
    QVERIFY(rig.prefs.contains(key));
    // Reads through the property system instead of the getter, so a property that is missing or
    // bound to the wrong getter fails here. A false bool converts to the text "false".
    QCOMPARE(rig.tunnel->property(setting.toLatin1()).toString(),
             setting == QLatin1String("dnsUpstream") ? QStringLiteral("10.0.0.1:53")
                                                     : QStringLiteral("false"));
    // Without a tunnel the change is stored and nothing is pushed.
    if (!liveExport.isEmpty())
        QCOMPARE(rig.engine.callCount(liveExport), 0);

    rig.run(rig.tunnel->connect());
    rig.run(change(2));
    if (!liveExport.isEmpty()) {
        QCOMPARE(rig.engine.callCount(liveExport), 1 + pushesAtConnect);
        const QString expectedArg = setting == QLatin1String("dnsUpstream")
            ? QStringLiteral("10.0.0.2:53") : QStringLiteral("true");
        QCOMPARE(rig.engine.lastCall(liveExport)->args, QStringList{expectedArg});
    }
}

// A store that refuses to write must not hold back the effect of a change: the caller gets the
// StoreError, but the model and the running engine already have the new value.
void TunnelSettingsTest::failingStoreStillReachesTheEngine()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h:443")});
    rig.run(rig.tunnel->connect());
    // Switched on after the server was added and the tunnel connected, because those steps write
    // to the store too.
    rig.prefs.writeFailure().always();
    QVERIFY_THROWS_EXCEPTION(StoreError, rig.run(rig.tunnel->setKillSwitch(true)));
    QCOMPARE(rig.tunnel->killSwitch(), true);
    QCOMPARE(rig.engine.lastCall(QStringLiteral("setKillSwitch"))->args, QStringList{"true"});

    // A configuration that could not be stored is still listed.
    QSignalSpy notified(rig.tunnel.get(), &TunnelProvider::configsChanged);
    QVERIFY_THROWS_EXCEPTION(StoreError, rig.run(rig.tunnel->addConfig(TunnelRig::config(QStringLiteral("x:1")))));
    QCOMPARE(rig.tunnel->configs().size(), 2);
    QVERIFY(notified.count() >= 1);
}

// An empty override means no override. It has to vanish from the store and from the start request,
// not be passed on as an empty value.
void TunnelSettingsTest::fingerprintOverrideRemovedWhenEmpty()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h:443")});
    rig.tunnel->setDesktopVpnEnabled(false);
    rig.run(rig.tunnel->setTlsFingerprintOverride(QStringLiteral("chrome_120")));
    QCOMPARE(rig.prefs.text(TunnelProvider::tlsFingerprintOverrideKey), QStringLiteral("chrome_120"));
    rig.run(rig.tunnel->setTlsFingerprintOverride(QString()));
    QVERIFY(!rig.prefs.contains(TunnelProvider::tlsFingerprintOverrideKey));
    rig.run(rig.tunnel->connect());
    // The first argument of startTunnel is the request text. The name of the field must be absent
    // from it altogether.
    const QString request = rig.engine.lastCall(QStringLiteral("startTunnel"))->args.first();
    QVERIFY(!request.contains(QStringLiteral("tls_fingerprint_override")));
}

// The engine can turn the request down in two ways, by answering with an error text or by the call
// itself failing. Both have to end in the same rollback.
void TunnelSettingsTest::autostartRollsBackOnRefusal_data()
{
    QTest::addColumn<bool>("raises");
    QTest::newRow("engine refuses") << false;
    QTest::newRow("engine call fails") << true;
}

void TunnelSettingsTest::autostartRollsBackOnRefusal()
{
    QFETCH(bool, raises);
    TunnelRig rig;
    if (raises)
        rig.engine.fail(QStringLiteral("installAutostart"), QStringLiteral("no library"));
    else
        rig.engine.answer(QStringLiteral("installAutostart"), QStringLiteral("access denied"));
    // Records the value at the moment of each signal, since the getter afterwards would show the
    // final state alone.
    QList<bool> seen;
    QObject::connect(rig.tunnel.get(), &TunnelProvider::settingsChanged, rig.tunnel.get(),
                     [&] { seen << rig.tunnel->autostart(); });
    rig.run(rig.tunnel->setAutostart(true));
    // The switch turns on at once and goes back when the engine refuses, so listeners see true and
    // then false.
    QCOMPARE(seen, (QList<bool>{true, false}));
    QCOMPARE(rig.tunnel->autostart(), false);
    QCOMPARE(rig.tunnel->lastError(), raises ? QStringLiteral("no library") : QStringLiteral("access denied"));
    // The preference is written after the engine has agreed, so a refused attempt leaves no key
    // behind.
    QVERIFY(!rig.prefs.contains(TunnelProvider::autostartKey));

    rig.engine.answer(QStringLiteral("installAutostart"), QString());
    rig.run(rig.tunnel->setAutostart(true));
    QCOMPARE(rig.prefs.boolean(TunnelProvider::autostartKey), true);
    // Two calls: the refused one above and the one that has just succeeded.
    QCOMPARE(rig.engine.callCount(QStringLiteral("installAutostart")), 2);
    rig.run(rig.tunnel->setAutostart(false));
    // Switching off stores an explicit false, where a refused install leaves the key absent.
    QCOMPARE(rig.prefs.boolean(TunnelProvider::autostartKey), false);
    QCOMPARE(rig.engine.callCount(QStringLiteral("uninstallAutostart")), 1);
}

// The preference says off while the engine reports autostart as installed. The load has to believe
// the engine, whose answer reflects what is really set up.
void TunnelSettingsTest::engineAutostartStateWins()
{
    TunnelRig rig;
    rig.prefs.setBoolean(TunnelProvider::autostartKey, false);
    rig.engine.setAutostartInstalled(true);
    rig.run(rig.tunnel->loadConfig());
    QCOMPARE(rig.tunnel->autostart(), true);
}

// Measures three servers with three outcomes: one probe never answers in time, one succeeds and
// one reports an error.
void TunnelSettingsTest::pingMeasuresEveryServer()
{
    TunnelProvider::Timing timing = TunnelRig::quickTiming();
    // Long enough for the answering probes on a loaded machine: only the
    // held one may reach it.
    timing.pingLimit = 1s;
    TunnelRig rig(timing);
    TunnelConfig obfs = TunnelRig::config(QStringLiteral("obfs:443"));
    // This transport is probed through testConnectionFull instead of testConnection, which lets
    // the test give it an answer of its own.
    obfs.transport = QStringLiteral("obfs");
    rig.run(rig.tunnel->addConfig(TunnelRig::config(QStringLiteral("slow:443"))));
    rig.run(rig.tunnel->addConfig(obfs));
    rig.run(rig.tunnel->addConfig(TunnelRig::config(QStringLiteral("bad:443"))));

    // Holds one testConnection call, and the other one gets the refusal scripted below. Both
    // outcomes count as -1, so the result does not depend on which server's call is the held one.
    rig.engine.holdNext(QStringLiteral("testConnection"));
    rig.engine.answer(QStringLiteral("testConnectionFull"), latencyJson(33));
    rig.engine.answer(QStringLiteral("testConnection"), QStringLiteral(R"({"error":"refused"})"));
    QSignalSpy latencies(rig.tunnel.get(), &TunnelProvider::latenciesChanged);
    rig.run(rig.tunnel->pingAllServers());
    QCOMPARE(latencies.count(), 3);
    // A latency of -1 stands for a failed measurement, which differs from having no entry at all.
    // The held probe ends up there through pingLimit, although its engine call is still running.
    QCOMPARE(rig.tunnel->latencies(), (QHash<int, int>{{0, -1}, {1, 33}, {2, -1}}));
    // The obfuscated transport's probe carries its key.
    QCOMPARE(rig.engine.lastCall(QStringLiteral("testConnectionFull"))->args.last(),
             QStringLiteral("PSK-SECRET-obfs"));
    rig.engine.release(QStringLiteral("testConnection"));
}

void TunnelSettingsTest::selectConfigIgnoresOutOfRange()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("a:1"), QStringLiteral("b:1")});
    QSignalSpy selection(rig.tunnel.get(), &TunnelProvider::activeIndexChanged);
    // With two servers the valid indexes are 0 and 1, so 2 is the first one past the end. The
    // calls must finish without an exception and without a signal.
    for (int index : {-1, 2, 99})
        rig.run(rig.tunnel->selectConfig(index));
    QCOMPARE(selection.count(), 0);
    rig.run(rig.tunnel->selectConfig(1));
    QCOMPARE(rig.tunnel->activeIndex(), 1);
    QCOMPARE(rig.prefs.integer(TunnelProvider::activeConfigIndexKey), 1);
    // Selecting a server while disconnected changes the selection and does not start a tunnel.
    QCOMPARE(rig.tunnel->state(), TunnelState::Disconnected);
}

void TunnelSettingsTest::listModelFollowsTheModel()
{
    TunnelRig rig;
    TunnelConfigListModel *model = rig.tunnel->configModel();
    // Watches the model from before the first row exists and fails the test when a change breaks
    // the rules of QAbstractItemModel, such as inserting rows without announcing them.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    rig.run(rig.tunnel->loadConfig());
    rig.addServers({QStringLiteral("user.example:443")});
    rig.engine.answer(QStringLiteral("testConnection"), latencyJson(12));
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("m.example:8443"))}));
    rig.run(rig.tunnel->pingAllServers());
    QCOMPARE(model->count(), 2);
    const QModelIndex user = model->index(0);
    const QModelIndex managed = model->index(1);
    const QHash<int, QByteArray> roles = model->roleNames();
    // Looks a role up by its name, the way a QML delegate refers to it. A name that is not in the
    // table gives role 0 rather than an error, so a wrong name shows up as a wrong value.
    auto role = [&](const QModelIndex &index, const QByteArray &name) {
        return model->data(index, roles.key(name));
    };
    QCOMPARE(role(user, "label"), QVariant(QStringLiteral("user.example")));
    // Nothing has been selected explicitly so far: the first server added became the selected one.
    QCOMPARE(role(user, "selected"), QVariant(true));
    QCOMPARE(role(user, "managed"), QVariant(false));
    QCOMPARE(role(managed, "managed"), QVariant(true));
    QCOMPARE(role(managed, "server"), QVariant(QStringLiteral("m.example:8443")));
    QCOMPARE(role(managed, "latency"), QVariant(12));

    // Created after the setup, so that the count covers the change of selection alone.
    QSignalSpy rowChanged(model, &QAbstractItemModel::dataChanged);
    rig.run(rig.tunnel->selectConfig(1));
    // Two rows change, the one that loses the selection and the one that gains it. A view would
    // keep showing the old row as selected if its signal were left out.
    QCOMPARE(rowChanged.count(), 2);
    QCOMPARE(role(managed, "selected"), QVariant(true));
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included at
// the end. Without it the meta-object would be undefined when linking.
KORVEX_TEST_GUILESS_MAIN(TunnelSettingsTest)
#include "tunnel_settings_test.moc"
