/*
 * Sets up an AccountService against a scripted server and keeps a table of named service calls, so
 * that one check can run over many endpoints. outcomeOf() looks a name up, scripts the answer for
 * its method and path, runs the stored call and renders the result or the exception as a short
 * string. The table is built on first use and then shared by all fixtures, while server, client
 * and service belong to one fixture. The server must listen before the service is built, because
 * the service is given the server's URL.
 */
#include "wire_fixture.h"

#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/transport_error.h"
#include "util/format_error.h"

#include <QTest>

namespace {

constexpr char token[] = "acc-token";

using Operation = Endpoint::Operation;

// Lets calls with different result types share the Operation signature. The result is dropped but
// the task is still awaited, so an exception from the call reaches whoever awaits the wrapper. The
// captured call lives in the closure and not in the coroutine frame, so the Operation should
// outlive the running task; the static table sees to that.
template <typename T>
Operation discarding(std::function<QCoro::Task<T>(AccountService &)> call)
{
    return [call](AccountService &service) -> QCoro::Task<> {
        QCoro::Task<T> pending = call(service);
        co_await std::move(pending);
    };
}

// Pairs each call with the method and path it must produce. Names have to be unique, since a
// second insert under the same name would replace the first. The calls capture with [=] because
// they run long after the locals here are gone.
QHash<QString, Endpoint> endpoints()
{
    using S = AccountService;
    const DeviceIdentity id = WireFixture::identity();
    const QString t = QString::fromLatin1(token);
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    QHash<QString, Endpoint> table;
    const auto add = [&table](const char *name, QByteArray method, QByteArray path, Operation run) {
        table.insert(QString::fromLatin1(name), Endpoint{std::move(method), std::move(path), std::move(run)});
    };
    add("login", "POST", "/v1/auth/login", discarding<Session>([=](S &api) {
            return api.login(id, s("a@b.c"), s("en"), s("pw"));
        }));
    add("register", "POST", "/v1/auth/register", discarding<Session>([=](S &api) {
            return api.registerAccount(id, s("a@b.c"), s("ru"), s("pw"));
        }));
    add("refresh", "POST", "/v1/auth/refresh",
        discarding<Session>([=](S &api) { return api.refresh(s("ref")); }));
    // A call without a result already has the type of an Operation, so it needs no discarding().
    add("logout", "POST", "/v1/auth/logout", [=](S &api) { return api.logout(s("ref")); });
    add("passphraseLogin", "POST", "/v1/auth/passphrase/login", discarding<Session>([=](S &api) {
            return api.passphraseLogin(s("1234 5678"), id, s("zh"), s("words"));
        }));
    add("passphraseSignup", "POST", "/v1/auth/passphrase/signup",
        discarding<PassphraseSignupResult>([=](S &api) { return api.passphraseSignup(id, s("fa")); }));
    add("oauthGoogle", "POST", "/v1/auth/oauth/google", discarding<Session>([=](S &api) {
            return api.oauthGoogle(id, s("id-tok"), QString());
        }));
    add("qrStart", "POST", "/v1/auth/qr/start",
        discarding<QrLoginStart>([=](S &api) { return api.qrStart(); }));
    // The path stands without its query. The nonce holds a space, a plus and a slash, so a test
    // can see how such characters are escaped.
    add("qrPoll", "GET", "/v1/auth/qr/poll",
        discarding<QrLoginPoll>([=](S &api) { return api.qrPoll(s("n o+n/ce")); }));
    add("qrApprove", "POST", "/v1/auth/qr/approve",
        [=](S &api) { return api.qrApprove(t, s("Windows (via QR)"), s("nonce1")); });
    add("createWebHandoff", "POST", "/v1/auth/web-handoff",
        discarding<WebHandoff>([=](S &api) { return api.createWebHandoff(t); }));
    add("getMe", "GET", "/v1/me", discarding<MeResponse>([=](S &api) { return api.getMe(t); }));
    add("getConfig", "GET", "/v1/me/config",
        discarding<ClientConfigBlob>([=](S &api) { return api.getConfig(t); }));
    add("getLocations", "GET", "/v1/locations",
        discarding<QList<LocationCountry>>([=](S &api) { return api.getLocations(); }));
    add("getPolicy", "GET", "/v1/me/policy",
        discarding<JsonReader::Json>([=](S &api) { return api.getPolicy(t); }));
    add("updatePolicy", "PUT", "/v1/me/policy", [=](S &api) {
        return api.updatePolicy(t, true, JsonReader::Json::parse(R"([{"domain":"a.b","action":"direct"}])"),
                                s("strict"));
    });
    add("attachEmail", "POST", "/v1/me/auth/email",
        [=](S &api) { return api.attachEmail(t, s("a@b.c"), s("pw")); });
    add("detachEmail", "DELETE", "/v1/me/auth/email", [=](S &api) { return api.detachEmail(t); });
    add("attachPassphrase", "POST", "/v1/me/auth/passphrase",
        discarding<QString>([=](S &api) { return api.attachPassphrase(t); }));
    add("detachPassphrase", "DELETE", "/v1/me/auth/passphrase",
        [=](S &api) { return api.detachPassphrase(t); });
    add("listDevices", "GET", "/v1/me/devices",
        discarding<QList<TunnelDevice>>([=](S &api) { return api.listDevices(t); }));
    // The slashes of the id must be sent as %2F to keep it one path segment. Sent raw, "dev/../1"
    // could be resolved to "1" and name another device.
    add("deleteDevice", "DELETE", "/v1/me/devices/dev%2F..%2F1",
        [=](S &api) { return api.deleteDevice(t, s("dev/../1")); });
    add("listSessions", "GET", "/v1/me/sessions",
        discarding<QList<DeviceSession>>([=](S &api) { return api.listSessions(t); }));
    add("revokeSession", "DELETE", "/v1/me/sessions/s-1",
        [=](S &api) { return api.revokeSession(t, s("s-1")); });
    add("getUsage", "GET", "/v1/me/usage",
        discarding<UsageReport>([=](S &api) { return api.getUsage(t, s("30d")); }));
    add("getUsageByNode", "GET", "/v1/me/usage/by-node",
        discarding<QList<UsageByNode>>([=](S &api) { return api.getUsageByNode(t, s("1d")); }));
    add("listPayments", "GET", "/v1/me/billing/payments",
        discarding<QList<PaymentRecord>>([=](S &api) { return api.listPayments(t); }));
    add("getSubscription", "GET", "/v1/me/billing/subscription",
        discarding<std::optional<SubscriptionInfo>>([=](S &api) { return api.getSubscription(t); }));
    add("redeemPromo", "POST", "/v1/me/promo/redeem",
        discarding<PromoRedemption>([=](S &api) { return api.redeemPromo(t, s("SPRING")); }));
    add("getReferrals", "GET", "/v1/me/referrals",
        discarding<ReferralsInfo>([=](S &api) { return api.getReferrals(t); }));
    return table;
}

} // namespace

// Members are destroyed in reverse order of declaration, so the service goes first and the server
// last. The client's 300 ms head limit makes a stalled answer end quickly.
WireFixture::WireFixture()
    : client(std::make_shared<UserAgentClient>(QString::fromLatin1(userAgent), shortLimit))
{
    // A constructor cannot fail a test by returning early, so a server that cannot listen ends the
    // process.
    if (!server.listen())
        qFatal("the scripted server cannot listen");
    service = std::make_unique<AccountService>(apiRoot(), client, clock);
}

// outcomeOf() puts the same "/api" before the table's paths; the two must agree or no scripted
// answer would match.
QString WireFixture::apiRoot() const
{
    return server.baseUrl().toString() + QStringLiteral("/api");
}

RecordedRequest WireFixture::onlyRequest() const
{
    const QList<RecordedRequest> seen = server.requests();
    if (seen.size() != 1)
        qWarning("expected one request, the server saw %d", int(seen.size()));
    return seen.value(0);
}

DeviceIdentity WireFixture::identity()
{
    DeviceIdentity id;
    id.deviceId = QStringLiteral("dev-1");
    id.platform = QStringLiteral("linux");
    id.hwIdKind = QStringLiteral("cookie");
    return id;
}

// The order comes from walking the parsed object, so it relies on JsonReader::Json keeping keys as
// they were read. A type that sorts its keys would hide the order sent.
QStringList WireFixture::keysOf(const QByteArray &body)
{
    QStringList keys;
    const JsonReader::Json object = JsonReader::Json::parse(body.toStdString());
    for (const auto &[key, value] : object.items())
        keys.append(QString::fromStdString(key));
    return keys;
}

// The extra text is spliced in before the closing brace, so it must bring its own leading comma,
// as in ,"x":1. Empty, it leaves the three basic keys.
QByteArray WireFixture::sessionBody(const QByteArray &extra)
{
    return R"({"access_token":"A1","refresh_token":"R1","expires_in":3600)" + extra + "}";
}

// The static local is filled once and never changed, so references into it stay valid until the
// program ends.
const QHash<QString, Endpoint> &endpointTable()
{
    static const QHash<QString, Endpoint> table = endpoints();
    return table;
}

const Endpoint &Endpoint::named(const QString &name)
{
    // Without this check an unknown name would dereference the end iterator. A mistyped name is an
    // error in the test itself, hence the hard stop.
    if (!endpointTable().contains(name))
        qFatal("no endpoint named %s", qPrintable(name));
    return *endpointTable().find(name);
}

// QHash has no fixed order between runs; sorting gives tables built from these names a stable row
// order.
QStringList Endpoint::names()
{
    QStringList all = endpointTable().keys();
    all.sort();
    return all;
}

// Handlers are tried from top to bottom and the first that fits decides the text. An exception of
// a type not listed here passes on to the caller. A code "x" with status 401, for example, gives
// "auth x 401".
QString WireFixture::outcomeOf(const QString &endpoint, ScriptedResponse answer)
{
    const Endpoint &target = Endpoint::named(endpoint);
    server.expect(target.method, "/api" + target.path, std::move(answer));
    try {
        awaitTask(target.run(*service));
        return QStringLiteral("ok");
    } catch (const AuthException &e) {
        return QStringLiteral("auth %1 %2").arg(e.code()).arg(e.statusCode());
    } catch (const ApiException &e) {
        return QStringLiteral("api %1 %2").arg(e.message()).arg(e.statusCode());
    } catch (const TransportError &) {
        return QStringLiteral("transport");
    } catch (const FormatError &) {
        return QStringLiteral("format");
    } catch (const JsonReader::TypeError &) {
        return QStringLiteral("type");
    }
}
