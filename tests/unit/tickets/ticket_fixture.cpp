/*
 * Builds the account, tunnel and support models on in-memory stores, a fake engine and a scripted
 * server, for tests of the ticket code. The constructor works from the bottom up, because later
 * models are handed the objects made before them. Tests add their support routes and call
 * signIn(), which plants a session in the stores and lets the account load it.
 */
#include "ticket_fixture.h"

#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "support/await_task.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

TicketFixture::TicketFixture()
{
    server.listen();
    // profile is read on each request, so a test can change it before signing in.
    server.route("GET", "/v1/me", [this](const RecordedRequest &) { return ScriptedResponse::json(200, profile); });
    server.route("GET", "/v1/locations",
                 [](const RecordedRequest &) { return ScriptedResponse::json(200, R"({"countries":[]})"); });
    server.route("GET", "/v1/me/config", [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
    engine.answer("getConnectionState", "disconnected");
    bridge = std::make_unique<KorvexBridge>(engine);
    deviceIds = std::make_unique<DeviceIdService>(secure, "linux",
                                                  []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
    account = std::make_unique<AccountProvider>(AccountProvider::Environment{
        prefs, secure, protection, *bridge, *deviceIds, userAgent, "linux", server.baseUrl().toString(), dir.path(),
        4000ms, 2000ms, SessionCopies::Timing{10ms, 10ms}});
    tunnel = std::make_unique<TunnelProvider>(*bridge, prefs, protection);
    logPath = dir.filePath(QStringLiteral("korvex.log"));
    support = std::make_unique<SupportProvider>(
        SupportProvider::Environment{*account, *tunnel, clock, userAgent, "linux", logPath, 2000ms});
    if (_english.load(QStringLiteral(":/i18n/korvex_en.qm")))
        QCoreApplication::installTranslator(&_english);
}

TicketFixture::~TicketFixture()
{
    QCoreApplication::removeTranslator(&_english);
    // support was built on the account, so it has to go first.
    support.reset();
    account.reset();
}

bool TicketFixture::signIn()
{
    SessionFileStore file(dir.path(), protection);
    // Uses the same stores and folder as the account, which is how load() finds the session.
    SessionCopies copies(prefs, secure, protection, file);
    awaitTask(copies.store(Session{"acc-token-1", "ref-token-1", QDateTime::currentDateTime().addSecs(3600)}));
    awaitTask(account->load());
    // The profile is waited for only once signed in; running out of time gives false.
    return account->signedIn() && QTest::qWaitFor([this] { return account->me().has_value(); });
}

void TicketFixture::writeLog(int lines)
{
    QFile file(logPath);
    file.open(QIODevice::WriteOnly);
    for (int line = 1; line <= lines; ++line)
        file.write("line " + QByteArray::number(line) + "\n");
}

QList<RecordedRequest> TicketFixture::supportRequests() const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : server.requests()) {
        // Leaves out the account's own traffic, such as /v1/me.
        if (request.path().startsWith("/v1/support/"))
            found.append(request);
    }
    return found;
}
