/*
 * Exercises the catalog of server locations against a scripted HTTP server: finding a server by
 * host, forgetting during a load, and having no service at all. Each test, and each data row, gets
 * a fresh chain of server, session and catalog, while the in-memory stores and the directory are
 * shared by all of them. The catalog gets its data through the account service set on the session,
 * so swapping that service changes what ensure() can return.
 */
#include "account/account_service.h"
#include "account/account_session.h"
#include "account/location_catalog.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/user_agent_client.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two countries with three servers: two in Berlin, one of them under an IPv6 address, and one in
// Amsterdam. The size checks below count the countries, not the servers.
const QByteArray locationCatalogBody =
    R"({"countries":[{"code":"de","cities":[{"name":"Berlin","servers":[)"
    R"({"id":"de-1","host":"10.0.0.1:443"},{"id":"de-2","host":"[fd00::2]:443"}]}]},)"
    R"({"code":"nl","cities":[{"name":"Amsterdam","servers":[{"id":"nl-1","host":"nl.example:8443"}]}]}]})";

} // namespace

class LocationCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _server->route("GET", "/v1/locations", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, locationCatalogBody);
        });
        // Built from the bottom up, as each object is handed the one made before it.
        _file = std::make_unique<SessionFileStore>(_dir.path(), _protection);
        _copies = std::make_unique<SessionCopies>(_prefs, _secure, _protection, *_file);
        _session = std::make_unique<AccountSession>(*_copies);
        auto client = std::make_shared<UserAgentClient>("korvex-linux/test",
                                                        std::chrono::milliseconds(5000));
        _session->setService(
            std::make_shared<AccountService>(_server->baseUrl().toString(), std::move(client)));
        _catalog = std::make_unique<LocationCatalog>(*_session);
    }

    void cleanup()
    {
        // The catalog goes first because it was built on the session. Both are gone before the
        // next init() replaces the file store and the copies beneath them.
        _catalog.reset();
        _session.reset();
    }

    void aServerIsFoundByTheHostItIsReachedAt_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("serverId");
        QTest::newRow("first of a city") << "10.0.0.1:443" << "de" << "de-1";
        QTest::newRow("IPv6") << "[fd00::2]:443" << "de" << "de-2";
        QTest::newRow("another country") << "nl.example:8443" << "nl" << "nl-1";
        QTest::newRow("same address, another port") << "10.0.0.1:8443" << "" << "";
        QTest::newRow("unknown") << "10.9.9.9:443" << "" << "";
    }

    void aServerIsFoundByTheHostItIsReachedAt()
    {
        QFETCH(QString, host);
        QFETCH(QString, country);
        QFETCH(QString, serverId);
        // A lookup before the first load finds nothing, even for a listed host.
        QVERIFY(!_catalog->pathByHost(host));
        awaitTask(_catalog->ensure());
        const std::optional<LocationPath> path = _catalog->pathByHost(host);
        // An empty country in the row means that no path is expected.
        QCOMPARE(path.has_value(), !country.isEmpty());
        if (path) {
            QCOMPARE(path->country.code, country);
            QCOMPARE(path->server.id, serverId);
        }
    }

    // A sign-out while the catalog is on its way: the caller that asked gets
    // its answer, but the next account does not inherit it.
    void aCatalogAskedForBeforeForgettingIsNotKept()
    {
        QSignalSpy changed(_catalog.get(), &LocationCatalog::changed);
        // The task runs up to its first suspension at once, so the load is already under way when
        // forget() is called.
        QCoro::Task<QList<LocationCountry>> loading = _catalog->ensure();
        _catalog->forget();
        QCOMPARE(awaitTask(std::move(loading)).size(), 2);
        // The late answer reached its caller, but it is neither stored nor announced by changed().
        QVERIFY(!_catalog->countries());
        QCOMPARE(changed.size(), 0);

        // Forgetting does not block later loads: this one is kept and signalled exactly once.
        awaitTask(_catalog->ensure());
        QCOMPARE(_catalog->countries()->size(), 2);
        QCOMPARE(changed.size(), 1);
    }

    void withoutAServerTheCatalogIsEmpty()
    {
        _session->setService(nullptr);
        QVERIFY(awaitTask(_catalog->ensure(true)).isEmpty());
        // The caller gets an empty list, yet the catalog stays unset, so "not loaded" is not
        // mistaken for "no countries".
        QVERIFY(!_catalog->countries());
        QVERIFY(_server->requests().isEmpty());
    }

private:
    // Members are destroyed in reverse order, so the catalog and the session go before the stores
    // they were built on.
    QTemporaryDir _dir;
    MemoryPreferenceStore _prefs;
    MemorySecureStore _secure;
    MemoryDataProtection _protection;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<SessionFileStore> _file;
    std::unique_ptr<SessionCopies> _copies;
    std::unique_ptr<AccountSession> _session;
    std::unique_ptr<LocationCatalog> _catalog;
};

KORVEX_TEST_GUILESS_MAIN(LocationCatalogTest)
#include "test_location_catalog.moc"
