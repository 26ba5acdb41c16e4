/*
 * Carries out the ticket operations over HTTP in common steps: build a request on the session's
 * base URL, send it through the account's helper that supplies the token, and read the answer. A
 * status outside 2xx becomes an exception on the way, with 401 as a type of its own. Listing,
 * reading and replying let exceptions reach the caller, while filing catches them and reports ok =
 * false. Filing can also read the log first, away from the event loop.
 */
#include "support/support_service.h"

#include "account/account_provider.h"
#include "account/api_exception.h"
#include "account/user_agent_client.h"
#include "async/off_loop.h"
#include "support/support_http_error.h"
#include "support/support_json.h"
#include "support/support_not_logged_in.h"
#include "support/ticket_log_tail.h"
#include "util/format_error.h"
#include "util/log.h"

#include <QUrl>

namespace {

using Json = SupportService::Json;

const QString ticketsPath = QStringLiteral("/v1/support/tickets");

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// One exchange with the token of this attempt. Static and by value, so that
// a repeat after a refresh owns everything it needs.
QCoro::Task<HttpResponse> exchange(std::shared_ptr<UserAgentClient> client, HttpRequest request,
                                   QString accessToken)
{
    // `request` is this attempt's own copy, so a repeat starts without the header of the attempt
    // before and carries one token, the new one.
    request.headers.prepend(qMakePair(QByteArray("Authorization"), "Bearer " + accessToken.toUtf8()));
    HttpResponse response = co_await client->send(std::move(request));
    // Tested before the general check, which would otherwise turn a 401 into a SupportHttpError
    // and hide it from the token refresh.
    if (response.status == 401)
        throw ApiException(QStringLiteral("unauthorized"), 401);
    if (!isSuccess(response.status))
        throw SupportHttpError(response.status);
    co_return response;
}

} // namespace

SupportService::SupportService(AccountProvider &account, std::shared_ptr<UserAgentClient> client,
                               QString logPath)
    : _account(&account)
    , _client(std::move(client))
    , _logPath(std::move(logPath))
{
}

QString SupportService::encodeId(const QString &id)
{
    // An id "a/b" becomes "a%2Fb" and stays one segment. The encoded form is plain ASCII, so
    // Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Optional parts are absent rather than false or empty: "anonymous" appears only as true, and
// "logs" only with text in it.
Json SupportService::ticketBody(bool anonymous, const SupportContext &context, const QString &description,
                                SupportType::Value type, const std::optional<QString> &logs)
{
    Json body = Json::object();
    body["subject"] = SupportType::subjectFor(type, description).toStdString();
    body["category"] = SupportType::wireValue(type).toStdString();
    body["body"] = description.toStdString();
    if (anonymous)
        body["anonymous"] = true;
    const Json contextMap = context.toMap();
    if (!contextMap.empty())
        body["context"] = contextMap;
    if (logs && !logs->isEmpty())
        body["logs"] = logs->toStdString();
    return body;
}

QString SupportService::_signedInBase() const
{
    // `_account` is a QPointer and turns null when the account object is destroyed, which counts
    // here as not being signed in.
    if (!_account || !_account->session())
        throw SupportNotLoggedIn();
    QString base = _account->serverUrlText().trimmed();
    // The paths added later begin with "/", so every slash at the end is dropped to avoid a double
    // one. A text of slashes alone ends up empty and is refused like a missing server.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        throw SupportNotLoggedIn();
    return base;
}

// Raises SupportNotLoggedIn through the base URL, so a caller without a session fails before there
// is a request to send. Without a body no Content-Type is set.
HttpRequest SupportService::_request(QByteArray method, const QString &path, const std::optional<Json> &body) const
{
    HttpRequest request;
    request.method = std::move(method);
    request.url = QUrl(_signedInBase() + path);
    request.overallLimit = kRequestLimit;
    if (body) {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = QByteArray::fromStdString(body->dump());
    }
    return request;
}

QCoro::Task<HttpResponse> SupportService::_send(HttpRequest request)
{
    // Checked again because the account may have been destroyed since the request was built.
    if (!_account)
        throw SupportNotLoggedIn();
    // The client and the request are captured by value and `this` is not, so the operation can be
    // run a second time with a fresh token and the same request.
    AccountSession::Operation<HttpResponse> attempt = [client = _client, request](QString token) {
        return exchange(client, request, std::move(token));
    };
    QCoro::Task<HttpResponse> sending = _account->withAccess<HttpResponse>(std::move(attempt));
    co_return co_await std::move(sending);
}

QCoro::Task<SupportSubmitResult> SupportService::submitTicket(bool anonymous, bool includeLogs,
                                                              SupportContext context, QString description,
                                                              SupportType::Value type)
{
    // Declared outside the try block so that the request built there can be sent after it. A
    // failure up to that point returns ok = false without a log line; failures of the sending
    // itself are logged in _submit.
    std::optional<HttpRequest> request;
    try {
        // Checked first: without a session nothing is read or sent.
        _signedInBase();
        std::optional<QString> logs;
        if (includeLogs) {
            QCoro::Task<std::optional<QString>> reading = _readLogTail(_logPath);
            logs = co_await std::move(reading);
        }
        // Building the request looks up the session once more, which matters after the wait for
        // the log: if the user signed out meanwhile, this raises and the ticket ends as not filed.
        request = _request("POST", ticketsPath, ticketBody(anonymous, context, description, type, logs));
    } catch (const std::exception &) {
        co_return SupportSubmitResult{};
    }
    QCoro::Task<SupportSubmitResult> submitting = _submit(std::move(*request));
    co_return co_await std::move(submitting);
}

// The path is copied into the lambda, so the worker does not depend on the caller's string.
QCoro::Task<std::optional<QString>> SupportService::_readLogTail(const QString &path)
{
    // Not a coroutine itself: the work's type stays an ordinary lambda.
    return runOffLoop([path] { return TicketLogTail::read(path); });
}

QCoro::Task<SupportSubmitResult> SupportService::_submit(HttpRequest request)
{
    try {
        QCoro::Task<HttpResponse> sending = _send(std::move(request));
        const HttpResponse response = co_await std::move(sending);
        co_return _readSubmitAnswer(response);
    } catch (const std::exception &error) {
        // The failure's text names a status or a network fault, never the
        // ticket or a token.
        Log::line(QStringLiteral("[support] ticket not filed: %1").arg(QString::fromUtf8(error.what())));
    }
    co_return SupportSubmitResult{};
}

SupportSubmitResult SupportService::_readSubmitAnswer(const HttpResponse &response)
{
    // The server took the ticket: an answer that cannot be read only costs
    // the number.
    SupportSubmitResult result{true, std::nullopt};
    Json answer;
    try {
        answer = Json::parse(response.body.toStdString());
    } catch (const Json::exception &) {
        return result;
    }
    const Json &id = SupportJson::member(answer, "id");
    // A missing id reads as null and is accepted, but so would be the id of an answer that is no
    // object, hence the separate test. {"number": 12} gives 12, while {"id": 5, "number": 12}
    // gives ok without a number.
    if (!answer.is_object() || !(id.is_null() || id.is_string()))
        return result;
    const Json &number = SupportJson::member(answer, "number");
    // Only a JSON number counts: asInt would also parse the text "12", but such an answer leaves
    // the number unset.
    if (number.is_number())
        result.number = SupportJson::asInt(number);
    return result;
}

// Only a syntax error is translated into FormatError; anything else parseObject raises goes to the
// caller as it is.
Json SupportService::_answerObject(const HttpResponse &response)
{
    try {
        return JsonReader::parseObject(response.text());
    } catch (const Json::parse_error &) {
        throw FormatError(QStringLiteral("response body is not valid JSON"));
    }
}

QCoro::Task<QList<SupportTicketSummary>> SupportService::listMyTickets()
{
    HttpRequest request = _request("GET", ticketsPath + QStringLiteral("?status=all"), std::nullopt);
    QCoro::Task<HttpResponse> sending = _send(std::move(request));
    const HttpResponse response = co_await std::move(sending);
    // Kept in a named variable because the list walked below holds references into it.
    const Json answer = _answerObject(response);
    QList<SupportTicketSummary> tickets;
    for (const Json &ticket : SupportJson::objects(answer, "tickets"))
        tickets.append(SupportTicketSummary::fromJson(ticket));
    co_return tickets;
}

QCoro::Task<SupportTicketThread> SupportService::getTicket(QString id)
{
    HttpRequest request = _request("GET", ticketsPath + u'/' + encodeId(id), std::nullopt);
    QCoro::Task<HttpResponse> sending = _send(std::move(request));
    const HttpResponse response = co_await std::move(sending);
    co_return SupportTicketThread::fromJson(_answerObject(response));
}

// The answer's body is not read: ending without an exception means that the server replied with a
// 2xx status.
QCoro::Task<> SupportService::postMessage(QString id, QString body)
{
    Json message = Json::object();
    message["body"] = body.toStdString();
    HttpRequest request =
        _request("POST", ticketsPath + u'/' + encodeId(id) + QStringLiteral("/messages"), message);
    QCoro::Task<HttpResponse> sending = _send(std::move(request));
    co_await std::move(sending);
}
