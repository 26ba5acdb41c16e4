// The development account server's own logic: token issue and rotation,
// entity tags, device limits, the sign-in failure answers the client maps,
// QR sign-in, faults, and state that survives a restart.
#include "support/dev_server_process.h"
#include "support/temp_home.h"
#include "support/test_class.h"

#include <nlohmann/json.hpp>

#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using Json = nlohmann::ordered_json;

namespace {

// One answer in three views. The raw bytes stay beside the parsed body because some answers are
// plain text or deliberately broken JSON; the status is -1 until a request fills it in.
struct Answer
{
    int status = -1;
    Json body;
    QByteArray raw;
};

// Serves both login and registration. The device id is a parameter because the server counts
// devices by it, while the other device fields stay fixed.
Json signInBody(const char *email, const char *password, const char *deviceId)
{
    return Json{{"email", email},           {"password", password}, {"device_label", "Windows"},
                {"language", "en"},         {"referral_code", ""},  {"device_id", deviceId},
                {"platform", "linux"},      {"hw_id_kind", "machine_id"}};
}

} // namespace

// QtTest runs init() and cleanup() around every test function and every data row, so each one gets
// a new home and a new server process. Accounts registered or codes redeemed in one row do not
// reach the next.
class DevServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signInAnswers_data();
    void signInAnswers();
    void refreshRotatesBothTokens();
    void expiredAccessTokenNeedsRefresh();
    void configAnswers304ForItsOwnTag();
    void configFollowsTheSelection();
    void deviceLimitCountsDistinctDevices();
    void passphraseSignupGivesWorkingCredentials();
    void qrSignInIsApprovedOnce();
    void promoCodes_data();
    void promoCodes();
    void faultsAnswerAsAskedThenStop();
    void stateSurvivesRestart();
    void logsCarryNoSecrets();

private:
    // Reports what came back without judging it, so tests can expect failures as well as
    // successes.
    Answer _call(const QByteArray &method, const QString &path, const Json &body = {},
                 const std::string &token = {}) const;
    Json _login(const char *email = DevServerProcess::demoEmail, const char *device = "dev-A");

    // Declared before the server, so that the home is also destroyed after it when the members go.
    std::unique_ptr<TempHome> _home;
    std::unique_ptr<DevServerProcess> _server;
};

void DevServerTest::init()
{
    _home = std::make_unique<TempHome>();
    _server = std::make_unique<DevServerProcess>(*_home);
    // A failed start prints the server's own output, which is where the reason would be.
    QVERIFY2(_server->start(), qPrintable(_server->allOutput()));
}

void DevServerTest::cleanup()
{
    // The server goes first, because it was built on a reference to the home.
    _server.reset();
    _home.reset();
}

Answer DevServerTest::_call(const QByteArray &method, const QString &path, const Json &body,
                            const std::string &token) const
{
    Answer answer;
    // A defaulted or {} body is JSON null and is sent as no body at all, not as the text "null".
    const QByteArray text = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
    // The /api prefix is added here, so callers pass paths that begin with /v1. Tests that use
    // request() or send() directly have to write it themselves.
    answer.status = _server->request(method, QStringLiteral("/api") + path, text, &answer.raw,
                                     QByteArray::fromStdString(token));
    // With exceptions off, text that is not JSON gives a discarded value instead of a throw. Empty
    // answers such as a 204 end up the same way, so check the status before reading fields.
    answer.body = Json::parse(answer.raw.toStdString(), nullptr, false);
    return answer;
}

Json DevServerTest::_login(const char *email, const char *device)
{
    const Answer answer = _call("POST", "/v1/auth/login",
                                signInBody(email, DevServerProcess::demoPassword, device));
    // A refusal is only logged and its body is still returned. Callers that need a session notice
    // when access_token is missing.
    if (answer.status != 200)
        qWarning() << "login failed" << answer.status << answer.raw;
    return answer.body;
}

void DevServerTest::signInAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("mentionsPassword"); // the client reads 400 with it as a weak password

    const auto body = [](const Json &json) { return QByteArray::fromStdString(json.dump()); };
    // The e-mail has upper-case letters and a trailing space, and must still find the account.
    QTest::newRow("login ok") << "/v1/auth/login"
                              << body(signInBody("DEMO@korvex.dev ", "korvex-demo-2026", "d"))
                              << 200 << "" << false;
    // A wrong password and an unknown e-mail give the same status and error, so the answer does
    // not tell which of the two was wrong.
    QTest::newRow("wrong password") << "/v1/auth/login"
                                    << body(signInBody("demo@korvex.dev", "nope", "d")) << 401
                                    << "invalid_credentials" << false;
    QTest::newRow("unknown e-mail") << "/v1/auth/login"
                                    << body(signInBody("who@korvex.dev", "korvex-demo-2026", "d"))
                                    << 401 << "invalid_credentials" << false;
    // The error is invalid_input, yet the text must name the password, because that is the missing
    // field.
    QTest::newRow("login without password") << "/v1/auth/login" << body(Json{{"email", "x@y.z"}})
                                            << 400 << "invalid_input" << true;
    // The password is long enough here, so the taken e-mail is the only reason left to refuse.
    QTest::newRow("register taken") << "/v1/auth/register"
                                    << body(signInBody("demo@korvex.dev", "long-enough-1", "d"))
                                    << 409 << "email_taken" << false;
    QTest::newRow("register weak") << "/v1/auth/register"
                                   << body(signInBody("new@korvex.dev", "short", "d")) << 400
                                   << "weak_password" << true;
    // Also a 400, but the word password must not appear, or the client would blame the wrong
    // field.
    QTest::newRow("register bad e-mail") << "/v1/auth/register"
                                         << body(signInBody("not-an-address", "long-enough-1", "d"))
                                         << 400 << "invalid_input" << false;
    QTest::newRow("register ok") << "/v1/auth/register"
                                 << body(signInBody("new@korvex.dev", "long-enough-1", "d")) << 200
                                 << "" << false;
    // Valid JSON of the wrong shape: an array has to be refused like any other bad input, not
    // crash the handler.
    QTest::newRow("body not an object") << "/v1/auth/login" << QByteArray("[1]") << 400
                                        << "invalid_input" << false;
    QTest::newRow("google unverifiable") << "/v1/auth/oauth/google"
                                         << body(Json{{"id_token", "eyJ..."}}) << 503
                                         << "google_signin_unavailable" << false;
    QTest::newRow("refresh unknown") << "/v1/auth/refresh"
                                     << body(Json{{"refresh_token", "kvx_rt_nope"}}) << 401
                                     << "refresh_rejected" << false;
}

void DevServerTest::signInAnswers()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, mentionsPassword);

    QByteArray raw;
    QCOMPARE(_server->request("POST", QStringLiteral("/api") + path, body, &raw), status);
    const Json answer = Json::parse(raw.toStdString(), nullptr, false);
    // Refusals must be JSON objects too, since the error code is read from a field.
    QVERIFY2(answer.is_object(), raw.constData());
    // A successful row ends here, as the error columns describe refusals only.
    if (status == 200) {
        QVERIFY(answer["access_token"].is_string());
        QVERIFY(answer["refresh_token"].is_string());
        QVERIFY(answer["expires_in"].is_number_integer());
        return;
    }
    // A missing error field reads as empty text, so it shows up as a failed comparison and not as
    // an exception.
    QCOMPARE(QString::fromStdString(answer.value("error", "")), error);
    // The client tells a weak password from other bad input by this word alone.
    QCOMPARE(raw.toLower().contains("password"), mentionsPassword);
}

// Follows one session through a refresh and a logout. After each step both the access and the
// refresh token are tried, because retiring only one of them would leave the old session usable.
void DevServerTest::refreshRotatesBothTokens()
{
    const Json first = _login();
    const Answer refreshed = _call("POST", "/v1/auth/refresh",
                                   Json{{"refresh_token", first["refresh_token"]}});
    QCOMPARE(refreshed.status, 200);
    QVERIFY(refreshed.body["access_token"] != first["access_token"]);
    QVERIFY(refreshed.body["refresh_token"] != first["refresh_token"]);

    // The old access token ends with the refresh, without waiting for its own expiry.
    QCOMPARE(_call("GET", "/v1/me", {}, first["access_token"]).status, 401);
    // A refresh token works once; trying it again is refused.
    QCOMPARE(_call("POST", "/v1/auth/refresh", Json{{"refresh_token", first["refresh_token"]}}).status,
             401);
    // The refused second use of the old token must not take the new session down with it.
    QCOMPARE(_call("GET", "/v1/me", {}, refreshed.body["access_token"]).status, 200);

    // Logout names the session by its refresh token alone, with no bearer token, and still ends
    // the access token as well.
    QCOMPARE(_call("POST", "/v1/auth/logout", Json{{"refresh_token", refreshed.body["refresh_token"]}})
                 .status,
             204);
    QCOMPARE(_call("GET", "/v1/me", {}, refreshed.body["access_token"]).status, 401);
    QCOMPARE(_call("POST", "/v1/auth/refresh",
                   Json{{"refresh_token", refreshed.body["refresh_token"]}})
                 .status,
             401);
}

void DevServerTest::expiredAccessTokenNeedsRefresh()
{
    // Set before signing in, so that the session is issued with the 5 s access lifetime it reports
    // in expires_in.
    QVERIFY(_server->setTokenLifetimes(5, 3600));
    const Json session = _login();
    QCOMPARE(session["expires_in"].get<int>(), 5);
    QCOMPARE(_call("GET", "/v1/me", {}, session["access_token"]).status, 200);

    // Expires the token on demand, so the test need not sleep through the 5 s. The refresh token
    // has to survive this, as the refresh below depends on it.
    QVERIFY(_server->expireAccessTokens());
    const Answer expired = _call("GET", "/v1/me", {}, session["access_token"]);
    QCOMPARE(expired.status, 401);
    QCOMPARE(expired.body["error"], "unauthorized");

    const Answer refreshed = _call("POST", "/v1/auth/refresh",
                                   Json{{"refresh_token", session["refresh_token"]}});
    QCOMPARE(refreshed.status, 200);
    QCOMPARE(_call("GET", "/v1/me", {}, refreshed.body["access_token"]).status, 200);
}

void DevServerTest::configAnswers304ForItsOwnTag()
{
    const QByteArray bearer = "Bearer " + QByteArray::fromStdString(_login()["access_token"]);
    // Goes through send() because _call() neither sets If-None-Match nor returns headers. An empty
    // tag leaves the header out, which makes the request unconditional.
    const auto fetch = [&](const QByteArray &tag) {
        DevServerProcess::Headers headers{{"Authorization", bearer}};
        if (!tag.isEmpty())
            headers.append({"If-None-Match", tag});
        return _server->send("GET", QStringLiteral("/api/v1/me/config"), {}, headers);
    };
    const auto full = fetch({});
    QCOMPARE(full.status, 200);
    const QByteArray tag = full.headers.value("etag");
    // The quotes are part of an HTTP entity tag, so the tag is kept and sent back with them.
    QVERIFY(tag.startsWith('"') && tag.endsWith('"'));
    const Json config = Json::parse(full.body.toStdString());
    QVERIFY(config["tunnel"]["psk"].is_string());
    QVERIFY(config["tunnel"]["user_id"].is_string());
    QVERIFY(!config["nodes"].empty());

    const auto unchanged = fetch(tag);
    QCOMPARE(unchanged.status, 304);
    // A 304 carries no body, so the client must go on using the copy it already has; the tag is
    // repeated for the next request.
    QVERIFY(unchanged.body.isEmpty());
    QCOMPARE(unchanged.headers.value("etag"), tag);
    // A tag the server did not give for this config must bring the full answer.
    QCOMPARE(fetch("\"other\"").status, 200);

    // A policy change is a new config, with a new tag.
    const Json policy{{"override_profile", ""}, {"disabled", true}, {"overlay", Json::array()}};
    QCOMPARE(_server->send("PUT", QStringLiteral("/api/v1/me/policy"),
                           QByteArray::fromStdString(policy.dump()), {{"Authorization", bearer}})
                 .status,
             204);
    // Sends the tag from before the change, which must no longer match.
    const auto changed = fetch(tag);
    QCOMPARE(changed.status, 200);
    QVERIFY(changed.headers.value("etag") != tag);
    QCOMPARE(Json::parse(changed.body.toStdString())["policy_disabled"], true);
}

void DevServerTest::configFollowsTheSelection()
{
    const std::string pro = _login()["access_token"];
    const std::string free = _login(DevServerProcess::freeEmail, "device-F")["access_token"];
    // The query is passed on as written, so each test decides its exact encoding.
    const auto nodes = [&](const std::string &token, const QString &query) {
        return _call("GET", QStringLiteral("/v1/me/config") + query, {}, token).body["nodes"];
    };

    // Both sign-ins above were requests too; clearing them leaves the config call as the only one
    // recorded.
    QVERIFY(_server->clearRecordedRequests());
    const Json city = nodes(pro, QStringLiteral("?country=us&city=New+York"));
    // The plus sign has to be decoded as a space: New+York selects the nodes whose city is New
    // York.
    QCOMPARE(city.size(), 2u);
    for (const auto &node : city)
        QCOMPARE(node["city"], "New York");
    const Json recorded = Json::parse(_server->recordedRequests().toStdString());
    QCOMPARE(recorded.size(), 1u);
    QCOMPARE(recorded[0]["path"], "/v1/me/config");
    // The record keeps the query both as sent and decoded, so the encoding and the meaning can be
    // checked apart.
    QCOMPARE(recorded[0]["query_text"], "country=us&city=New+York");
    // This JSON type keeps member order and compares by it, so city must stand before country here
    // although the request had them the other way round.
    QCOMPARE(recorded[0]["query"], (Json{{"city", "New York"}, {"country", "us"}}));
    // Naming a server narrows the country to that one node, where the free plan below gets all
    // four.
    const Json server = nodes(pro, QStringLiteral("?country=de&server_id=de-fra-02"));
    QCOMPARE(server.size(), 1u);
    QCOMPARE(server[0]["id"], "de-fra-02");
    // A free plan cannot pick one server: it gets the country.
    QCOMPARE(nodes(free, QStringLiteral("?country=de&server_id=de-fra-02")).size(), 4u);
    // Something unknown falls back to the automatic choice instead of failing.
    QCOMPARE(nodes(pro, QStringLiteral("?country=zz")), nodes(pro, QString()));

    // Every node is a listening loopback server from the catalog.
    const Json catalog = _call("GET", "/v1/locations").body;
    QVERIFY(catalog["countries"].size() >= 15);
    const std::string host = server[0]["host"];
    // Searching the catalog's text finds the host at whatever depth it is listed.
    QVERIFY(QByteArray::fromStdString(catalog.dump()).contains(QByteArray::fromStdString(host)));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost,
                         QString::fromStdString(host).section(QLatin1Char(':'), 1).toUShort());
    QVERIFY(socket.waitForConnected(5000));
    // The node speaks first; the test sends nothing before it reads the greeting.
    QVERIFY(socket.waitForReadyRead(5000));
    QVERIFY(socket.readAll().startsWith("KORVEX-DEV-NODE"));
}

void DevServerTest::deviceLimitCountsDistinctDevices()
{
    // This account has no place left for another device, so even correct credentials are refused
    // with 403.
    QCOMPARE(_call("POST", "/v1/auth/login",
                   signInBody(DevServerProcess::fullEmail, DevServerProcess::demoPassword, "new"))
                 .status,
             403);

    // The free plan allows two devices; a known device always gets back in.
    const char *email = DevServerProcess::freeEmail;
    const Json a = _login(email, "device-A");
    QVERIFY(a.contains("access_token"));
    QVERIFY(_login(email, "device-B").contains("access_token"));
    // Called directly and not through _login(), because the refusal's status is needed and is
    // expected.
    const Answer third = _call("POST", "/v1/auth/login",
                               signInBody(email, DevServerProcess::demoPassword, "device-C"));
    QCOMPARE(third.status, 403);
    QCOMPARE(third.body["error"], "device_limit_reached");
    QVERIFY(_login(email, "device-A").contains("access_token"));

    const Answer devices = _call("GET", "/v1/me/devices", {}, a["access_token"]);
    QCOMPARE(devices.status, 200);
    // Three sign-ins succeeded, but device-A came twice and the refused device-C left no entry, so
    // two devices remain.
    QCOMPARE(devices.body["devices"].size(), 2u);
    QCOMPARE(_call("GET", "/v1/me", {}, a["access_token"]).body["device_count"], 2);
    std::string other;
    // The current mark is relative to the token that asks, which is device-A's, so the entry
    // without it is device-B.
    for (const auto &device : devices.body["devices"]) {
        if (!device["current"].get<bool>())
            other = device["id"];
    }
    QVERIFY(!other.empty());
    QCOMPARE(_call("DELETE", QString::fromStdString("/v1/me/devices/" + other), {}, a["access_token"])
                 .status,
             204);
    // Removing device-B frees a place, and the device refused before now gets in.
    QVERIFY(_login(email, "device-C").contains("access_token"));
}

void DevServerTest::passphraseSignupGivesWorkingCredentials()
{
    const Json body{{"passphrase", ""},   {"device_label", "Windows"}, {"language", "en"},
                    {"referral_code", ""}, {"device_id", "d1"},         {"platform", "linux"},
                    {"hw_id_kind", "machine_id"}};
    // The server's answer supplies both the account number and the passphrase, which are then used
    // to sign in from scratch.
    const Answer created = _call("POST", "/v1/auth/passphrase/signup", body);
    QCOMPARE(created.status, 200);
    const QString number = QString::fromStdString(created.body["account_number"]);
    const QString passphrase = QString::fromStdString(created.body["passphrase"]);
    // Two groups of four from the base32 alphabet, which has no 0, 1, 8 or 9.
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z2-7]{4}-[A-Z2-7]{4}$")).match(number).hasMatch(),
             qPrintable(number));
    // Five groups, so four dashes.
    QCOMPARE(passphrase.split(QLatin1Char('-')).size(), 5);
    QVERIFY(created.body["access_token"].is_string());

    // Each attempt uses the device id of the signup, so repeated sign-ins count as one known
    // device and do not meet the device limit.
    const auto login = [&](const QString &n, const QString &p) {
        return _call("POST", "/v1/auth/passphrase/login",
                     Json{{"account_number", n.toStdString()}, {"passphrase", p.toStdString()},
                          {"device_label", "Windows"}, {"language", "en"}, {"device_id", "d1"},
                          {"platform", "linux"}, {"hw_id_kind", "machine_id"}})
            .status;
    };
    QCOMPARE(login(number, passphrase), 200);
    // The number as a user may type it: lower case, without the dash.
    QCOMPARE(login(number.toLower().remove(QLatin1Char('-')), passphrase), 200);
    // One extra character is enough to be refused: the forgiving comparison covers the number, not
    // the passphrase.
    QCOMPARE(login(number, passphrase + QStringLiteral("x")), 401);
    QCOMPARE(login(QString::fromLatin1(DevServerProcess::anonymousNumber),
                   QString::fromLatin1(DevServerProcess::anonymousPassphrase)),
             200);
}

// Plays both sides of the QR sign-in: a new device that starts and polls, and a signed-in one that
// approves. The nonce is all that links them.
void DevServerTest::qrSignInIsApprovedOnce()
{
    const Answer started = _call("POST", "/v1/auth/qr/start", Json{{"device_label", "Windows"}});
    QCOMPARE(started.status, 200);
    const std::string nonce = started.body["nonce"];
    QVERIFY(started.body["expires_at"].is_number_integer());
    const QString poll = QString::fromStdString("/v1/auth/qr/poll?nonce=" + nonce);
    // 202 tells the new device to keep polling, as nobody has approved yet.
    QCOMPARE(_call("GET", poll).status, 202);

    const std::string approver = _login()["access_token"];
    const Json approval{{"nonce", nonce}, {"device_label", "Windows (via QR)"}};
    QCOMPARE(_call("POST", "/v1/auth/qr/approve", approval, approver).status, 204);
    // A second approval is a conflict (409), which is kept apart from a nonce the server does not
    // know (410).
    QCOMPARE(_call("POST", "/v1/auth/qr/approve", approval, approver).status, 409);
    QCOMPARE(_call("POST", "/v1/auth/qr/approve", Json{{"nonce", "qr_unknown"}}, approver).status,
             410);
    // This nonce is already approved, yet the answer is 401 and not 409: the missing token is
    // noticed before the state of the nonce.
    QCOMPARE(_call("POST", "/v1/auth/qr/approve", approval).status, 401);

    const Answer approved = _call("GET", poll);
    QCOMPARE(approved.status, 200);
    // The new device's session belongs to the account that approved it.
    QCOMPARE(_call("GET", "/v1/me", {}, approved.body["access_token"]).body["email"],
             DevServerProcess::demoEmail);
    // The session is handed out once.
    QCOMPARE(_call("GET", poll).status, 410);

    // The first sign-in is used up, so a new one is started to give rejectLatestQr() something to
    // reject.
    QCOMPARE(_call("POST", "/v1/auth/qr/start", Json{{"device_label", "Windows"}}).status, 200);
    QVERIFY(_server->rejectLatestQr());
}

void DevServerTest::promoCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    // The code is sent in lower case and must still be accepted.
    QTest::newRow("valid, any case") << "welcome30" << 200 << "";
    QTest::newRow("used before") << "SPRING7" << 409 << "promo_already_used";
    // An expired code and one with no uses left share a status and an error, so the client cannot
    // tell them apart.
    QTest::newRow("expired") << "LAUNCH2025" << 410 << "promo_unavailable";
    QTest::newRow("no uses left") << "FIRST100" << 410 << "promo_unavailable";
    QTest::newRow("unknown") << "NOPE1234" << 404 << "promo_not_found";
    QTest::newRow("malformed") << "a!" << 400 << "promo_invalid";
}

void DevServerTest::promoCodes()
{
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QString, error);

    // Each row signs in to the demo account on a new server, so redeeming a code in one row does
    // not use it up for another.
    const std::string token = _login()["access_token"];
    const Answer answer = _call("POST", "/v1/me/promo/redeem", Json{{"code", code.toStdString()}},
                                token);
    QCOMPARE(answer.status, status);
    if (status != 200) {
        QCOMPARE(QString::fromStdString(answer.body["error"]), error);
        return;
    }
    QCOMPARE(answer.body["benefit_days"], 30);
    QVERIFY(answer.body["benefit_expires_at"].is_string());
    // The code that has just worked now answers as one used before, so the benefit cannot be added
    // twice.
    QCOMPARE(_call("POST", "/v1/me/promo/redeem", Json{{"code", code.toStdString()}}, token).status,
             409);
}

void DevServerTest::faultsAnswerAsAskedThenStop()
{
    // With times set to 1 the fault serves one request and is then spent, so the second call gets
    // the normal answer.
    QVERIFY(_server->addFault(R"({"path":"/v1/locations","status":503,"body":"busy","times":1})"));
    const Answer failed = _call("GET", "/v1/locations");
    QCOMPARE(failed.status, 503);
    // The fault's body is not JSON, so the raw bytes are compared.
    QCOMPARE(failed.raw, QByteArray("busy"));
    QCOMPARE(_call("GET", "/v1/locations").status, 200);

    // The star makes the path a prefix that covers /v1/me/devices. With no times given, the fault
    // stays until it is cleared.
    QVERIFY(_server->addFault(R"({"path":"/v1/me*","method":"GET","malformed":true})"));
    const std::string token = _login()["access_token"];
    const Answer malformed = _call("GET", "/v1/me/devices", {}, token);
    // The status still says 200, so only parsing the body shows that the answer is broken.
    QCOMPARE(malformed.status, 200);
    QVERIFY(malformed.body.is_discarded());
    QVERIFY(_server->clearFaults());
    QCOMPARE(_call("GET", "/v1/me/devices", {}, token).status, 200);

    // A fault whose path does not begin with a slash is refused when it is added.
    QVERIFY(!_server->addFault(R"({"path":"no-slash","status":503})"));

    // A hanging answer holds the request until the faults are cleared.
    QVERIFY(_server->addFault(R"({"path":"/v1/locations","hang":true,"times":1})"));
    std::atomic<int> hungStatus{0};
    // The request blocks until it is answered, so it runs on a thread of its own while this one
    // watches the server.
    std::thread hung([&] { hungStatus = _call("GET", "/v1/locations").status; });
    // Waits until the server really holds the request; clearing earlier could remove the fault
    // before the request met it.
    QTRY_COMPARE(_server->heldRequests(), 1);
    // Zero is neither a real status nor the -1 of an unfilled Answer, so it shows that the call
    // has not returned.
    QCOMPARE(hungStatus.load(), 0);
    QVERIFY(_server->clearFaults());
    hung.join();
    // The released request ends with 503, not with the normal answer.
    QCOMPARE(hungStatus.load(), 503);
}

void DevServerTest::stateSurvivesRestart()
{
    const Json session = _login();
    _server->stop();
    // A new process on the same home, so whatever it knows of the session must come from what the
    // first one stored.
    _server = std::make_unique<DevServerProcess>(*_home);
    QVERIFY2(_server->start(), qPrintable(_server->allOutput()));

    QCOMPARE(_call("GET", "/v1/me", {}, session["access_token"]).status, 200);
    QCOMPARE(_call("POST", "/v1/auth/refresh", Json{{"refresh_token", session["refresh_token"]}})
                 .status,
             200);
    QFile state(_server->stateFile());
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QByteArray text = state.readAll();
    // The session was accepted after the restart, yet its refresh token must not be readable in
    // the state file.
    QVERIFY(!text.contains(QByteArray::fromStdString(session["refresh_token"])));
    QVERIFY(!text.contains(DevServerProcess::demoPassword));
    // The mask keeps the read bits for group and others; either one being set makes the comparison
    // fail.
    QCOMPARE(state.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

void DevServerTest::logsCarryNoSecrets()
{
    const Json session = _login();
    const std::string token = session["access_token"];
    const Answer started = _call("POST", "/v1/auth/qr/start", Json{{"device_label", "Windows"}});
    // The answer does not matter. The poll puts the nonce into a URL, where a log of requests
    // would pick it up.
    _call("GET", QString::fromStdString("/v1/auth/qr/poll?nonce=" + started.body["nonce"].get<std::string>()));
    // The report carries a made-up secret that can be searched for in each place it might reach.
    const Json report{{"message", "start failed: psk=s3cr3t-psk-value"},
                      {"server_addr", "127.0.0.1:443"},
                      {"client_version", "korvex-linux/0.1.0"},
                      {"platform", "linux"}};
    const Answer reported = _call("POST", "/v1/support/client-errors", report, token);
    QCOMPARE(reported.status, 202);
    QVERIFY(!reported.raw.contains("s3cr3t"));

    QByteArray listed;
    QCOMPARE(_server->request("GET", QStringLiteral("/_dev/client-errors"), {}, &listed), 200);
    // The development endpoint does list the full text, so the report was stored whole and the
    // checks below concern the log alone.
    QVERIFY(listed.contains("s3cr3t-psk-value"));
    // Stopped before the output is read, so that lines written on the way down are searched too.
    _server->stop();
    const QString output = _server->allOutput();
    // Proves that the report was logged at all; an empty log would pass the checks below without
    // showing anything.
    QVERIFY(output.contains(QStringLiteral("client error report received")));
    // Covers both tokens, the planted secret, the password and the nonce; a failure names the one
    // that was found.
    for (const std::string &secret :
         {token, session["refresh_token"].get<std::string>(), std::string("s3cr3t"),
          std::string(DevServerProcess::demoPassword), started.body["nonce"].get<std::string>()})
        QVERIFY2(!output.contains(QString::fromStdString(secret)), secret.c_str());
}

KORVEX_TEST_GUILESS_MAIN(DevServerTest)
#include "test_dev_server.moc"
