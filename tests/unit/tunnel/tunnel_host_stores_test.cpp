// The tunnel model over the stores the client really keeps on this host: the
// preferences file, the secret file and the data protection keyed from it.
// A restart is a new model over new store objects on the same files.

#include "tunnel_rig.h"

#include "platform/aes_gcm_data_protection.h"
#include "platform/file_secure_store.h"
#include "platform/settings_preference_store.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "tunnel/saved_config_codec.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

// The rig gives "legacy:443" the key "PSK-SECRET-legacy", so a raw byte search for this prefix
// finds such a key inside any format that keeps it readable.
const QByteArray pskMark = "PSK-SECRET-";

// What the client opens at start-up, in the same order.
struct HostStores
{
    explicit HostStores(const TempHome &home)
        : secrets(home.dataDir() + QStringLiteral("/korvex/secure_store_v1.json"))
        , protection(secrets)
    {
    }

    SettingsPreferenceStore prefs;
    // Must stay declared before protection: members are built in declaration order, and protection
    // is constructed from this store.
    FileSecureStore secrets;
    AesGcmDataProtection protection;
};

struct Client
{
    // Holds references into the stores, so a HostStores has to be created before its Client and
    // outlive it.
    explicit Client(HostStores &stores)
        : split(stores.prefs)
        , tunnel(TunnelRig::lastingEngine().bridge, stores.prefs, stores.protection,
                 TunnelProvider::Seams{nullptr, nullptr, TunnelRig::quickTiming()})
    {
        // Attached before either load, so the tunnel knows its split rules model by the time saved
        // state is read.
        tunnel.setSplitTunnelProvider(&split);
        awaitTask(tunnel.loadConfig().task());
        awaitTask(split.loadRules().task());
    }

    void run(const AsyncOperation &operation) { awaitTask(operation.task()); }

    // Declared ahead of tunnel, which is handed a pointer to it: destruction runs in reverse, so
    // the tunnel goes first.
    SplitTunnelProvider split;
    TunnelProvider tunnel;
};

// Every file under the home that holds a pre-shared key in the clear.
QStringList filesWithAPsk(const TempHome &home)
{
    QStringList found;
    // QDir::Hidden is needed because a file iterator skips hidden files by default, and a key in
    // one of those would go unnoticed.
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(pskMark))
            found << file.fileName();
    }
    return found;
}

} // namespace

class TunnelHostStoresTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the test function, so the name is set before any store is opened.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("korvex")); }
    void stateSurvivesARestartWithNoPskInAnyFile();
};

void TunnelHostStoresTest::stateSurvivesARestartWithNoPskInAnyFile()
{
    TempHome home;
    QList<TunnelConfig> before;
    // These outlive the block below; the block's end destroys the first client and its stores, so
    // what the second client shows can only come from the files.
    QString selected;
    {
        HostStores stores(home);
        // What an earlier version left: the saved list as plain JSON.
        auto legacy = nlohmann::ordered_json::array();
        legacy.push_back(TunnelRig::config(QStringLiteral("legacy:443")).toMap());
        stores.prefs.setText(TunnelProvider::savedConfigsKey, QString::fromStdString(legacy.dump()));
        stores.prefs.setTextList(TunnelProvider::favoriteConfigsKey, {QStringLiteral("fav:443")});
        // Proves that the search does find a readable key. Without this, the empty result after
        // the restart would mean nothing.
        QCOMPARE(filesWithAPsk(home), QStringList{SettingsPreferenceStore::hostLocation()});

        Client client(stores);
        QCOMPARE(TunnelRig::serversOf(client.tunnel.configs()), QStringList{"legacy:443"});
        client.run(client.tunnel.addConfig(TunnelRig::config(QStringLiteral("user:443"))));
        client.run(client.tunnel.syncManagedConfigs(
            {TunnelRig::config(QStringLiteral("m:443")), TunnelRig::config(QStringLiteral("fav:443"))}));
        // Selection goes by position, and the sync may have moved rows, so the index is looked up
        // in the list as it now stands.
        client.run(client.tunnel.selectConfig(int(TunnelRig::serversOf(client.tunnel.configs()).indexOf("m:443"))));
        TunnelRig::changeEverySetting(client.tunnel);
        client.split.addExcludedDomain(QStringLiteral("bank.example"));
        before = client.tunnel.configs();
        selected = client.tunnel.activeConfig()->server;
    }

    HostStores stores(home);
    QVERIFY(!SavedConfigCodec::isPlain(*stores.prefs.text(TunnelProvider::savedConfigsKey)));
    QCOMPARE(filesWithAPsk(home), QStringList());

    Client client(stores);
    const TunnelProvider &t = client.tunnel;
    // "fav:443" was synced last yet is expected first, because it was stored as a favorite before
    // the client opened.
    QCOMPARE(TunnelRig::serversOf(t.configs()), (QStringList{"fav:443", "legacy:443", "user:443", "m:443"}));
    QCOMPARE(t.configs(), before);
    QCOMPARE(t.configs().at(1).psk, QStringLiteral("PSK-SECRET-legacy"));
    QCOMPARE(t.activeConfig()->server, selected);
    QCOMPARE(t.managedKeys(), (QSet<QString>{"m:443", "fav:443"}));
    TunnelRig::checkEverySettingChanged(t);
    QCOMPARE(client.split.excludedDomains(), QStringList{"bank.example"});
}

KORVEX_TEST_GUILESS_MAIN(TunnelHostStoresTest)
#include "tunnel_host_stores_test.moc"
