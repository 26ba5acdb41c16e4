/*
 * Answers the account routes of a scripted HTTP server from a table that tests can change at any
 * time. The constructor fills the table with an empty account and routes every path to one
 * handler, which records the request and looks up the answer when the request arrives. answer()
 * therefore takes effect from the next request on. showFilledAccount() is a series of such calls,
 * with times reckoned from the moment it runs.
 */
#include "account_area_server.h"

#include <QDateTime>

namespace {

struct Route
{
    const char *method;
    const char *path;
    const char *body;
};

// What an account with nothing yet answers.
constexpr Route routes[] = {
    {"GET", "/v1/me/devices", R"({"devices":[]})"},
    {"GET", "/v1/me/sessions", R"({"sessions":[]})"},
    {"GET", "/v1/me/usage", R"({"period":"7d","total_bytes":0,"quota_remaining":-1,"series":[]})"},
    {"GET", "/v1/me/usage/by-node", R"({"rows":[]})"},
    {"GET", "/v1/me/billing/payments", R"({"payments":[]})"},
    {"GET", "/v1/me/billing/subscription", R"({"subscriptions":[]})"},
    {"POST", "/v1/me/promo/redeem", R"({"benefit_days":0})"},
    {"GET", "/v1/me/referrals", R"({"referral_code":"","invited":[]})"},
    {"POST", "/v1/auth/web-handoff", R"({"error":"unavailable"})"},
};

// UTC text ending in "Z"; a negative argument gives a time in the past.
QString at(qint64 secondsFromNow)
{
    return QDateTime::currentDateTimeUtc().addSecs(secondsFromNow).toString(Qt::ISODate);
}

constexpr qint64 day = 24 * 3600;

} // namespace

AccountAreaServer::AccountAreaServer(ScriptedHttpServer &server)
{
    // The handler keeps `this`, so the object must stay at its address for as long as the server
    // can deliver requests.
    const auto recordAndAnswer = [this](const RecordedRequest &request) {
        const QByteArray body = request.body.isEmpty() ? QByteArray() : ' ' + request.body;
        _calls.append(QString::fromUtf8(request.method + ' ' + request.target + body));
        // The record keeps the target with its query, while the lookup uses the path alone:
        // "/v1/me/usage?period=30d" finds the answer set for "/v1/me/usage".
        return _answers.value(_key(request.method, request.path()), ScriptedResponse::json(404, "{}"));
    };
    for (const Route &route : routes) {
        // route.path is a char pointer; comparing it with a QByteArray compares the text and not
        // the addresses.
        answer(route.method, route.path, route.path == QByteArrayLiteral("/v1/auth/web-handoff") ? 503 : 200,
               route.body);
        server.route(route.method, route.path, recordAndAnswer);
    }
    // Deletions are routed for fixed ids, the same ones showFilledAccount() lists, here and for
    // the sessions below.
    for (const QByteArray id : {"d-1", "d-2", "d-3", "d-4"}) {
        answer("DELETE", "/v1/me/devices/" + id, 204, "");
        server.route("DELETE", "/v1/me/devices/" + id, recordAndAnswer);
    }
    for (const QByteArray id : {"s-1", "s-2", "s-3", "s-4"}) {
        answer("DELETE", "/v1/me/sessions/" + id, 204, "");
        server.route("DELETE", "/v1/me/sessions/" + id, recordAndAnswer);
    }
}

QByteArray AccountAreaServer::_key(const QByteArray &method, const QByteArray &path)
{
    return method + ' ' + path;
}

// Replaces an earlier answer for the same method and path. It adds no route, so the path must be
// one the constructor has routed.
void AccountAreaServer::answer(const QByteArray &method, const QByteArray &path, int status,
                               const QByteArray &body, int delayMs)
{
    ScriptedResponse response = ScriptedResponse::json(status, body);
    response.delayMs = delayMs;
    _answers.insert(_key(method, path), response);
}

void AccountAreaServer::showFilledAccount()
{
    // The four-argument arg() fills every place in one pass, so "%4" can stand in several rows.
    // One device has an empty name.
    answer("GET", "/v1/me/devices", 200, QStringLiteral(R"json({"devices":[
        {"id":"d-1","name":"Ann's laptop","last_seen":"%1","created_at":"%4"},
        {"id":"d-2","name":"Pixel 8","last_seen":"%2","created_at":"%4"},
        {"id":"d-3","name":"","last_seen":"%3","created_at":"%4"},
        {"id":"d-4","name":"Living-room TV box","last_seen":"%4","created_at":"%4"}]})json")
        .arg(at(-20), at(-3 * 3600), at(-4 * day), at(-45 * day)).toUtf8());
    // The second session lacks last_used_at, and the third has an empty label and address.
    answer("GET", "/v1/me/sessions", 200, QStringLiteral(R"json({"sessions":[
        {"id":"s-1","device_label":"Ann's laptop","ip_address":"203.0.113.7","user_agent":"korvex-windows/1.4.0 (Windows NT 10.0; Win64; x64)","created_at":"%1","expires_at":"%5","last_used_at":"%2"},
        {"id":"s-2","device_label":"iPhone 15","ip_address":"198.51.100.23","user_agent":"Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X)","created_at":"%3","expires_at":"%5"},
        {"id":"s-3","device_label":"","ip_address":"","user_agent":"Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4)","created_at":"%4","expires_at":"%5","last_used_at":"%4"},
        {"id":"s-4","device_label":"Work desktop","ip_address":"192.0.2.140","user_agent":"korvex-linux/1.4.0","created_at":"%4","expires_at":"%5","last_used_at":"%3"}]})json")
        .arg(at(-10 * day), at(-30), at(-2 * day), at(-40 * day), at(20 * day)).toUtf8());
    // The extra hour keeps a rounded-down count at 5 days while the test runs; exactly five days
    // would fall to 4 after a second.
    answer("GET", "/v1/me/billing/subscription", 200, QStringLiteral(R"json({"subscriptions":[
        {"id":"sub-1","plan_code":"pro","status":"active","provider":"card","start_at":"%1","end_at":"%2","auto_renew":true,"cycle_months":1}]})json")
        .arg(at(-25 * day), at(5 * day + 3600)).toUtf8());
    QByteArray payments = R"({"payments":[)";
    const char *statuses[] = {"succeeded", "succeeded", "refunded", "failed", "pending", "succeeded"};
    for (int i = 0; i < 12; ++i) {
        // Rows 0, 3, 6 and 9 cost 4990 cents and the others 499. The dates run from 1 day back to
        // 11 * 30 + 1 = 331 days, and the six statuses come round twice.
        payments += QStringLiteral(R"(%1{"id":"p-%2","provider":"card","amount_cents":%3,"currency":"usd","status":"%4","created_at":"%5"})")
                        .arg(i ? "," : "").arg(i).arg(i % 3 ? 499 : 4990).arg(statuses[i % 6], at(-(i * 30 + 1) * day))
                        .toUtf8();
    }
    answer("GET", "/v1/me/billing/payments", 200, payments + "]}");
    answer("GET", "/v1/me/referrals", 200, QStringLiteral(R"({"referral_code":"ANN-7Q4K","invited_count":3,
        "pending_rewards":1,"granted_rewards":2,"invited":[
        {"email":"bob@example.org","created_at":"%1","reward_status":"granted","reward_amount":7},
        {"email":"","created_at":"%2","reward_status":"pending","reward_amount":0},
        {"email":"carol.longname.for.ellipsis@example.org","reward_status":"waiting_verification","reward_amount":0}]})")
        .arg(at(-60 * day), at(-3 * day)).toUtf8());
    QByteArray series;
    const qint64 daily[] = {120, 340, 0, 820, 610, 90, 1024};
    // The points run from seven days ago to one day ago, oldest first.
    for (int i = 0; i < 7; ++i)
        series += QStringLiteral(R"(%1{"ts":"%2","bytes":%3})").arg(i ? "," : "").arg(at((i - 7) * day)).arg(daily[i] * 1024 * 1024).toUtf8();
    // The total must match the series: 120 + 340 + 0 + 820 + 610 + 90 + 1024 = 3004 MiB. With the
    // 2116 MiB remaining, that makes 5120.
    answer("GET", "/v1/me/usage", 200, R"({"period":"7d","total_bytes":)" + QByteArray::number(qint64(3004) * 1024 * 1024)
                                           + R"(,"quota_remaining":)" + QByteArray::number(qint64(2116) * 1024 * 1024)
                                           + R"(,"plan":"pro","series":[)" + series + "]}");
    QByteArray rows = R"({"rows":[)";
    for (int i = 0; i < 12; ++i) {
        // Traffic falls from row to row: 108 MiB up and 1092 down for node-0, 9 and 91 for
        // node-11. Row 4 has an empty hostname.
        rows += QStringLiteral(R"(%1{"node_id":"node-%2","hostname":"%3","region":"%4","bytes_up":%5,"bytes_down":%6,"connections":3})")
                    .arg(i ? "," : "").arg(i).arg(i == 4 ? QString() : QStringLiteral("edge-%1.korvex.net").arg(i))
                    .arg(i % 2 ? "Frankfurt" : "Amsterdam").arg(qint64(12 - i) * 9 * 1024 * 1024).arg(qint64(12 - i) * 91 * 1024 * 1024)
                    .toUtf8();
    }
    answer("GET", "/v1/me/usage/by-node", 200, rows + "]}");
}
