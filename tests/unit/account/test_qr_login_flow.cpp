/*
 * Drives a QR sign-in from the request for a code to its end, against a scripted HTTP server and a
 * clock that moves only when a test advances it. A test queues the start answer and the poll
 * answers first, then calls begin() and waits for the state the flow settles in. The poll route
 * counts its requests and records the last target, so tests can tell how often and for which code
 * the flow asked. The flow's timers run in real time at a few milliseconds, while the code's
 * expiry is measured on the fake clock.
 */
#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/qr_login_flow.h"
#include "account/qr_login_link.h"
#include "engine/korvex_bridge.h"
#include "support/await_task.h"
#include "support/fake_clock.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers the poll that approves a code. The test of the approved sign-in looks for this access
// token in the account's session.
const QByteArray sessionBody =
    R"({"access_token":"acc-qr-1","refresh_token":"ref-qr-1","expires_in":3600})";
// A nonce with the characters a base64 alphabet brings.
const QString nonce = QStringLiteral("n0+nce/x==");

} // namespace

// The signing-in side of a QR sign-in against a scripted server, with the
// clock in the test's hand and the periods shortened.
class QrLoginFlowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so a row never meets
    // the server, stores or flow of the one before.
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // One test object serves all tests, so the plain members keep their values from the last
        // one unless they are reset here.
        _polls = 0;
        _pollAnswers.clear();
        _server->route("GET", "/v1/locations",
                       [](const RecordedRequest &) { return ScriptedResponse::json(200, R"({"countries":[]})"); });
        _server->route("GET", "/v1/auth/qr/poll", [this](const RecordedRequest &request) {
            ++_polls;
            _lastPollTarget = request.target;
            // With nothing scripted the server says "still pending", so a test that only needs a
            // waiting code can leave the list alone.
            if (_pollAnswers.isEmpty())
                return ScriptedResponse::json(202, "{}");
            // The last answer is repeated rather than used up, because the flow may poll more
            // often than a test scripts. With the list {202, 410} the first poll takes 202 and
            // every later one gets 410.
            return _pollAnswers.size() == 1 ? _pollAnswers.first() : _pollAnswers.takeFirst();
        });
        // What a new session fetches first; its answers do not matter here.
        _server->route("GET", "/v1/me", [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        _server->route("GET", "/v1/me/config",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _engine = std::make_unique<FakeEngine>();
        _bridge = std::make_unique<KorvexBridge>(*_engine);
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
            _server->baseUrl().toString(), _dir->path(), std::chrono::milliseconds(4000),
            std::chrono::milliseconds(2000)});
        awaitTask(_account->load());
        // Joins the catalog load that loading started, so that the script
        // meets only the test's own requests.
        awaitTask(_account->ensureLocations());
        _clock = std::make_unique<FakeClock>();
        _flow = std::make_unique<QrLoginFlow>();
        // The flow is given its account, clock and periods before any test calls begin(). It
        // refers to the account by raw pointer, so the account has to outlive it.
        _flow->setAccount(_account.get());
        _flow->setClock(*_clock);
        _flow->setIntervals(std::chrono::milliseconds(20), std::chrono::milliseconds(10));
    }

    void cleanup()
    {
        // The flow goes first because it still points at the account and uses the clock. The
        // account follows while the stores, bridge and device ids it was built on are still alive.
        _flow.reset();
        _clock.reset();
        _account.reset();
    }

    // A server without QR sign-in says so once; every other refusal may
    // pass on a retry.
    void startFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        // The expected state travels as an int, which is why the test casts the flow's state
        // before comparing.
        QTest::addColumn<int>("state");

        QTest::newRow("404: not offered") << 404 << false << int(QrLoginFlow::Unsupported);
        QTest::newRow("429: rate limited") << 429 << false << int(QrLoginFlow::Error);
        QTest::newRow("500") << 500 << false << int(QrLoginFlow::Error);
        QTest::newRow("no answer in time") << 0 << true << int(QrLoginFlow::Error);
        QTest::newRow("200 without a nonce") << 200 << false << int(QrLoginFlow::Error);
    }

    void startFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(int, state);
        // The body has an expiry but no nonce, so the 200 row ends in Error although the request
        // itself succeeded. In the stalled row the status 0 stands for no answer at all, and it is
        // the account's own time limit that ends the wait.
        ScriptedResponse answer = ScriptedResponse::json(status, R"({"expires_at":1})");
        answer.stall = stall;
        _server->expect("POST", "/v1/auth/qr/start", answer);
        _flow->begin();
        // Loading is set before begin() returns, so this is a plain comparison, while the outcome
        // needs the event loop and is waited for.
        QCOMPARE(_flow->state(), QrLoginFlow::Loading);
        QTRY_COMPARE(int(_flow->state()), state);
        QVERIFY(_flow->link().isEmpty());
        QVERIFY(!_flow->polling());
        QVERIFY(!_flow->counting());
        // Without a code there is nothing to ask about, so a failed start must not lead to a
        // single poll.
        QCOMPARE(_polls, 0);
    }

    void aStartedCodeIsShownWithItsTimeLeft()
    {
        offerCode(90);
        _flow->begin();
        QTRY_COMPARE(_flow->state(), QrLoginFlow::Waiting);
        // "+" and "/" travel escaped and come back whole.
        QCOMPARE(_flow->link(), QStringLiteral("korvex-login://?n=n0%2Bnce%2Fx%3D%3D"));
        QCOMPARE(QrLoginLink::parseQrLoginNonce(_flow->link()), std::optional<QString>(nonce));
        QCOMPARE(_flow->remainingSeconds(), 90);
        // 90 s less 30.5 s leaves 59.5 s, which shows as 59: a part of a second is dropped, not
        // rounded up.
        _clock->advance(std::chrono::milliseconds(30500));
        QTRY_COMPARE(_flow->remainingSeconds(), 59);
        // The poll asks for this code, escaped as a query component.
        QTRY_VERIFY(_polls > 0);
        // The target is compared as it was sent, before any decoding. It is read only after a poll
        // was counted, because the route sets both together and init() does not clear the target.
        QCOMPARE(_lastPollTarget, QByteArray("/v1/auth/qr/poll?nonce=n0%2Bnce%2Fx%3D%3D"));
        QCOMPARE(_flow->state(), QrLoginFlow::Waiting);
    }

    // A failing poll is not an answer: the code stays up and the next
    // tick asks again.
    void aFailedPollKeepsWaiting()
    {
        offerCode(90);
        _pollAnswers = {ScriptedResponse::json(500, "{}"), ScriptedResponse::json(500, "{}"),
                        ScriptedResponse::json(202, "{}")};
        _flow->begin();
        // The script holds three answers and repeats the last, so a fourth poll proves that the
        // flow went on after both 500s and after the 202.
        QTRY_VERIFY(_polls >= 4);
        QCOMPARE(_flow->state(), QrLoginFlow::Waiting);
        QVERIFY(_flow->polling());
    }

    void pollEndings_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");

        QTest::newRow("401: rejected") << 401 << int(QrLoginFlow::Rejected);
        QTest::newRow("410: expired") << 410 << int(QrLoginFlow::Expired);
    }

    void pollEndings()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        offerCode(90);
        // The first poll leaves the code pending, so the ending comes from a later tick of a flow
        // that is already waiting.
        _pollAnswers = {ScriptedResponse::json(202, "{}"), ScriptedResponse::json(status, "{}")};
        _flow->begin();
        QTRY_COMPARE(int(_flow->state()), state);
        // Both timers stop before the ending shows: nothing more is sent.
        QVERIFY(!_flow->polling());
        QVERIFY(!_flow->counting());
        QVERIFY(_flow->link().isEmpty());
        QVERIFY(!_account->signedIn());
    }

    void anApprovedCodeSignsIn()
    {
        offerCode(90);
        _pollAnswers = {ScriptedResponse::json(202, "{}"), ScriptedResponse::json(200, sessionBody)};
        // The spy has to be connected before begin(), or a signal sent early would be missed.
        QSignalSpy signedIn(_flow.get(), &QrLoginFlow::signedIn);
        _flow->begin();
        QVERIFY(signedIn.wait());
        QVERIFY(_account->signedIn());
        QCOMPARE(_account->session()->accessToken, QString("acc-qr-1"));
        // A successful sign-in leaves the flow in Approving; the signal, not a further state,
        // tells the listener that it is done.
        QCOMPARE(_flow->state(), QrLoginFlow::Approving);
        QVERIFY(!_flow->polling());
        QCOMPARE(signedIn.size(), 1);
    }

    // The countdown ends a code the server keeps calling pending.
    void theCountdownExpiresACodeStillPending()
    {
        offerCode(5);
        _flow->begin();
        QTRY_COMPARE(_flow->state(), QrLoginFlow::Waiting);
        QTRY_VERIFY(_polls >= 2);
        // One millisecond past the 5 s lifetime is enough. The time left would be -1 ms, and the
        // count must stop at 0 instead of going negative.
        _clock->advance(std::chrono::milliseconds(5001));
        QTRY_COMPARE(_flow->state(), QrLoginFlow::Expired);
        QCOMPARE(_flow->remainingSeconds(), 0);
        QVERIFY(!_flow->polling());
        QVERIFY(!_flow->counting());
    }

    // "New QR code" and "Retry" start over with a code of their own.
    void beginningAgainAsksForAFreshCode()
    {
        _server->expect("POST", "/v1/auth/qr/start", ScriptedResponse::json(429, "{}"));
        _flow->begin();
        QTRY_COMPARE(_flow->state(), QrLoginFlow::Error);
        // The second code is queued only after the first attempt has failed, so the 429 and the
        // 200 each meet the begin() they are meant for.
        offerCode(60);
        _flow->begin();
        QCOMPARE(_flow->state(), QrLoginFlow::Loading);
        QTRY_COMPARE(_flow->state(), QrLoginFlow::Waiting);
        QCOMPARE(_flow->remainingSeconds(), 60);
    }

private:
    // Queues the answer to one start request, so it has to be called before begin(). The expiry is
    // counted from the fake clock in whole epoch seconds, which keeps it in step with the clock
    // the flow reads.
    void offerCode(int lifetimeSeconds)
    {
        const qint64 expires = _clock->now().toSecsSinceEpoch() + lifetimeSeconds;
        // Chained arg() calls would also replace a marker such as "%2" inside text already
        // inserted. That is harmless here because the nonce has no percent sign.
        _server->expect("POST", "/v1/auth/qr/start",
                        ScriptedResponse::json(200, QStringLiteral(R"({"nonce":"%1","expires_at":%2,"ttl_seconds":%3})")
                                                        .arg(nonce).arg(expires).arg(lifetimeSeconds)
                                                        .toUtf8()));
    }

    // Members are destroyed in reverse order, so each object is declared after the ones it refers
    // to: the flow ends before the clock and the account, and the account before its stores and
    // bridge.
    std::unique_ptr<ScriptedHttpServer> _server;
    int _polls = 0;
    QByteArray _lastPollTarget;
    QList<ScriptedResponse> _pollAnswers;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    MemoryDataProtection _protection;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FakeEngine> _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _account;
    std::unique_ptr<FakeClock> _clock;
    std::unique_ptr<QrLoginFlow> _flow;
};

KORVEX_TEST_GUILESS_MAIN(QrLoginFlowTest)
#include "test_qr_login_flow.moc"
