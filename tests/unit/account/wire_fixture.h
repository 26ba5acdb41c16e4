#pragma once

#include "account/account_service.h"
#include "support/await_task.h"
#include "support/fake_clock.h"
#include "support/scripted_http_server.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// A scripted server and an AccountService pointed at its "/api" root, with a
// short head limit and a fixed clock, so wire tests run fast and dates are
// exact.
class WireFixture
{
public:
    static constexpr const char *userAgent = "korvex-test/9.9.9";
    static constexpr std::chrono::milliseconds shortLimit{300};

    WireFixture();

    ScriptedHttpServer server;
    FakeClock clock;
    std::shared_ptr<UserAgentClient> client;
    std::unique_ptr<AccountService> service;

    QString apiRoot() const;
    // The one request the server saw; fails the test when there is not one.
    RecordedRequest onlyRequest() const;

    static DeviceIdentity identity();
    // The keys of a JSON object body, in wire order.
    static QStringList keysOf(const QByteArray &body);
    static QByteArray sessionBody(const QByteArray &extra = {});

    // Scripts one answer for the named endpoint and runs it; renders the
    // outcome as "ok", "auth <code> <status>", "api <message> <status>",
    // "transport", "format" or "type".
    QString outcomeOf(const QString &endpoint, ScriptedResponse answer);
};

// One operation of the service with fixed arguments, its result dropped, and
// where it goes: for tables of endpoints that share the checks.
struct Endpoint
{
    using Operation = std::function<QCoro::Task<>(AccountService &)>;

    QByteArray method;
    QByteArray path; // below the "/api" root, without the query
    Operation run;

    static const Endpoint &named(const QString &name);
    static QStringList names();
};
