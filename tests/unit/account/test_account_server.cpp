#include "account/account_preferences.h"
#include "account/account_server.h"
#include "support/memory_preference_store.h"

#include <QTest>

class AccountServerTest : public QObject
{
    Q_OBJECT

private slots:
    // The build's URL wins over a stored one, because the session stored
    // beside it belongs to the server the build names; a build without one
    // keeps what is stored.
    void loadingPrefersTheBuildsUrl_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QString>("buildDefault");
        QTest::addColumn<QString>("url"); // empty: none
        QTest::addColumn<bool>("usesDefault");
        QTest::newRow("first start") << "" << "https://k.example/api" << "https://k.example/api"
                                     << true;
        QTest::newRow("another build") << "https://old.example/api" << "https://k.example/api"
                                       << "https://k.example/api" << true;
        QTest::newRow("padded build URL") << "" << " https://k.example/api\n"
                                          << "https://k.example/api" << true;
        QTest::newRow("build without a URL") << "https://old.example/api" << ""
                                             << "https://old.example/api" << false;
        QTest::newRow("nothing anywhere") << "" << "" << "" << false;
    }

    void loadingPrefersTheBuildsUrl()
    {
        QFETCH(QString, stored);
        QFETCH(QString, buildDefault);
        QFETCH(QString, url);
        QFETCH(bool, usesDefault);
        MemoryPreferenceStore store;
        if (!stored.isEmpty())
            store.setText(AccountServer::kUrlKey, stored);
        AccountPreferences preferences(store);
        AccountServer server(preferences, buildDefault, "korvex-linux/test",
                             std::chrono::milliseconds(1000));
        server.load();
        QCOMPARE(server.url().value_or(QString()), url);
        QCOMPARE(store.text(AccountServer::kUrlKey).value_or(QString()), url);
        QCOMPARE(server.usesDefault(), usesDefault);
        QCOMPARE(bool(server.makeService()), !url.isEmpty());
    }

    // Applying a build without a URL leaves the client without a server
    // rather than with one it can no longer trust.
    void applyingAnEmptyDefaultLeavesNoServer()
    {
        MemoryPreferenceStore store;
        store.setText(AccountServer::kUrlKey, "https://old.example/api");
        AccountPreferences preferences(store);
        AccountServer server(preferences, "", "korvex-linux/test", std::chrono::milliseconds(1000));
        server.load();
        server.useDefault();
        QVERIFY(server.usesDefault());
        QCOMPARE(server.url(), std::optional<QString>(""));
        QVERIFY(!server.makeService());
        QCOMPARE(server.webOrigin(), QString());
    }

    // The stored URL is a cache: a store that fails to read counts as
    // nothing stored.
    void anUnreadableStoreCountsAsEmpty()
    {
        MemoryPreferenceStore store;
        store.setText(AccountServer::kUrlKey, "https://old.example/api");
        store.readFailure().always();
        AccountPreferences preferences(store);
        AccountServer server(preferences, "", "korvex-linux/test", std::chrono::milliseconds(1000));
        server.load();
        QVERIFY(!server.url());
        QVERIFY(!server.makeService());
    }
};

QTEST_GUILESS_MAIN(AccountServerTest)
#include "test_account_server.moc"
