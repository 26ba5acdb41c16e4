/*
 * Starts the development server as a child process, learns its address from its output, and then
 * steers it with blocking HTTP requests. A successful start() must come first, since it sets the
 * port and base URL that everything else uses. The control helpers go through request(), which
 * builds the headers and calls send(). Most of them reduce the answer to whether the one expected
 * status came back, so an unreachable server and a refused request both read as failure.
 */
#include "support/dev_server_process.h"

#include "support/stop_process.h"
#include "support/temp_home.h"

#include <httplib.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Applied to connecting and to reading separately, so one call may take longer than this in total.
// A reply held back beyond the read limit ends as status -1.
constexpr time_t kControlTimeoutSeconds = 10;

} // namespace

QString DevServerProcess::builtExecutable()
{
    return qEnvironmentVariable("KORVEX_DEVSERVER_PATH");
}

DevServerProcess::DevServerProcess(const TempHome &home, const QStringList &extraArguments)
    : _stateFile(home.path() + QStringLiteral("/devserver-state.json"))
{
    // Port 0 leaves the choice of a free port to the system, so parallel runs do not collide;
    // start() reads the real number from the output.
    _arguments = QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--state"), _stateFile}
                 + extraArguments;
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { _output.readOutput(_process); });
    QObject::connect(&_process, &QProcess::readyReadStandardError,
                     [this] { _output.readErrors(_process); });
}

DevServerProcess::~DevServerProcess()
{
    stop();
}

bool DevServerProcess::start(int timeoutMs)
{
    static const QRegularExpression listening(
        QStringLiteral("^devserver: listening on (http://127\\.0\\.0\\.1:(\\d+)/api)$"));
    _process.start(builtExecutable(), _arguments);
    if (!_process.waitForStarted())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        _output.readOutput(_process);
        for (const QString &line : _output.lines()) {
            const auto match = listening.match(line);
            if (match.hasMatch()) {
                _baseUrl = match.captured(1);
                _port = match.captured(2).toUShort();
                return true;
            }
        }
        // Comes after the scan, so output already read is searched before giving up on an ended
        // process or a passed deadline.
        if (_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // May return early or with only part of a line; the result is ignored because the next
        // round reads and checks again.
        _process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

void DevServerProcess::stop()
{
    stopProcess(_process);
    _output.readOutput(_process);
}

QString DevServerProcess::origin() const
{
    QString url = _baseUrl;
    url.chop(4);
    return url;
}

QString DevServerProcess::allOutput() const
{
    return _output.all();
}

DevServerProcess::Reply DevServerProcess::send(const QByteArray &method, const QString &path,
                                               const QByteArray &jsonBody,
                                               const Headers &headers) const
{
    httplib::Client client("127.0.0.1", _port);
    client.set_connection_timeout(kControlTimeoutSeconds);
    client.set_read_timeout(kControlTimeoutSeconds);
    client.set_url_encode(false); // paths come encoded, as the client sends them
    httplib::Request req;
    req.method = method.toStdString();
    req.path = path.toStdString();
    for (const auto &[name, value] : headers)
        req.set_header(name.toStdString(), value.toStdString());
    if (!jsonBody.isEmpty()) {
        req.set_header("Content-Type", "application/json");
        req.body = jsonBody.toStdString();
    }
    Reply reply;
    const auto result = client.send(req);
    // No HTTP response at all, timeouts included, leaves the status at -1. An HTTP error such as
    // 404 is a response and is passed on below.
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = QByteArray::fromStdString(result->body);
    // Header names may repeat in the response, but the map holds one value per name, so a later
    // one replaces an earlier one.
    for (const auto &[name, value] : result->headers)
        reply.headers.insert(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));
    return reply;
}

int DevServerProcess::request(const QByteArray &method, const QString &path,
                              const QByteArray &jsonBody, QByteArray *answer,
                              const QByteArray &accessToken) const
{
    Headers headers;
    if (!accessToken.isEmpty())
        headers.append({"Authorization", "Bearer " + accessToken});
    const Reply reply = send(method, path, jsonBody, headers);
    // Written on failure too: without a response the caller's buffer becomes empty rather than
    // keeping its old content.
    if (answer)
        *answer = reply.body;
    return reply.status;
}

bool DevServerProcess::addFault(const QByteArray &ruleJson) const
{
    return request("POST", QStringLiteral("/_dev/faults"), ruleJson) == 201;
}

bool DevServerProcess::clearFaults() const
{
    return request("DELETE", QStringLiteral("/_dev/faults")) == 204;
}

int DevServerProcess::heldRequests() const
{
    QByteArray answer;
    if (request("GET", QStringLiteral("/_dev/faults"), {}, &answer) != 200)
        return -1;
    // Matches compact JSON only, with no space after the colon: "waiting":2 yields 2. An answer
    // without such a field gives -1, the same as a failed request, so 0 does mean that nothing is
    // held.
    static const QRegularExpression waiting(QStringLiteral("\"waiting\":(\\d+)"));
    const auto match = waiting.match(QString::fromUtf8(answer));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool DevServerProcess::setTokenLifetimes(int accessSeconds, int refreshSeconds) const
{
    const QByteArray body = "{\"access_ttl_seconds\":" + QByteArray::number(accessSeconds)
                            + ",\"refresh_ttl_seconds\":" + QByteArray::number(refreshSeconds) + "}";
    return request("PUT", QStringLiteral("/_dev/tokens"), body) == 200;
}

bool DevServerProcess::expireAccessTokens() const
{
    return request("POST", QStringLiteral("/_dev/tokens/expire"), "{}") == 200;
}

bool DevServerProcess::approveLatestQr(const QString &email) const
{
    // Without an address an empty JSON object is sent, so the request names no account.
    const QByteArray body = email.isEmpty() ? QByteArray("{}")
                                            : "{\"email\":\"" + email.toUtf8() + "\"}";
    return request("POST", QStringLiteral("/_dev/qr/approve"), body) == 204;
}

bool DevServerProcess::rejectLatestQr() const
{
    return request("POST", QStringLiteral("/_dev/qr/reject"), "{}") == 204;
}

bool DevServerProcess::setUpdate(const QString &version, const QString &url) const
{
    const QByteArray body = "{\"version\":\"" + version.toUtf8() + "\",\"url\":\"" + url.toUtf8()
                            + "\"}";
    return request("PUT", QStringLiteral("/_dev/update"), body) == 200;
}

bool DevServerProcess::setPlan(const QString &email, const QString &plan) const
{
    const QByteArray body = "{\"email\":\"" + email.toUtf8() + "\",\"plan\":\"" + plan.toUtf8()
                            + "\"}";
    // Success is 204 here but 200 in setUpdate(); each endpoint has its own expected status.
    return request("PUT", QStringLiteral("/_dev/plan"), body) == 204;
}

QByteArray DevServerProcess::recordedRequests() const
{
    QByteArray answer;
    if (request("GET", QStringLiteral("/_dev/requests"), {}, &answer) != 200)
        return {};
    // The array only: strip the {"requests": ...} wrapper.
    const qsizetype start = answer.indexOf('[');
    // Searching for the last bracket keeps arrays nested in the entries whole. In {"requests":[]}
    // the brackets sit at 12 and 13, so two characters are taken: "[]". That differs from the
    // empty result, which means the request failed or held no array.
    return start < 0 ? QByteArray() : answer.mid(start, answer.lastIndexOf(']') - start + 1);
}

bool DevServerProcess::clearRecordedRequests() const
{
    return request("DELETE", QStringLiteral("/_dev/requests")) == 204;
}

