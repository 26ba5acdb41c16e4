/*
 * Accepts local connections, cuts their bytes into HTTP requests and answers them from a script.
 * _onReadyRead drives the path: _takeRequest parses a complete request, the request is recorded
 * and announced, _answerFor picks the response and _send writes it, at once or after a delay. The
 * script comes first and is used up step by step; routes are consulted only when it is empty. It
 * all runs on the event loop, so a test must keep that loop running while it waits.
 */
#include "support/scripted_http_server.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Names the socket property that holds bytes of an unfinished request, which gives each connection
// a buffer that goes away with its socket.
constexpr char bufferProperty[] = "scriptedBuffer";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A missing header therefore looks the same as one sent with an empty value.
    return {};
}

QByteArray RecordedRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    ScriptedResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = body;
    return response;
}

ScriptedHttpServer::ScriptedHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::_onNewConnection);
}

bool ScriptedHttpServer::listen()
{
    // Port 0 lets the system pick a free one, so port() and baseUrl() are useful only after this
    // succeeds.
    return _server.listen(QHostAddress::LocalHost, 0);
}

QUrl ScriptedHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

quint16 ScriptedHttpServer::port() const
{
    return _server.serverPort();
}

void ScriptedHttpServer::expect(const QByteArray &method, const QByteArray &path,
                                ScriptedResponse response)
{
    expect(method, path, [response](const RecordedRequest &) { return response; });
}

void ScriptedHttpServer::expect(const QByteArray &method, const QByteArray &path, Handler handler)
{
    _script.push_back({method, path, std::move(handler)});
}

void ScriptedHttpServer::route(const QByteArray &method, const QByteArray &path, Handler handler)
{
    // Routes are tried in the order they were added and the first match wins.
    _routes.append({method, path, std::move(handler)});
}

bool ScriptedHttpServer::waitForRequests(int count, int timeoutMs)
{
    QSignalSpy spy(this, &ScriptedHttpServer::requestReceived);
    // Requests that arrived before the call count as well. The time limit starts anew after each
    // request, so waiting for three can take up to three times timeoutMs.
    while (_requests.size() < count) {
        if (!spy.wait(timeoutMs))
            return false;
    }
    return true;
}

void ScriptedHttpServer::_onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedHttpServer::_onReadyRead(QTcpSocket *socket)
{
    // A request may arrive in pieces, so the unfinished rest of the last read goes in front of the
    // new bytes.
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    RecordedRequest request;
    while (_takeRequest(buffer, request)) {
        // Recorded before the signal, so a slot or waitForRequests already finds it in the list.
        _requests.append(request);
        emit requestReceived(request);
        const ScriptedResponse response = _answerFor(request);
        if (response.stall)
            continue;
        // The client may hang up during the delay and the socket is then deleted; the guard turns
        // null and the answer is skipped.
        QPointer<QTcpSocket> guard(socket);
        auto answer = [this, guard, response] {
            if (guard)
                _send(guard, response);
        };
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, this, answer);
        else
            answer();
    }
    // Still valid after a drop: deleteLater destroys the socket only once control is back in the
    // event loop.
    socket->setProperty(bufferProperty, buffer);
}

// Takes one whole request off the front of the buffer. On false the buffer is unchanged, so
// parsing starts over when more bytes come, and the request's contents must not be used.
bool ScriptedHttpServer::_takeRequest(QByteArray &buffer, RecordedRequest &request)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request = {};
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // Without the header this is 0 and the request has no body.
    const qsizetype length = request.header("Content-Length").toLongLong();
    // Skips the four bytes of the blank line: with headEnd 50 and length 10 the body starts at 54
    // and the buffer must hold 64 bytes.
    const qsizetype bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length)
        return false;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    return true;
}

ScriptedResponse ScriptedHttpServer::_answerFor(const RecordedRequest &request)
{
    if (!_script.empty()) {
        // Copied and removed before the handler runs, so a handler may itself call expect(). A
        // step that does not match is used up as well.
        Step step = _script.front();
        _script.pop_front();
        if (step.method == request.method && step.path == request.path())
            return step.handler(request);
        _unexpected.append(QString::fromUtf8(request.method + ' ' + request.target + " (expected "
                                             + step.method + ' ' + step.path + ')'));
        return ScriptedResponse::json(500, R"({"error":"unexpected request"})");
    }
    for (const Step &route : std::as_const(_routes)) {
        if (route.method == request.method && route.path == request.path())
            return route.handler(request);
    }
    _unexpected.append(QString::fromUtf8(request.method + ' ' + request.target));
    return ScriptedResponse::json(404, R"({"error":"not_found"})");
}

void ScriptedHttpServer::_send(QTcpSocket *socket, const ScriptedResponse &response)
{
    if (response.drop) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                     + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // Tells the client where the body ends, as the connection stays open. Scripted headers should
    // not carry a length of their own, or it is sent twice.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += response.body;
    socket->write(out);
}
