// The ticket screens' page state over the support client: what the list and
// the thread show, how they fail and recover, and what a reply does.
#include "support/support_ticket_list_model.h"
#include "support/test_class.h"
#include "support/ticket_thread_model.h"
#include "ticket_fixture.h"
#include "util/log.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

// Drives the ticket list and thread models against a scripted server and checks what they show
// after its answers. init() builds a fresh fixture, registers the routes and signs in; the routes
// read this object's members when a request comes in, so a test steers the next answer by changing
// a member. Loads and replies are asynchronous: a test starts one, waits for the model's state to
// change, then reads rows by role. cleanup() also fails a test that left unexpected requests on
// the server.
class TestTicketModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listRows();
    void listFailsThenRecovers();
    void newerLoadWins();
    void threadHeadAndAuthors();
    void replyClearsAndReloads();
    void failedReplyKeepsText();
    void blankReplyDoesNothing();

private:
    void serveThread(const QByteArray &id);
    static QVariant at(const QAbstractItemModel &model, int row, int role)
    {
        return model.data(model.index(row, 0), role);
    }

    std::unique_ptr<TicketFixture> _fixture;
    int _listStatus = 200;
    int _listDelayMs = 0;
    int _replyStatus = 201;
    QByteArray _threadStatus = "open";
    // Bodies of accepted replies, which the thread route serves back as user messages.
    QList<QByteArray> _replies;
};

void TestTicketModels::init()
{
    _fixture = std::make_unique<TicketFixture>();
    _listStatus = 200;
    _listDelayMs = 0;
    _replyStatus = 201;
    _threadStatus = "open";
    _replies.clear();
    // 90 seconds and 26 hours before the fixture's clock, in UTC as the server writes.
    const QDateTime now = _fixture->clock.now().toUTC();
    // In UTC this format ends in Z, while a local time would carry no offset. 90 s falls in the
    // minutes range and shows as 1m, 26 h in the days range as 1d.
    const QByteArray recent = now.addSecs(-90).toString(Qt::ISODate).toUtf8();
    const QByteArray dayOld = now.addSecs(-26 * 3600).toString(Qt::ISODate).toUtf8();
    // The two times are captured by value because the route outlives init().
    _fixture->server.route("GET", "/v1/support/tickets", [this, recent, dayOld](const RecordedRequest &) {
        ScriptedResponse response = ScriptedResponse::json(_listStatus, R"({"tickets":[
            {"id":"t-1","number":12,"subject":"Slow in Berlin","status":"pending","updated_at":")" + recent + R"("},
            {"id":"t-2","number":13,"subject":"","status":"waiting","updated_at":")" + dayOld + R"("},
            {"id":"t-3","number":14,"subject":"No time","status":"closed"}]})");
        response.delayMs = _listDelayMs;
        return response;
    });
    serveThread("t-1");
    QVERIFY(_fixture->signIn());
}

void TestTicketModels::cleanup()
{
    QVERIFY2(_fixture->server.unexpected().isEmpty(), qPrintable(_fixture->server.unexpected().join("; ")));
    _fixture.reset();
}

void TestTicketModels::serveThread(const QByteArray &id)
{
    _fixture->server.route("GET", "/v1/support/tickets/" + id, [this](const RecordedRequest &) {
        // The second message names no author, which the model shows as support. The array stays
        // open here so that accepted replies can be added before the closing bracket.
        QByteArray messages = R"([{"author_type":"user","body":"It is slow"},{"body":"Which server?"},)"
                              R"({"author_type":"system","body":"Ticket reopened"})";
        for (const QByteArray &reply : _replies)
            messages += R"(,{"author_type":"user","body":")" + reply + R"("})";
        return ScriptedResponse::json(200, R"({"ticket":{"id":"t-1","number":12,"subject":"Slow","status":")"
                                               + _threadStatus + R"("},"messages":)" + messages + "]}");
    });
    _fixture->server.route("POST", "/v1/support/tickets/" + id + "/messages", [this](const RecordedRequest &request) {
        // A refused reply is not recorded, so a later load does not show it.
        if (_replyStatus < 300)
            _replies.append(QByteArray::fromStdString(
                nlohmann::json::parse(request.body.toStdString())["body"].get<std::string>()));
        return ScriptedResponse::json(_replyStatus, "{}");
    });
}

void TestTicketModels::listRows()
{
    SupportTicketListModel tickets;
    // The tester follows the model's signals and fails the test if they disagree with its rows.
    QAbstractItemModelTester tester(&tickets);
    tickets.setProvider(_fixture->support.get());
    tickets.reload();
    QVERIFY(tickets.loading());
    QTRY_VERIFY(!tickets.loading());

    QVERIFY(!tickets.failed());
    QCOMPARE(tickets.rowCount(), 3);
    using M = SupportTicketListModel;
    QCOMPARE(at(tickets, 0, M::TitleRole).toString(), QStringLiteral("Slow in Berlin"));
    QCOMPARE(at(tickets, 0, M::StatusTextRole).toString(), QStringLiteral("In progress"));
    QCOMPARE(at(tickets, 0, M::AgeRole).toString(), QStringLiteral("1m ago"));
    // An empty subject is told by the ticket's number; an unknown status as sent.
    QCOMPARE(at(tickets, 1, M::TitleRole).toString(), QStringLiteral("#13"));
    QCOMPARE(at(tickets, 1, M::StatusKindRole).toInt(), int(TicketStatus::Other));
    QCOMPARE(at(tickets, 1, M::StatusTextRole).toString(), QStringLiteral("waiting"));
    QCOMPARE(at(tickets, 1, M::AgeRole).toString(), QStringLiteral("1d ago"));
    // The third ticket has no updated_at, so its age is empty instead of counting from some
    // default date.
    QCOMPARE(at(tickets, 2, M::AgeRole).toString(), QString());
    QCOMPARE(at(tickets, 2, M::TicketIdRole).toString(), QStringLiteral("t-3"));
}

void TestTicketModels::listFailsThenRecovers()
{
    _listStatus = 503;
    SupportTicketListModel tickets;
    tickets.setProvider(_fixture->support.get());
    tickets.reload();
    QTRY_VERIFY(!tickets.loading());
    QVERIFY(tickets.failed());
    QCOMPARE(tickets.rowCount(), 0);

    // The same model is used again: a good load must clear the failed flag as well as fill the
    // rows.
    _listStatus = 200;
    tickets.reload();
    QTRY_VERIFY(!tickets.loading());
    QVERIFY(!tickets.failed());
    QCOMPARE(tickets.rowCount(), 3);
}

void TestTicketModels::newerLoadWins()
{
    // The first load gets a 503 held back for 300 ms, so the second load is answered before it.
    _listDelayMs = 300;
    _listStatus = 503;
    // The late failure must leave no trace in the model, so the log is how the test knows it has
    // arrived; checking sooner would prove nothing.
    Log::Tap log;
    SupportTicketListModel tickets;
    tickets.setProvider(_fixture->support.get());
    tickets.reload();
    // Waits until the first request is in before the members change; otherwise it could be
    // answered with the new 200 and no delay. The count is one more than the requests already
    // made, such as those at sign-in.
    QVERIFY(_fixture->server.waitForRequests(int(_fixture->server.requests().size()) + 1));
    _listDelayMs = 0;
    _listStatus = 200;
    tickets.reload();
    QTRY_COMPARE(tickets.rowCount(), 3);
    // The older, failing answer arrives late and changes nothing.
    QTRY_VERIFY(log.contains(QStringLiteral("http_503")));
    QVERIFY(!tickets.failed());
    QCOMPARE(tickets.rowCount(), 3);
}

void TestTicketModels::threadHeadAndAuthors()
{
    TicketThreadModel thread;
    QAbstractItemModelTester tester(&thread);
    thread.setProvider(_fixture->support.get());
    thread.setTicketId(QStringLiteral("t-1"));
    thread.reload();
    QTRY_VERIFY(thread.loaded());

    QCOMPARE(thread.number(), 12);
    QCOMPARE(thread.statusKind(), TicketStatus::Open);
    QVERIFY(!thread.closed());
    QCOMPARE(thread.rowCount(), 3);
    using M = TicketThreadModel;
    QCOMPARE(at(thread, 0, M::AuthorRole).toInt(), int(M::User));
    QCOMPARE(at(thread, 0, M::AuthorTextRole).toString(), QStringLiteral("You"));
    QCOMPARE(at(thread, 1, M::AuthorRole).toInt(), int(M::Support));
    QCOMPARE(at(thread, 1, M::AuthorTextRole).toString(), QStringLiteral("Support"));
    QCOMPARE(at(thread, 2, M::AuthorRole).toInt(), int(M::System));

    _threadStatus = "closed";
    thread.reload();
    // closed() was false after the first load, so its turning true shows that the second answer
    // was taken.
    QTRY_VERIFY(thread.closed());
}

void TestTicketModels::replyClearsAndReloads()
{
    TicketThreadModel thread;
    thread.setProvider(_fixture->support.get());
    thread.setTicketId(QStringLiteral("t-1"));
    thread.reload();
    QTRY_VERIFY(thread.loaded());
    QSignalSpy replied(&thread, &TicketThreadModel::replied);

    // The surrounding spaces are trimmed before sending, so the server records just the words.
    // sending() turns on inside reply(), before any answer, and that is what stops the second
    // call.
    thread.reply(QStringLiteral("  Berlin 2  "));
    QVERIFY(thread.sending());
    // A second press while the first is on its way sends nothing more.
    thread.reply(QStringLiteral("Berlin 2"));
    QTRY_VERIFY(!thread.sending());

    QCOMPARE(replied.count(), 1);
    QCOMPARE(_replies, QList<QByteArray>{"Berlin 2"});
    // Sending ends with the reply in the thread.
    QCOMPARE(thread.rowCount(), 4);
    // Three scripted messages plus one reply make four rows, with the reply last at index 3.
    // Nothing waits here, so the reload has to be done before sending() turns off.
    QCOMPARE(at(thread, 3, TicketThreadModel::BodyRole).toString(), QStringLiteral("Berlin 2"));
}

void TestTicketModels::failedReplyKeepsText()
{
    _replyStatus = 409;
    TicketThreadModel thread;
    thread.setProvider(_fixture->support.get());
    thread.setTicketId(QStringLiteral("t-1"));
    QSignalSpy failed(&thread, &TicketThreadModel::replyFailed);
    QSignalSpy replied(&thread, &TicketThreadModel::replied);

    thread.reply(QStringLiteral("Hello?"));
    // wait() counts only a signal emitted after it starts, so the failure has to arrive through
    // the event loop and not from within reply().
    QVERIFY(failed.wait());
    QVERIFY(!thread.sending());
    QCOMPARE(replied.count(), 0);
}

void TestTicketModels::blankReplyDoesNothing()
{
    TicketThreadModel thread;
    thread.setProvider(_fixture->support.get());
    thread.setTicketId(QStringLiteral("t-1"));
    thread.reply(QStringLiteral(" \n\t "));
    // A real reply turns sending() on at once, so checking without a wait is enough to show that
    // the blank one was dropped.
    QVERIFY(!thread.sending());
}

KORVEX_TEST_GUILESS_MAIN(TestTicketModels)
#include "test_ticket_models.moc"
