/*
 * Drives an account session against a scripted HTTP server and in-memory stores to settle when
 * tokens are refreshed, what is retried and which tokens survive a failure. A test typically puts
 * a session in place with adopt(), scripts the server's answers, then calls either getMe(), which
 * goes through withAccess(), or one of the refresh methods directly. The recorded requests, the
 * current session and the stored copies are then compared with what should have happened. Access
 * and refresh tokens carry a name such as "old" or "new", so a header or body shows which pair was
 * used.
 */
#include "account/account_service.h"
#include "account/account_session.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/user_agent_client.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

namespace {

// The one name fills both %1 places, so tokens("new") yields "new-access" and "new-refresh"; %2
// takes the lifetime in seconds.
ScriptedResponse tokens(const QString &name, int expiresIn = 3600)
{
    return ScriptedResponse::json(200, QStringLiteral(R"({"access_token":"%1-access",)"
                                                      R"("refresh_token":"%1-refresh",)"
                                                      R"("expires_in":%2})")
                                           .arg(name)
                                           .arg(expiresIn)
                                           .toUtf8());
}

// Both answers serve several tests unchanged; the 401 is used for /v1/me as well as for the
// refresh endpoint.
const ScriptedResponse profile = ScriptedResponse::json(200, R"({"account_id":"acc-1"})");
const ScriptedResponse unauthorised = ScriptedResponse::json(401, R"({"error":"unauthorized"})");

// The expiry is counted from the present moment, so a negative number gives a session that has
// already expired. The token names follow the same pattern as tokens().
Session sessionExpiringIn(qint64 seconds, const QString &name = "old")
{
    return Session{name + "-access", name + "-refresh",
                   QDateTime::currentDateTime().addSecs(seconds)};
}

// A body that is not JSON, or has no refresh_token string, makes this throw instead of comparing
// as an empty token.
QString refreshTokenSent(const RecordedRequest &request)
{
    return QString::fromStdString(
        nlohmann::json::parse(request.body.toStdString())["refresh_token"].get<std::string>());
}

} // namespace

class AccountSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so sessions, stored copies
    // and recorded requests do not leak from one to the next. The order follows the constructor
    // arguments: the stores come before _copies, _copies before _session, and the server listens
    // before its baseUrl() is read.
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _file = std::make_unique<SessionFileStore>(_dir->path(), _protection);
        // Both intervals are 10 ms, far below the five seconds QTRY_COMPARE waits by default,
        // which matters to the test that waits for a late preference write.
        _copies = std::make_unique<SessionCopies>(*_prefs, *_secure, _protection, *_file,
                                                  SessionCopies::Timing{10ms, 10ms});
        _session = std::make_unique<AccountSession>(*_copies);
        _service = std::make_shared<AccountService>(
            _server->baseUrl().toString(), std::make_shared<UserAgentClient>("korvex-linux/test"));
        _session->setService(_service);
    }

    // Runs after each test and data row, so a request the server did not expect fails the test
    // even when its own comparisons passed.
    void cleanup()
    {
        QVERIFY2(_server->unexpected().isEmpty(), qPrintable(_server->unexpected().join("; ")));
    }

    // The 401 in the exception does not come from the server: the empty request list shows that it
    // was raised locally.
    void withoutASessionNothingIsSent()
    {
        try {
            awaitTask(getMe());
            // QFAIL records the failure and returns from the function, so the checks after the try
            // block are reached only when the exception came.
            QFAIL("no exception");
        } catch (const AuthException &error) {
            QCOMPARE(error.code(), QString("not_logged_in"));
            QCOMPARE(error.statusCode(), 401);
        }
        QVERIFY(_server->requests().isEmpty());
    }

    // The rows place the limit somewhere between 30 and 61 seconds. The expiry is a fixed point in
    // time, so a new row near the limit needs room for the time the test itself takes.
    void aTokenCloseToItsExpiryIsRefreshedFirst_data()
    {
        QTest::addColumn<qint64>("secondsLeft");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("30 s left") << qint64(30) << true;
        QTest::newRow("already expired") << qint64(-5) << true;
        QTest::newRow("61 s left") << qint64(61) << false;
    }

    void aTokenCloseToItsExpiryIsRefreshedFirst()
    {
        QFETCH(qint64, secondsLeft);
        QFETCH(bool, refreshed);
        _session->adopt(sessionExpiringIn(secondsLeft));
        // The refresh is scripted ahead of the GET because it has to arrive first. The 61 s row
        // scripts the GET alone and expects the old token in its header.
        if (refreshed)
            _server->expect("POST", "/v1/auth/refresh", tokens("new"));
        _server->expect("GET", "/v1/me", profile);
        QCOMPARE(awaitTask(getMe()).accountId, QString("acc-1"));
        const QByteArray expected = refreshed ? "Bearer new-access" : "Bearer old-access";
        QCOMPARE(_server->requests().last().header("Authorization"), expected);
        QVERIFY(_server->scriptDone());
        if (refreshed) {
            QCOMPARE(_session->current()->accessToken, QString("new-access"));
            // The refreshed session is stored before it is used.
            QCOMPARE(awaitTask(_copies->read())->refreshToken, QString("new-refresh"));
        }
    }

    // Three requests with a nearly expired token should cost one refresh and three GETs, four
    // requests in all.
    void concurrentRequestsShareOneRefresh()
    {
        _session->adopt(sessionExpiringIn(10));
        int refreshes = 0;
        // Routes answer by path, however often they are asked, so a surplus refresh would be
        // counted here instead of running into the end of a script.
        _server->route("POST", "/v1/auth/refresh", [&](const RecordedRequest &) {
            ++refreshes;
            return tokens("new");
        });
        _server->route("GET", "/v1/me", [](const RecordedRequest &) { return profile; });
        // A QCoro task starts running when it is called, not when it is awaited, so all three are
        // under way before the first awaitTask() below.
        QCoro::Task<MeResponse> first = getMe();
        QCoro::Task<MeResponse> second = getMe();
        QCoro::Task<MeResponse> third = getMe();
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        awaitTask(std::move(third));
        QCOMPARE(refreshes, 1);
        const auto requests = _server->requests();
        QCOMPARE(requests.size(), 4);
        // mid(1) skips the refresh, which has to be the first request because each GET needs the
        // token it brings.
        for (const RecordedRequest &request : requests.mid(1))
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer new-access"));
    }

    // The token has an hour left, so the clock gives no reason to refresh; the 401 alone sets it
    // off. The script fixes the order as GET, refresh, GET.
    void a401IsRetriedOnceAfterARefresh()
    {
        _session->adopt(sessionExpiringIn(3600));
        _server->expect("GET", "/v1/me", unauthorised);
        _server->expect("POST", "/v1/auth/refresh", tokens("new"));
        _server->expect("GET", "/v1/me", profile);
        QCOMPARE(awaitTask(getMe()).accountId, QString("acc-1"));
        QCOMPARE(_server->requests().last().header("Authorization"),
                 QByteArray("Bearer new-access"));
        QVERIFY(_server->scriptDone());
    }

    // The retry happens once: after GET, refresh and GET the second 401 reaches the caller as an
    // ApiException, and the count of three rules out another round.
    void aSecond401IsTheCallersAnswer()
    {
        _session->adopt(sessionExpiringIn(3600));
        _server->expect("GET", "/v1/me", unauthorised);
        _server->expect("POST", "/v1/auth/refresh", tokens("new"));
        _server->expect("GET", "/v1/me", unauthorised);
        try {
            awaitTask(getMe());
            QFAIL("no exception");
        } catch (const ApiException &error) {
            QCOMPARE(error.statusCode(), 401);
        }
        QVERIFY(_server->scriptDone());
        QCOMPARE(_server->requests().size(), 3);
    }

    // A refresh that fails without a rejection leaves the request to try
    // its luck with the token it has.
    void aRefreshFailingForOtherReasonsDoesNotStopTheRequest()
    {
        // Five seconds left is enough to call for a refresh first, yet the old token has not
        // expired when the GET goes out with it.
        _session->adopt(sessionExpiringIn(5));
        _server->expect("POST", "/v1/auth/refresh", ScriptedResponse::json(500, "{}"));
        _server->expect("GET", "/v1/me", profile);
        QCOMPARE(awaitTask(getMe()).accountId, QString("acc-1"));
        QCOMPARE(_server->requests().last().header("Authorization"),
                 QByteArray("Bearer old-access"));
    }

    // Unlike a 500, a 401 from the refresh endpoint ends the attempt: the single recorded request
    // is the refresh, and /v1/me is not asked.
    void aRejectedRefreshBeforeTheRequestIsRaised()
    {
        _session->adopt(sessionExpiringIn(5));
        _server->expect("POST", "/v1/auth/refresh", unauthorised);
        QVERIFY_THROWS_EXCEPTION(AuthException, awaitTask(getMe()));
        QCOMPARE(_server->requests().size(), 1);
    }

    // Memory holds the "old" pair while the stores hold "rotated", as if the tokens had been
    // renewed elsewhere. After the 401 for old-refresh, recovery finds a different stored token
    // and sends that one instead.
    void aRejectedRefreshTokenIsRetriedWithARotatedStoredOne()
    {
        _session->adopt(sessionExpiringIn(3600));
        awaitTask(_copies->store(sessionExpiringIn(3600, "rotated")));
        _server->expect("POST", "/v1/auth/refresh", unauthorised);
        _server->expect("POST", "/v1/auth/refresh", tokens("new"));
        QCOMPARE(awaitTask(_session->refreshWithRecovery("old-refresh")).accessToken,
                 QString("new-access"));
        const auto requests = _server->requests();
        QCOMPARE(refreshTokenSent(requests.at(0)), QString("old-refresh"));
        QCOMPARE(refreshTokenSent(requests.at(1)), QString("rotated-refresh"));
    }

    // In both rows recovery has no other token to offer: the stores hold either the one just
    // rejected or none.
    void aRejectedRefreshTokenWithNothingNewerStored_data()
    {
        QTest::addColumn<bool>("storedSame");
        QTest::newRow("same token stored") << true;
        QTest::newRow("nothing stored") << false;
    }

    void aRejectedRefreshTokenWithNothingNewerStored()
    {
        QFETCH(bool, storedSame);
        _session->adopt(sessionExpiringIn(3600));
        if (storedSame)
            awaitTask(_copies->store(sessionExpiringIn(3600)));
        _server->expect("POST", "/v1/auth/refresh", unauthorised);
        try {
            awaitTask(_session->refreshWithRecovery("old-refresh"));
            QFAIL("no exception");
        } catch (const AuthException &error) {
            QCOMPARE(error.code(), QString("refresh_rejected"));
        }
        // A single request means the rejected token was not sent a second time.
        QCOMPARE(_server->requests().size(), 1);
    }

    // The server has rotated the tokens once it answered: a store that fails
    // must not cost them. They become current and reach the preference copy
    // once it can be written.
    void aRefreshThatCannotBeStoredYetKeepsItsTokens()
    {
        _session->adopt(sessionExpiringIn(3600));
        _server->expect("POST", "/v1/auth/refresh", tokens("first"));
        // Only one write fails, so the refresh meets the failure and a later attempt can succeed.
        _prefs->writeFailure().once();
        QCOMPARE(awaitTask(_session->refresh()).accessToken, QString("first-access"));
        QCOMPARE(_session->current()->refreshToken, QString("first-refresh"));
        // The secure store receives the new token although the preference write failed, so the two
        // copies are written independently.
        QCOMPARE(_secure->values().value(SessionCopies::kRefreshKey), QString("first-refresh"));
        // The preference copy is kept protected and has to be decrypted before comparing. A
        // missing key gives an empty string, which lets the polling below carry on until the late
        // write arrives.
        const auto preferenceCopy = [this] {
            const std::optional<QString> stored = _prefs->text(SessionCopies::kRefreshKey);
            return stored ? awaitTask(_protection.unprotect(*stored)) : QString();
        };
        // QTRY_COMPARE keeps the event loop turning while it polls, which gives the postponed
        // write a chance to run.
        QTRY_COMPARE(preferenceCopy(), QString("first-refresh"));
        QVERIFY(!_copies->hasUnsaved());
        // The next refresh sends the new token.
        _server->expect("POST", "/v1/auth/refresh", tokens("second"));
        QCOMPARE(awaitTask(_session->refresh()).accessToken, QString("second-access"));
        QCOMPARE(refreshTokenSent(_server->requests().last()), QString("first-refresh"));
    }

    // Signed out while the refresh request is on the wire: its answer must
    // bring back neither the session nor any stored copy.
    void aRefreshOutlivingASignOutBringsNothingBack()
    {
        _session->adopt(sessionExpiringIn(3600));
        // Fills the stores first, so the checks at the end prove that clearing emptied them and
        // not merely that they were never written.
        awaitTask(_copies->store(*_session->current()));
        // The clearing starts inside the server's handler but has to outlive it, so its task is
        // kept out here and awaited once the refresh has ended.
        std::optional<QCoro::Task<>> clearing;
        // The handler runs after the request was received and before its answer leaves, which puts
        // the sign-out exactly in between.
        _server->expect("POST", "/v1/auth/refresh", [&](const RecordedRequest &) {
            _session->forget();
            clearing.emplace(_copies->clear({}));
            return tokens("late");
        });
        try {
            awaitTask(_session->refresh());
            QFAIL("no exception");
        } catch (const AuthException &error) {
            QCOMPARE(error.code(), QString("not_logged_in"));
        }
        // The stores are inspected only after the clearing has finished; looking earlier could
        // catch them half emptied.
        awaitTask(std::move(*clearing));
        QVERIFY(!_session->current());
        QVERIFY(_prefs->keys().isEmpty());
        QVERIFY(_secure->values().isEmpty());
        QVERIFY(!QFile::exists(_file->path()));
        QVERIFY(!awaitTask(_copies->read()));
    }

    // A new sign-in during an old refresh keeps the new session.
    void aRefreshOfAReplacedSessionDoesNotReplaceItsSuccessor()
    {
        _session->adopt(sessionExpiringIn(3600));
        _server->expect("POST", "/v1/auth/refresh", [&](const RecordedRequest &) {
            // The new session is adopted before the answer goes out, so the late tokens belong to
            // a session that is no longer current.
            _session->adopt(sessionExpiringIn(3600, "successor"));
            return tokens("late");
        });
        QVERIFY_THROWS_EXCEPTION(AuthException, awaitTask(_session->refresh()));
        QCOMPARE(_session->current()->accessToken, QString("successor-access"));
        // Nothing is stored at all: adopt() changes only the session in memory, and the late
        // tokens were dropped before reaching the copies.
        QVERIFY(!awaitTask(_copies->read()));
    }

private:
    // The operation takes the token as a parameter, so withAccess() can run it again with a new
    // one after a refresh. It holds its own reference to the service, which stays alive as long as
    // the operation does.
    QCoro::Task<MeResponse> getMe()
    {
        AccountSession::Operation<MeResponse> operation = [service = _service](QString token) {
            return service->getMe(token);
        };
        return _session->withAccess<MeResponse>(std::move(operation));
    }

    // Held by value, so this one object serves the whole run while init() replaces the others.
    // Members are destroyed in reverse order: the session goes before the copies, the copies
    // before the stores, and this last.
    MemoryDataProtection _protection;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<SessionFileStore> _file;
    std::unique_ptr<SessionCopies> _copies;
    std::unique_ptr<AccountSession> _session;
    std::shared_ptr<AccountService> _service;
};

KORVEX_TEST_GUILESS_MAIN(AccountSessionTest)
#include "test_session_refresh.moc"
