/*
 * Follows a sign-in attempt through SignInState: how exceptions become error codes, and how run()
 * moves busy(), error() and the changed signal from start to finish. The server calls are replaced
 * by coroutines that return a session or throw, so the outcome of each attempt is chosen by the
 * test. A session that was obtained goes to the callback given in init(), which counts it in
 * _begun; that count tells a completed sign-in from a failed one.
 */
#include "account/account_service.h"
#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/device_id_service.h"
#include "account/sign_in_state.h"
#include "account/transport_error.h"
#include "account/user_agent_client.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "util/format_error.h"
#include "util/log.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

// Lets a std::function be a column type in a QTest data table; the declaration has to come before
// addColumn() and QFETCH use the type.
Q_DECLARE_METATYPE(std::function<void()>)

class SignInStateTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test keeps one object for all test functions, so _begun is set back by hand along with
    // the rebuilt services. _deviceIds is built on _secure and _state on _deviceIds, which fixes
    // the order.
    void init()
    {
        _secure = std::make_unique<MemorySecureStore>();
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _begun = 0;
        _state = std::make_unique<SignInState>(*_deviceIds, [this](Session) -> QCoro::Task<> {
            ++_begun;
            co_return;
        });
    }

    // The login screen shows these codes; anything unforeseen is
    // "unexpected_error", never a raw exception text.
    void aFailureBecomesTheCodeOfItsKind_data()
    {
        // The rows hold functions that throw, not exception objects: a copy stored as
        // std::exception would lose the concrete type that codeFor() has to recognise.
        QTest::addColumn<std::function<void()>>("fail");
        QTest::addColumn<QString>("code");
        QTest::newRow("server error") << std::function<void()>([] {
            throw ApiException("internal", 500);
        }) << "server_error";
        QTest::newRow("no connection") << std::function<void()>([] {
            throw TransportError(TransportError::Kind::Socket, QUrl("https://k.example"),
                                 "refused");
        }) << "network_error";
        QTest::newRow("unreadable answer") << std::function<void()>([] {
            throw FormatError("\"access_token\" missing");
        }) << "server_error";
        // The JSON library throws its own exception type here. An answer that cannot be parsed
        // gets the same code as one with a missing field.
        QTest::newRow("not JSON") << std::function<void()>([] {
            (void)nlohmann::json::parse("{");
        }) << "server_error";
        QTest::newRow("anything else") << std::function<void()>([] {
            throw std::runtime_error("boom");
        }) << "unexpected_error";
    }

    void aFailureBecomesTheCodeOfItsKind()
    {
        QFETCH(std::function<void()>, fail);
        QFETCH(QString, code);
        // The tap has to be in place before codeFor() runs, because the line looked for at the end
        // is logged during that call, with "login" taken from its second argument.
        const Log::Tap log;
        try {
            fail();
            QFAIL("no exception");
        } catch (const std::exception &error) {
            QCOMPARE(SignInState::codeFor(error, "login"), code);
        }
        QVERIFY(log.contains("[account] login failed: "));
    }

    // A null service ends run() before the call is made: the result is empty, the error is set,
    // and one changed signal announces it.
    void withoutAServerNothingIsAsked()
    {
        QSignalSpy changed(_state.get(), &SignInState::changed);
        SignInState::Call<Session> call = [](auto, DeviceIdentity) -> QCoro::Task<Session> {
            // QFAIL contains a plain return, which a coroutine may not have, so the failure is
            // recorded through the function behind the macro.
            QTest::qFail("the server was asked", __FILE__, __LINE__);
            co_return Session{};
        };
        QVERIFY(!awaitTask(_state->run<Session>("login", nullptr, call)));
        QCOMPARE(_state->error(), std::optional<QString>("server_url_missing"));
        QVERIFY(!_state->busy());
        QCOMPARE(changed.size(), 1);
    }

    // The screen shows the error until the next attempt starts or the
    // screen clears it; clearing nothing tells nobody.
    void theErrorLastsUntilTheNextAttemptOrAClear()
    {
        QVERIFY(!awaitTask(_state->run<Session>("login", _serviceStandIn(), _rejected())));
        QCOMPARE(_state->error(), std::optional<QString>("invalid_credentials"));
        QCOMPARE(_begun, 0);

        // Created after the first, failed attempt, so the two signals counted below belong to the
        // successful one alone.
        QSignalSpy changed(_state.get(), &SignInState::changed);
        bool busyWhileCalling = false;
        SignInState::Call<Session> succeed = [&](auto, DeviceIdentity) -> QCoro::Task<Session> {
            // Looks at the state from inside the call, the only moment that shows the old error is
            // already gone while the attempt is still running.
            busyWhileCalling = _state->busy() && !_state->error();
            co_return Session{"a", "r", QDateTime::currentDateTime().addSecs(60)};
        };
        QVERIFY(awaitTask(_state->run<Session>("login", _serviceStandIn(), succeed)));
        QVERIFY(busyWhileCalling);
        QCOMPARE(_begun, 1);
        QVERIFY(!_state->busy());
        QCOMPARE(changed.size(), 2);

        // Fails once more to have an error to clear, then discards the signals of that attempt. Of
        // the two clearError() calls only the first changes something, hence a count of one.
        QVERIFY(!awaitTask(_state->run<Session>("login", _serviceStandIn(), _rejected())));
        changed.clear();
        _state->clearError();
        _state->clearError();
        QVERIFY(!_state->error());
        QCOMPARE(changed.size(), 1);
    }

private:
    // The calls here never reach it; run() only needs one to be there.
    static std::shared_ptr<AccountService> _serviceStandIn()
    {
        auto client = std::make_shared<UserAgentClient>("korvex-linux/test",
                                                        std::chrono::milliseconds(1000));
        return std::make_shared<AccountService>("http://127.0.0.1:9", std::move(client));
    }

    static SignInState::Call<Session> _rejected()
    {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine.
        // Without it the exception would leave the call directly instead of travelling through the
        // task.
        return [](auto, DeviceIdentity) -> QCoro::Task<Session> {
            throw AuthException("invalid_credentials", 401);
            co_return Session{};
        };
    }

    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<SignInState> _state;
    int _begun = 0;
};

QTEST_GUILESS_MAIN(SignInStateTest)
#include "test_sign_in_state.moc"
