// AccountService on the wire, against a scripted local server: what each
// endpoint sends, how each answer status is mapped, and how unusable answers
// fail.
#include "support/test_class.h"
#include "wire_fixture.h"

#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/transport_error.h"
#include "util/format_error.h"

#include <QtTest>

// Most tests name an endpoint and a scripted answer, let the fixture make the call and compare the
// outcome as text: "ok", "auth" or "api" with a code and the status, "format" or "type". Where the
// returned record or several calls matter, the test queues answers on the server and calls the
// service itself. Each test function builds its own WireFixture, so no recorded request carries
// over.
class TestAccountServiceWire : public QObject
{
    Q_OBJECT

private slots:
    void requestShape_data();
    void requestShape();
    void signInBodiesCarryTheIdentityAndConstants();
    void statusMapping_data();
    void statusMapping();
    void qrPollStatuses_data();
    void qrPollStatuses();
    void sessionLifetime_data();
    void sessionLifetime();
    void unusableAnswers_data();
    void unusableAnswers();
    void configQuery_data();
    void configQuery();
    void configEntityTag();
    void logoutSwallowsEveryFailure();
    void refusedConnectionIsATransportFailure();
    void recordsComeBackParsed();
};

// Every endpoint: method, path below "/api", query, body keys in order, and
// which of the two header sets it carries.
void TestAccountServiceWire::requestShape_data()
{
    QTest::addColumn<QString>("endpoint");
    // The exact request target, query and percent-encoding included, so a change in escaping fails
    // the row.
    QTest::addColumn<QByteArray>("target");
    // The keys of the JSON body joined by commas in the order sent. Empty means the request has no
    // body.
    QTest::addColumn<QString>("bodyKeys");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("authorised");

    // Starts with a comma because it is appended to a row's own keys. For login the result is
    // "email,password,device_label,language,device_id,platform,hw_id_kind".
    const QString identityKeys = QStringLiteral(",device_id,platform,hw_id_kind");
    QTest::newRow("login") << "login" << QByteArray("/api/v1/auth/login")
                           << "email,password,device_label,language" + identityKeys << true << false;
    QTest::newRow("register") << "register" << QByteArray("/api/v1/auth/register")
                              << "email,password,device_label,language,referral_code" + identityKeys
                              << true << false;
    QTest::newRow("refresh") << "refresh" << QByteArray("/api/v1/auth/refresh") << "refresh_token"
                             << true << false;
    // Signing out sends the refresh token in the body and no bearer header, so it does not depend
    // on an access token that is still valid.
    QTest::newRow("logout") << "logout" << QByteArray("/api/v1/auth/logout") << "refresh_token"
                            << true << false;
    QTest::newRow("passphraseLogin")
        << "passphraseLogin" << QByteArray("/api/v1/auth/passphrase/login")
        << "account_number,passphrase,device_label,language" + identityKeys << true << false;
    QTest::newRow("passphraseSignup")
        << "passphraseSignup" << QByteArray("/api/v1/auth/passphrase/signup")
        << "passphrase,device_label,language,referral_code" + identityKeys << true << false;
    QTest::newRow("oauthGoogle") << "oauthGoogle" << QByteArray("/api/v1/auth/oauth/google")
                                 << "id_token,device_label,language,referral_code" + identityKeys
                                 << true << false;
    QTest::newRow("qrStart") << "qrStart" << QByteArray("/api/v1/auth/qr/start") << "device_label"
                             << true << false;
    // The query is form-encoded: the target stands for the nonce "n o+n/ce", with the space as
    // "+", the plus as %2B and the slash as %2F. An unescaped plus would reach the server as a
    // space.
    QTest::newRow("qrPoll") << "qrPoll" << QByteArray("/api/v1/auth/qr/poll?nonce=n+o%2Bn%2Fce")
                            << "" << true << false;
    // Approving needs a signed-in device and carries the bearer token. Starting and polling come
    // from the device that is still signing in, so they go without one.
    QTest::newRow("qrApprove") << "qrApprove" << QByteArray("/api/v1/auth/qr/approve")
                               << "nonce,device_label" << true << true;
    QTest::newRow("createWebHandoff") << "createWebHandoff" << QByteArray("/api/v1/auth/web-handoff")
                                      << "return_to" << true << true;
    QTest::newRow("getMe") << "getMe" << QByteArray("/api/v1/me") << "" << true << true;
    QTest::newRow("getConfig") << "getConfig" << QByteArray("/api/v1/me/config") << "" << true << true;
    // The one row with neither header set: the catalogue is fetched without a content type and
    // without a token, so it also works before sign-in.
    QTest::newRow("getLocations") << "getLocations" << QByteArray("/api/v1/locations") << ""
                                  << false << false;
    QTest::newRow("getPolicy") << "getPolicy" << QByteArray("/api/v1/me/policy") << "" << true << true;
    QTest::newRow("updatePolicy") << "updatePolicy" << QByteArray("/api/v1/me/policy")
                                  << "override_profile,disabled,overlay" << true << true;
    QTest::newRow("attachEmail") << "attachEmail" << QByteArray("/api/v1/me/auth/email")
                                 << "email,password" << true << true;
    // Same path as attachEmail, so the method is what tells the two apart on the server. The
    // policy and passphrase pairs share a path in the same way.
    QTest::newRow("detachEmail") << "detachEmail" << QByteArray("/api/v1/me/auth/email") << ""
                                 << true << true;
    QTest::newRow("attachPassphrase") << "attachPassphrase" << QByteArray("/api/v1/me/auth/passphrase")
                                      << "passphrase" << true << true;
    QTest::newRow("detachPassphrase") << "detachPassphrase" << QByteArray("/api/v1/me/auth/passphrase")
                                      << "" << true << true;
    QTest::newRow("listDevices") << "listDevices" << QByteArray("/api/v1/me/devices") << "" << true << true;
    // The target stands for the id "dev/../1". With its slashes left as they are, the path would
    // resolve to /me/devices/1 and name another device.
    QTest::newRow("deleteDevice keeps the id to one segment")
        << "deleteDevice" << QByteArray("/api/v1/me/devices/dev%2F..%2F1") << "" << true << true;
    QTest::newRow("listSessions") << "listSessions" << QByteArray("/api/v1/me/sessions") << ""
                                  << true << true;
    QTest::newRow("revokeSession") << "revokeSession" << QByteArray("/api/v1/me/sessions/s-1") << ""
                                   << true << true;
    QTest::newRow("getUsage") << "getUsage" << QByteArray("/api/v1/me/usage?period=30d") << ""
                              << true << true;
    QTest::newRow("getUsageByNode") << "getUsageByNode"
                                    << QByteArray("/api/v1/me/usage/by-node?period=1d") << ""
                                    << true << true;
    QTest::newRow("listPayments") << "listPayments" << QByteArray("/api/v1/me/billing/payments") << ""
                                  << true << true;
    QTest::newRow("getSubscription") << "getSubscription"
                                     << QByteArray("/api/v1/me/billing/subscription") << ""
                                     << true << true;
    QTest::newRow("redeemPromo") << "redeemPromo" << QByteArray("/api/v1/me/promo/redeem") << "code"
                                 << true << true;
    QTest::newRow("getReferrals") << "getReferrals" << QByteArray("/api/v1/me/referrals") << ""
                                  << true << true;
}

void TestAccountServiceWire::requestShape()
{
    QFETCH(QString, endpoint);
    QFETCH(QByteArray, target);
    QFETCH(QString, bodyKeys);
    QFETCH(bool, json);
    QFETCH(bool, authorised);

    WireFixture wire;
    // Every endpoint accepts this answer, so the request is all that counts.
    const QByteArray answer = WireFixture::sessionBody(
        R"(,"account_number":"1","passphrase":"p","nonce":"n","expires_at":1,"handoff_url":"https://w/x","ttl_seconds":60,"account_id":"a")");
    (void)wire.outcomeOf(endpoint, ScriptedResponse::json(200, answer));
    // Checked before the request itself, so a call that went to the wrong place is reported with
    // the server's own description.
    QVERIFY2(wire.server.unexpected().isEmpty(), qPrintable(wire.server.unexpected().join('\n')));
    const RecordedRequest request = wire.onlyRequest();

    QCOMPARE(request.method, Endpoint::named(endpoint).method);
    QCOMPARE(request.target, target);
    // An empty body is not JSON and has no keys to list, so it is mapped to an empty string by
    // hand.
    QCOMPARE(request.body.isEmpty() ? QString() : WireFixture::keysOf(request.body).join(','), bodyKeys);
    QCOMPARE(request.header("Content-Type"), json ? QByteArray("application/json") : QByteArray());
    // The token is the one the fixture passes for signed-in calls. The comparison with an empty
    // value makes a bearer header on an open endpoint fail as well.
    QCOMPARE(request.header("Authorization"), authorised ? QByteArray("Bearer acc-token") : QByteArray());
    QCOMPARE(request.header("User-Agent"), QByteArray(WireFixture::userAgent));
}

void TestAccountServiceWire::signInBodiesCarryTheIdentityAndConstants()
{
    // Compares whole bodies, because requestShape looks at the keys and not at their values.
    WireFixture wire;
    QCOMPARE(wire.outcomeOf("passphraseSignup",
                            ScriptedResponse::json(200, WireFixture::sessionBody(
                                                            R"(,"account_number":"1","passphrase":"p")"))),
             QStringLiteral("ok"));
    const JsonReader::Json body = JsonReader::Json::parse(wire.onlyRequest().body.toStdString());
    // The passphrase and the referral code are sent as empty strings and not left out. The
    // server's answer then supplies the passphrase.
    QCOMPARE(body.dump(), std::string(R"({"passphrase":"","device_label":"Linux","language":"fa",)"
                                      R"("referral_code":"","device_id":"dev-1","platform":"linux",)"
                                      R"("hw_id_kind":"cookie"})"));

    // A second fixture, because onlyRequest() is about a single request. The QR start sends the
    // label and none of the identity keys.
    WireFixture qr;
    (void)qr.outcomeOf("qrStart", ScriptedResponse::json(200, R"({"nonce":"n","expires_at":1})"));
    QCOMPARE(qr.onlyRequest().body, QByteArray(R"({"device_label":"Linux"})"));
}

// The endpoints' own status tables, then the generic failure for the rest.
void TestAccountServiceWire::statusMapping_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The kind of exception, its code or message, and the status. "api HTTP 500: boom 500" is an
    // api failure with the message "HTTP 500: boom" followed by its status 500.
    QTest::addColumn<QString>("outcome");

    const QByteArray plain = R"({"error":"nope"})";
    QTest::newRow("login 401") << "login" << 401 << plain << "auth invalid_credentials 401";
    QTest::newRow("login 403") << "login" << 403 << plain << "auth device_limit_reached 403";
    QTest::newRow("login 500") << "login" << 500 << QByteArray("boom") << "api HTTP 500: boom 500";
    // The status is looked at before the text: a 409 means the address is taken even when the body
    // mentions a password.
    QTest::newRow("register 409 even about a password")
        << "register" << 409 << QByteArray("password in use") << "auth email_taken 409";
    // A 400 on registration is split by its body. The odd capitals show that the search for
    // "password" ignores case, and any other 400 becomes invalid_input.
    QTest::newRow("register 400 about the Password") << "register" << 400
                                                     << QByteArray(R"({"e":"PassWord too short"})")
                                                     << "auth weak_password 400";
    QTest::newRow("register 400 otherwise") << "register" << 400 << QByteArray(R"({"e":"bad email"})")
                                            << "auth invalid_input 400";
    QTest::newRow("register 403") << "register" << 403 << plain << "auth device_limit_reached 403";
    QTest::newRow("refresh 401") << "refresh" << 401 << plain << "auth refresh_rejected 401";
    // For a refresh, 401 alone has the meaning "rejected". A 403 stays a generic failure and does
    // not pass for a refused token.
    QTest::newRow("refresh 403 is generic") << "refresh" << 403 << plain
                                            << "api HTTP 403: {\"error\":\"nope\"} 403";
    QTest::newRow("passphraseLogin 401") << "passphraseLogin" << 401 << plain
                                         << "auth invalid_credentials 401";
    QTest::newRow("passphraseLogin 403") << "passphraseLogin" << 403 << plain
                                         << "auth device_limit_reached 403";
    QTest::newRow("passphraseSignup 403") << "passphraseSignup" << 403 << plain
                                          << "auth device_limit_reached 403";
    // There are no credentials to be wrong when a new account is created, so 401 has no code of
    // its own here, unlike in the passphrase sign-in.
    QTest::newRow("passphraseSignup 401 is generic") << "passphraseSignup" << 401 << QByteArray("x")
                                                     << "api HTTP 401: x 401";
    QTest::newRow("oauthGoogle 401") << "oauthGoogle" << 401 << plain << "auth invalid_credentials 401";
    QTest::newRow("oauthGoogle 403") << "oauthGoogle" << 403 << plain << "auth device_limit_reached 403";
    QTest::newRow("oauthGoogle 503") << "oauthGoogle" << 503 << plain
                                     << "auth google_signin_unavailable 503";
    // The QR codes arrive as api failures and not as auth ones, so code that catches only the auth
    // kind does not see them.
    QTest::newRow("qrStart 429") << "qrStart" << 429 << plain << "api qr_start_rate_limited 429";
    QTest::newRow("qrStart 404") << "qrStart" << 404 << plain << "api qr_not_supported 404";
    QTest::newRow("qrApprove 409") << "qrApprove" << 409 << plain << "api qr_nonce_used 409";
    QTest::newRow("qrApprove 410") << "qrApprove" << 410 << plain << "api qr_nonce_expired 410";
    QTest::newRow("qrApprove 429") << "qrApprove" << 429 << plain << "api qr_approve_rate_limited 429";
    // An approval needs no content: an empty 200 would fail as a format error if the body were
    // parsed.
    QTest::newRow("qrApprove 200") << "qrApprove" << 200 << QByteArray() << "ok";
    QTest::newRow("attachEmail 409") << "attachEmail" << 409 << plain << "api email_taken 409";
    // The server answers 409 when the sign-in method to be removed is the last one, and removing a
    // passphrase is mapped to the same code.
    QTest::newRow("detachEmail 409") << "detachEmail" << 409 << plain << "api last_auth_method 409";
    QTest::newRow("detachPassphrase 409") << "detachPassphrase" << 409 << plain
                                          << "api last_auth_method 409";
    QTest::newRow("redeemPromo 400") << "redeemPromo" << 400 << plain << "api promo_invalid 400";
    QTest::newRow("redeemPromo 404") << "redeemPromo" << 404 << plain << "api promo_not_found 404";
    QTest::newRow("redeemPromo 409") << "redeemPromo" << 409 << plain << "api promo_already_used 409";
    QTest::newRow("redeemPromo 410") << "redeemPromo" << 410 << plain << "api promo_unavailable 410";
    // The promo table covers 400, 404, 409 and 410. This row shows that a status next to them
    // still falls through to the generic failure.
    QTest::newRow("redeemPromo 422") << "redeemPromo" << 422 << QByteArray("no")
                                     << "api HTTP 422: no 422";
    // A refused token gets no code of its own. The status has to reach the caller, which can then
    // refresh the token and try again.
    QTest::newRow("getMe 401 for the session layer") << "getMe" << 401 << QByteArray("expired")
                                                     << "api HTTP 401: expired 401";
    QTest::newRow("deleteDevice 204") << "deleteDevice" << 204 << QByteArray() << "ok";
    QTest::newRow("deleteDevice 404") << "deleteDevice" << 404 << QByteArray("gone")
                                      << "api HTTP 404: gone 404";
    // The message ends with a space after the colon because the body is empty, and the status
    // follows after another, hence the two spaces.
    QTest::newRow("updatePolicy 500") << "updatePolicy" << 500 << QByteArray() << "api HTTP 500:  500";
    QTest::newRow("getLocations 502") << "getLocations" << 502 << QByteArray("bad gateway")
                                      << "api HTTP 502: bad gateway 502";
}

void TestAccountServiceWire::statusMapping()
{
    QFETCH(QString, endpoint);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);

    WireFixture wire;
    ScriptedResponse answer = ScriptedResponse::json(status, body);
    // Replaces the headers that ScriptedResponse::json set up. The statuses must map the same way
    // when an error comes as plain text, as it often does from a proxy.
    answer.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    QCOMPARE(wire.outcomeOf(endpoint, answer), outcome);
}

void TestAccountServiceWire::qrPollStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");

    // Only 200 hands over a session. The other listed successes mean "not yet", and 401 and 410
    // are ordinary results of a poll and not exceptions, so a polling loop can end on them without
    // a catch.
    QTest::newRow("200 approved") << 200 << "approved A1";
    QTest::newRow("201 pending") << 201 << "pending";
    QTest::newRow("202 pending") << 202 << "pending";
    QTest::newRow("204 pending") << 204 << "pending";
    QTest::newRow("401 rejected") << 401 << "rejected";
    QTest::newRow("410 expired") << 410 << "expired";
    QTest::newRow("403 raises") << 403 << "api 403";
    QTest::newRow("500 raises") << 500 << "api 500";
}

void TestAccountServiceWire::qrPollStatuses()
{
    QFETCH(int, status);
    QFETCH(QString, outcome);

    WireFixture wire;
    // The expectation names the path without the nonce query. Only the 200 answer has a session
    // body, since the client must not look for one in the others.
    wire.server.expect("GET", "/api/v1/auth/qr/poll",
                       ScriptedResponse::json(status, status == 200 ? WireFixture::sessionBody()
                                                                    : QByteArray()));
    QString got;
    try {
        const QrLoginPoll poll = awaitTask(wire.service->qrPoll(QStringLiteral("abc")));
        // Indexed by the numeric value of QrPollStatus, so the order of the names has to follow
        // the order of the enum.
        static const char *const names[] = {"pending", "approved", "rejected", "expired"};
        got = QString::fromLatin1(names[int(poll.status)]);
        // A session is present exactly when the poll is approved, so callers can go by either.
        QCOMPARE(poll.session.has_value(), poll.status == QrPollStatus::Approved);
        if (poll.session)
            got += QLatin1Char(' ') + poll.session->accessToken;
    } catch (const ApiException &e) {
        got = QStringLiteral("api %1").arg(e.statusCode());
    }
    QCOMPARE(got, outcome);
}

void TestAccountServiceWire::sessionLifetime_data()
{
    // Raw JSON put behind the two tokens, with its leading comma. An empty value leaves the key
    // out.
    QTest::addColumn<QByteArray>("expiresIn");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("whole") << QByteArray(R"(,"expires_in":3600)") << qint64(3600);
    QTest::newRow("fraction truncated") << QByteArray(R"(,"expires_in":3600.9)") << qint64(3600);
    // Without a usable lifetime a session is taken to last 900 seconds. Null and text fall back to
    // that as well, where most other fields of the wrong kind would fail the answer.
    QTest::newRow("missing") << QByteArray() << qint64(900);
    QTest::newRow("null") << QByteArray(R"(,"expires_in":null)") << qint64(900);
    QTest::newRow("text") << QByteArray(R"(,"expires_in":"3600")") << qint64(900);
}

void TestAccountServiceWire::sessionLifetime()
{
    QFETCH(QByteArray, expiresIn);
    QFETCH(qint64, seconds);

    WireFixture wire;
    // For the fraction row the body becomes
    // {"access_token":"A2","refresh_token":"R2","expires_in":3600.9}, and the .9 is dropped.
    wire.server.expect("POST", "/api/v1/auth/refresh",
                       ScriptedResponse::json(200, R"({"access_token":"A2","refresh_token":"R2")"
                                                       + expiresIn + "}"));
    const Session session = awaitTask(wire.service->refresh(QStringLiteral("R1")));
    QCOMPARE(session.accessToken, QStringLiteral("A2"));
    QCOMPARE(session.refreshToken, QStringLiteral("R2"));
    // The expiry is counted from the fixture's clock and not the system time, which is why an
    // exact comparison holds.
    QCOMPARE(session.expiresAt, wire.clock.now().addSecs(seconds));
}

// A 2xx answer the client cannot use fails as a format or type failure, not
// as an ApiException, so the session layer can tell a broken server from a
// refusal.
void TestAccountServiceWire::unusableAnswers_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // "format" is content that cannot be read, such as broken JSON, text or dates. "type" is
    // readable JSON with a value missing or of the wrong kind.
    QTest::addColumn<QString>("outcome");

    const QByteArray json = "application/json";
    QTest::newRow("not JSON") << "login" << json << QByteArray("<html>") << "format";
    QTest::newRow("empty body") << "getMe" << json << QByteArray() << "format";
    QTest::newRow("a list, not an object") << "getMe" << json << QByteArray("[]") << "type";
    // 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and not a continuation byte, so the
    // text is refused before it is parsed.
    QTest::newRow("malformed UTF-8") << "getMe" << json << QByteArray("{\"account_id\":\"\xC3\x28\"}")
                                     << "format";
    // The test sends this body with status 500. The outcome is "format" and not "api", so the text
    // is decoded before the status is mapped.
    QTest::newRow("malformed UTF-8 in an error body") << "getMe" << json
                                                      << QByteArray("\xFF") << "format";
    // A text type without a charset is read as Latin-1, where the byte 0xE9 is a valid letter. The
    // same byte in a JSON answer would be malformed UTF-8.
    QTest::newRow("Latin-1 text is not UTF-8 checked")
        << "getMe" << QByteArray("text/plain") << QByteArray("{\"account_id\":\"caf\xE9\"}") << "ok";
    QTest::newRow("token missing") << "login" << json << QByteArray(R"({"refresh_token":"R"})") << "type";
    QTest::newRow("token not a string") << "refresh" << json
                                        << QByteArray(R"({"access_token":1,"refresh_token":"R"})") << "type";
    QTest::newRow("profile without id") << "getMe" << json << QByteArray(R"({"plan":"pro"})") << "type";
    // The device count has to be written as an integer: 2.5 is refused, and so is 2.0 in the next
    // row. The catalogue and usage counts are more lenient and cut fractions off.
    QTest::newRow("device_count 2.5") << "getMe" << json
                                      << QByteArray(R"({"account_id":"a","device_count":2.5})") << "type";
    QTest::newRow("device_count 2.0") << "getMe" << json
                                      << QByteArray(R"({"account_id":"a","device_count":2.0})") << "type";
    // The first device is fine, yet the list fails as a whole. A shortened list would hide a
    // device from the user without any sign of it.
    QTest::newRow("one device without last_seen fails the list")
        << "listDevices" << json
        << QByteArray(R"({"devices":[{"id":"1","last_seen":"2026-01-01T00:00:00Z","created_at":"2026-01-01"},)"
                      R"({"id":"2","created_at":"2026-01-01"}]})")
        << "type";
    QTest::newRow("a device date that is not a date")
        << "listDevices" << json
        << QByteArray(R"({"devices":[{"id":"1","last_seen":"yesterday","created_at":"2026-01-01"}]})")
        << "format";
    QTest::newRow("devices not a list") << "listDevices" << json << QByteArray(R"({"devices":{}})") << "type";
    QTest::newRow("a device that is not an object") << "listDevices" << json
                                                    << QByteArray(R"({"devices":["x"]})") << "type";
    // The last use may be missing, but if it is there it has to be a date.
    QTest::newRow("session with unreadable last_used_at")
        << "listSessions" << json
        << QByteArray(R"({"sessions":[{"id":"1","created_at":"2026-01-01T00:00:00Z",)"
                      R"("expires_at":"2026-02-01T00:00:00Z","last_used_at":"soon"}]})")
        << "format";
    QTest::newRow("not-kept key of the wrong kind") << "getLocations" << json
                                                    << QByteArray(R"({"countries":[{"region":5}]})")
                                                    << "type";
    QTest::newRow("hand-off without ttl") << "createWebHandoff" << json
                                          << QByteArray(R"({"handoff_url":"https://w/x"})") << "type";
    QTest::newRow("hand-off URL not absolute") << "createWebHandoff" << json
                                               << QByteArray(R"({"handoff_url":"x y","ttl_seconds":5})")
                                               << "format";
    // A number written as text is not converted, so "1" fails where the plain 1 used in other
    // tests is accepted.
    QTest::newRow("QR start expiry as text") << "qrStart" << json
                                             << QByteArray(R"({"nonce":"n","expires_at":"1"})") << "type";
    // The raw string has the delimiter x because the body contains )" after alert(1), which would
    // end an ordinary raw string early. The address is absolute, so it is the scheme that gets it
    // refused.
    QTest::newRow("hand-off to a script") << "createWebHandoff" << json
                                          << QByteArray(R"x({"handoff_url":"javascript:alert(1)","ttl_seconds":-5})x")
                                          << "format";
    QTest::newRow("hand-off to a local file") << "createWebHandoff" << json
                                              << QByteArray(R"({"handoff_url":"file:///etc/passwd","ttl_seconds":60})")
                                              << "format";
    QTest::newRow("hand-off over plain http") << "createWebHandoff" << json
                                              << QByteArray(R"({"handoff_url":"http://cabinet.example/x","ttl_seconds":60})")
                                              << "format";
    QTest::newRow("hand-off over http to this machine")
        << "createWebHandoff" << json
        << QByteArray(R"({"handoff_url":"http://127.0.0.1:8787/app/billing","ttl_seconds":60})") << "ok";
    // A double ends near 1.8e308, so 1e400 has no value. The number sits under a key the profile
    // does not use, and the answer still fails, because parsing itself breaks off.
    QTest::newRow("a number beyond double range") << "getMe" << json << QByteArray(R"({"a":1e400})")
                                                  << "format";
    // The expiry is turned into a date, so a number outside the range of dates is a format
    // failure, even though it is a valid number. A negative one is refused too.
    QTest::newRow("QR start expiry beyond any date") << "qrStart" << json
                                                     << QByteArray(R"({"nonce":"n","expires_at":1e16})")
                                                     << "format";
    QTest::newRow("QR start expiry before 1970") << "qrStart" << json
                                                 << QByteArray(R"({"nonce":"n","expires_at":-1})") << "format";
    QTest::newRow("promo expiry not a date") << "redeemPromo" << json
                                             << QByteArray(R"({"benefit_expires_at":"later"})") << "format";
    // An empty expiry counts as none given, in contrast to "later" in the row above.
    QTest::newRow("promo expiry empty") << "redeemPromo" << json
                                        << QByteArray(R"({"benefit_expires_at":""})") << "ok";
    // The client sent an empty passphrase, so this answer is the one place it could learn the new
    // one. Without it the account could not be signed in to again, hence the failure.
    QTest::newRow("signup without passphrase") << "passphraseSignup" << json
                                               << WireFixture::sessionBody(R"(,"account_number":"1")")
                                               << "type";
}

void TestAccountServiceWire::unusableAnswers()
{
    QFETCH(QString, endpoint);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);

    WireFixture wire;
    ScriptedResponse answer;
    // All rows use status 200 except the one whose body is the single byte 0xFF, which stands for
    // an error answer. Another row with exactly that body would become a 500 as well.
    answer.status = body == "\xFF" ? 500 : 200;
    answer.headers = {{"Content-Type", contentType}};
    answer.body = body;
    QCOMPARE(wire.outcomeOf(endpoint, answer), outcome);
}

void TestAccountServiceWire::configQuery_data()
{
    // The six values stand in the order of the ConfigQuery members, which configQuery() fills by
    // position.
    QTest::addColumn<QStringList>("fields"); // country, city, server, entry country, city, server
    QTest::addColumn<QByteArray>("query");

    // With nothing selected the target has no question mark either, so the server picks the
    // location.
    QTest::newRow("empty selection, no query") << QStringList{"", "", "", "", "", ""} << QByteArray();
    QTest::newRow("country and a spaced city") << QStringList{"US", "New York City", "", "", "", ""}
                                               << QByteArray("?country=US&city=New+York+City");
    QTest::newRow("all six in order") << QStringList{"DE", "Berlin", "s1", "NL", "Amsterdam", "s2"}
                                      << QByteArray("?country=DE&city=Berlin&server_id=s1&entry_country=NL"
                                                    "&entry_city=Amsterdam&entry_server_id=s2");
    // The letter ã becomes its two UTF-8 bytes %C3%A3, the space "+", "&" %26 and "=" %3D. Left as
    // it is, "&x=1" would arrive as a parameter of its own.
    QTest::newRow("entry only, reserved characters encoded")
        << QStringList{"", "", "", "", "S\u00e3o Paulo&x=1", ""}
        << QByteArray("?entry_city=S%C3%A3o+Paulo%26x%3D1");
}

void TestAccountServiceWire::configQuery()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, query);

    WireFixture wire;
    wire.server.expect("GET", "/api/v1/me/config", ScriptedResponse::json(200, R"({"tunnel":{}})"));
    // Filled by position: reordering the members of ConfigQuery would still compile and swap the
    // parameters, which the row with all six set would catch.
    const ConfigQuery selection{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    awaitTask(wire.service->getConfig(QStringLiteral("tok"), selection));
    QCOMPARE(wire.onlyRequest().target, "/api/v1/me/config" + query);
    // No tag was passed in, so no conditional header may be sent. Otherwise the server could
    // answer 304 to a client that holds no config.
    QVERIFY(wire.onlyRequest().header("If-None-Match").isEmpty());
}

void TestAccountServiceWire::configEntityTag()
{
    WireFixture wire;
    ScriptedResponse tagged = ScriptedResponse::json(200, R"({"tunnel":{"psk":"k"},"n":2})");
    // The quotes belong to the tag itself. They have to survive in both directions, since the
    // server compares the value as it sent it.
    tagged.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"v7\"")));
    // Three answers for one path, used up in the order they are queued: a tagged config, "not
    // modified", and a config without a tag.
    wire.server.expect("GET", "/api/v1/me/config", tagged);
    wire.server.expect("GET", "/api/v1/me/config", ScriptedResponse::json(304, {}));
    wire.server.expect("GET", "/api/v1/me/config", ScriptedResponse::json(200, R"({"n":3})"));

    const ClientConfigBlob full = awaitTask(wire.service->getConfig(QStringLiteral("tok")));
    QVERIFY(full.config);
    // The config is handed on as it came, with the keys in the server's order.
    QCOMPARE(full.config->dump(), std::string(R"({"tunnel":{"psk":"k"},"n":2})"));
    QCOMPARE(full.entityTag, std::optional<QString>(QStringLiteral("\"v7\"")));

    // The empty braces are the selection, so the request differs from the first one by its tag
    // alone.
    const ClientConfigBlob unchanged =
        awaitTask(wire.service->getConfig(QStringLiteral("tok"), {}, full.entityTag));
    // A 304 carries no config, and an empty one here means "keep what you have". The tag comes
    // back all the same, so the caller can store the result without losing it.
    QVERIFY(!unchanged.config);
    QCOMPARE(unchanged.entityTag, full.entityTag);
    QCOMPARE(wire.server.requests().at(1).header("If-None-Match"), QByteArray("\"v7\""));

    // No tag is passed and the answer has none. The blob then has none either, so the service does
    // not remember "v7" from the earlier calls.
    const ClientConfigBlob untagged = awaitTask(wire.service->getConfig(QStringLiteral("tok")));
    QVERIFY(untagged.config);
    QVERIFY(!untagged.entityTag);
}

void TestAccountServiceWire::logoutSwallowsEveryFailure()
{
    WireFixture wire;
    ScriptedResponse stall;
    stall.stall = true;
    wire.server.expect("POST", "/api/v1/auth/logout", stall);
    wire.server.expect("POST", "/api/v1/auth/logout", ScriptedResponse::json(500, "down"));
    // The stalled answer does not come, so the client's own time limit ends the request. A failure
    // that got through would be thrown by awaitTask and end the test.
    awaitTask(wire.service->logout(QStringLiteral("R1"))); // time limit
    awaitTask(wire.service->logout(QStringLiteral("R1"))); // server error
    // Both sign-outs did reach the server. Without this count, a logout that sent nothing would
    // pass too.
    QCOMPARE(wire.server.requests().size(), 2);

    // Nothing is expected to listen on port 1 of this machine, so the connection is refused at
    // once. This covers the case where no answer arrives at all.
    AccountService unreachable(QStringLiteral("http://127.0.0.1:1/api"), wire.client);
    awaitTask(unreachable.logout(QStringLiteral("R1")));

    // The sign-out's own bound cuts a stalled request long before the head
    // limit would.
    wire.server.expect("POST", "/api/v1/auth/logout", stall);
    // This client alone would wait five minutes. With the bound of 200 milliseconds passed to
    // logout() the test goes on almost at once, so a bound that is ignored shows as a hanging
    // test.
    AccountService patient(wire.apiRoot(), std::make_shared<UserAgentClient>(QStringLiteral("a"), std::chrono::minutes(5)));
    awaitTask(patient.logout(QStringLiteral("R1"), std::chrono::milliseconds(200)));
    // Two requests from the first part and this one make three. The attempt on port 1 went to
    // another address and is not among them.
    QCOMPARE(wire.server.requests().size(), 3);
}

void TestAccountServiceWire::refusedConnectionIsATransportFailure()
{
    WireFixture wire;
    AccountService unreachable(QStringLiteral("http://127.0.0.1:1/api"), wire.client);
    try {
        awaitTask(unreachable.getMe(QStringLiteral("tok")));
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking anything.
        QFAIL("a refused connection must fail");
    } catch (const TransportError &error) {
        QCOMPARE(error.kind(), TransportError::Kind::Socket);
        // The error names the full address that was tried, with the API root and the endpoint path
        // joined by a single slash.
        QCOMPARE(error.url().toString(), QStringLiteral("http://127.0.0.1:1/api/v1/me"));
    }
}

// The records arrive whole through the wire path: a spot check that parsing
// is wired to the right keys (the reading rules have their own tests).
void TestAccountServiceWire::recordsComeBackParsed()
{
    WireFixture wire;
    // The expired subscription comes first and has the later start, so "pro" is the result only if
    // the choice by status is applied on this path and not simply the first entry taken.
    wire.server.expect("GET", "/api/v1/me/billing/subscription",
                       ScriptedResponse::json(200, R"({"subscriptions":[
        {"id":"old","status":"expired","start_at":"2026-02-01T00:00:00Z","end_at":"2026-03-01T00:00:00Z"},
        {"id":"cur","status":"active","plan_code":"pro","start_at":"2025-01-01T00:00:00Z",
         "end_at":"2027-01-01T00:00:00Z","cycle_months":12.0,"auto_renew":true}]})"));
    wire.server.expect("POST", "/api/v1/me/auth/passphrase",
                       ScriptedResponse::json(200, R"({"passphrase":"river stone"})"));
    const std::optional<SubscriptionInfo> current =
        awaitTask(wire.service->getSubscription(QStringLiteral("tok")));
    QVERIFY(current);
    QCOMPARE(current->planCode, QStringLiteral("pro"));
    // The cycle is sent as 12.0 and read as 12, whereas the device count of a profile refuses such
    // a number.
    QCOMPARE(current->cycleMonths, qint64(12));
    QVERIFY(current->autoRenew);
    // The answer is an object, but the caller gets the bare passphrase from it.
    QCOMPARE(awaitTask(wire.service->attachPassphrase(QStringLiteral("tok"))),
             QStringLiteral("river stone"));
}

KORVEX_TEST_GUILESS_MAIN(TestAccountServiceWire)
#include "test_account_service_wire.moc"
