#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <deque>
#include <functional>

class QTcpSocket;

// One HTTP request as it reached the wire, kept for assertions.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers; // in arrival order, names as sent
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive, first match
    QByteArray path() const; // target without the query
};

// What the server does with one request.
struct ScriptedResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0; // wait before answering
    bool drop = false; // close the connection without answering
    bool stall = false; // never answer (the client's time limit must fire)

    static ScriptedResponse json(int status, const QByteArray &body);
};

// A local HTTP/1.1 server driven by a script, for wire tests of clients: it
// answers expected requests in order, then persistent routes, and records
// everything, including requests nobody expected.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest &)>;

    explicit ScriptedHttpServer(QObject *parent = nullptr);

    bool listen(); // 127.0.0.1 on a free port
    QUrl baseUrl() const;
    quint16 port() const;

    // The next request must be `method path` (query ignored); answered once.
    void expect(const QByteArray &method, const QByteArray &path, ScriptedResponse response);
    void expect(const QByteArray &method, const QByteArray &path, Handler handler);
    // Answers every request to `method path` once the script is used up.
    void route(const QByteArray &method, const QByteArray &path, Handler handler);

    QList<RecordedRequest> requests() const { return _requests; }
    QStringList unexpected() const { return _unexpected; }
    bool scriptDone() const { return _script.empty(); }
    bool waitForRequests(int count, int timeoutMs = 5000);

signals:
    void requestReceived(const RecordedRequest &request);

private:
    struct Step
    {
        QByteArray method;
        QByteArray path;
        Handler handler;
    };

    void _onNewConnection();
    void _onReadyRead(QTcpSocket *socket);
    bool _takeRequest(QByteArray &buffer, RecordedRequest &request);
    ScriptedResponse _answerFor(const RecordedRequest &request);
    void _send(QTcpSocket *socket, const ScriptedResponse &response);

    QTcpServer _server;
    std::deque<Step> _script;
    QList<Step> _routes;
    QList<RecordedRequest> _requests;
    QStringList _unexpected;
};
