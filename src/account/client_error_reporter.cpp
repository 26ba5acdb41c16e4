/*
 * Posts an error message with its connection details as JSON under the current session's token.
 * report() reads the URL and session, builds the whole request and passes it with a shared client
 * to the static _post(). Nothing after that hand-over uses the reporter's members, which is why it
 * may be destroyed while the post runs. Both stages catch and log whatever is thrown.
 */
#include "account/client_error_reporter.h"

#include "util/failure_text.h"
#include "util/log.h"

namespace {

using Json = JsonReader::Json;

} // namespace

ClientErrorReporter::ClientErrorReporter(ServerUrlSource serverUrl, SessionSource session,
                                         QString userAgent, QString platformTag,
                                         std::chrono::milliseconds limit,
                                         std::chrono::milliseconds headLimit)
    : _serverUrl(std::move(serverUrl))
    , _session(std::move(session))
    , _platformTag(std::move(platformTag))
    , _limit(limit)
    , _client(std::make_shared<UserAgentClient>(std::move(userAgent), headLimit))
{
}

QCoro::Task<> ClientErrorReporter::report(QString message, QString serverAddr, QString sni)
{
    HttpRequest request;
    try {
        // An empty source function counts as no URL or no session, and the report ends without a
        // request.
        const QString serverUrl = _serverUrl ? _serverUrl() : QString();
        const std::optional<Session> session = _session ? _session() : std::nullopt;
        if (serverUrl.isEmpty() || !session)
            co_return;
        Json body = Json::object();
        body["message"] = message.toStdString();
        // Unknown details are left out of the body instead of being sent as empty texts.
        if (!serverAddr.isEmpty())
            body["server_addr"] = serverAddr.toStdString();
        if (!sni.isEmpty())
            body["sni"] = sni.toStdString();
        body["client_version"] = _client->userAgent().toStdString();
        body["platform"] = _platformTag.toStdString();
        request.method = "POST";
        request.url = QUrl(serverUrl + QStringLiteral("/v1/support/client-errors"));
        request.headers = {{"Content-Type", "application/json"},
                           {"Authorization", "Bearer " + session->accessToken.toUtf8()}};
        request.body = QByteArray::fromStdString(body.dump());
        // Bounds the request as a whole; the head limit went to the client in the constructor.
        request.overallLimit = _limit;
    } catch (...) {
        // Covers the two source functions as well, which are the caller's code and may throw.
        Log::line(QStringLiteral("ClientErrorReporter: report failed: ") + failureText(std::current_exception()));
        co_return;
    }
    co_await _post(_client, std::move(request));
}

QCoro::Task<> ClientErrorReporter::_post(std::shared_ptr<UserAgentClient> client, HttpRequest request)
{
    std::exception_ptr failure;
    try {
        // The answer is dropped: only an exception counts as a failure.
        co_await client->send(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        Log::line(QStringLiteral("ClientErrorReporter: report failed: ") + failureText(failure));
}
