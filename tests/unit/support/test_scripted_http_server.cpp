// The wire-test server must itself be right, or every client test built on it
// proves nothing.

#include "support/scripted_http_server.h"
#include "support/test_class.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// Checks the scripted server from the client's side: each test starts it, scripts answers with
// expect(), sends real requests through a QNetworkAccessManager, and waits for the reply to finish
// before comparing anything. The reply shows what the client received, while requests(),
// unexpected() and scriptDone() show what the server noted about the same exchange. Between them
// the tests cover scripted answers, a request outside the script, and an answer that never comes.
class TestScriptedHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void answersScriptInOrderAndRecords();
    void flagsUnexpectedRequests();
    void stalledAnswerLetsClientTimeOut();

private:
    QNetworkReply *_send(QNetworkAccessManager &nam, const QUrl &url, const QByteArray &method,
                         const QByteArray &body = {});
};

// Sends the same headers for every method, so a GET carries a content type too. The reply is a
// child of nam, so when a failed check returns before the delete, nam still destroys it.
QNetworkReply *TestScriptedHttpServer::_send(QNetworkAccessManager &nam, const QUrl &url,
                                             const QByteArray &method, const QByteArray &body)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer test");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return nam.sendCustomRequest(request, method, body);
}

void TestScriptedHttpServer::answersScriptInOrderAndRecords()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("POST", "/v1/auth/login", ScriptedResponse::json(200, R"({"ok":true})"));
    server.expect("GET", "/v1/me", ScriptedResponse::json(401, R"({"error":"expired"})"));

    QNetworkAccessManager nam;
    const QByteArray body = R"({"email":"a@b.c"})";
    QNetworkReply *first = _send(nam, server.baseUrl().resolved(QUrl("/v1/auth/login")), "POST", body);
    QCoro::waitFor(qCoro(first).waitForFinished());
    QCOMPARE(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(first->readAll(), QByteArray(R"({"ok":true})"));

    // The query belongs to the recorded target but not to path(): /v1/me?x=1 meets the expectation
    // written as /v1/me.
    QNetworkReply *second = _send(nam, server.baseUrl().resolved(QUrl("/v1/me?x=1")), "GET");
    QCoro::waitFor(qCoro(second).waitForFinished());
    QCOMPARE(second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);

    QVERIFY(server.scriptDone());
    QVERIFY(server.unexpected().isEmpty());
    const auto requests = server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].body, body);
    QCOMPARE(requests[0].header("authorization"), QByteArray("Bearer test"));
    QCOMPARE(requests[1].target, QByteArray("/v1/me?x=1"));
    QCOMPARE(requests[1].path(), QByteArray("/v1/me"));
    delete first;
    delete second;
}

void TestScriptedHttpServer::flagsUnexpectedRequests()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/v1/me", ScriptedResponse::json(200, "{}"));

    QNetworkAccessManager nam;
    QNetworkReply *reply = _send(nam, server.baseUrl().resolved(QUrl("/v1/other")), "GET");
    QCoro::waitFor(qCoro(reply).waitForFinished());
    // A request outside the script is answered with 500 as well as recorded, so the client's wait
    // ends instead of hanging.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    QCOMPARE(server.unexpected().size(), 1);
    QVERIFY(server.unexpected().first().contains("/v1/other"));
    delete reply;
}

void TestScriptedHttpServer::stalledAnswerLetsClientTimeOut()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    ScriptedResponse stall;
    stall.stall = true;
    server.expect("GET", "/slow", stall);

    QNetworkAccessManager nam;
    // Nothing else here ends the wait: after 300 ms without progress Qt aborts the transfer, which
    // the reply reports as OperationCanceledError.
    nam.setTransferTimeout(300);
    QNetworkReply *reply = _send(nam, server.baseUrl().resolved(QUrl("/slow")), "GET");
    QCoro::waitFor(qCoro(reply).waitForFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    delete reply;
}

KORVEX_TEST_GUILESS_MAIN(TestScriptedHttpServer)
#include "test_scripted_http_server.moc"
