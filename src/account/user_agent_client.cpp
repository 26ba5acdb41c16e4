/*
 * Sends one HTTP request and turns its outcome into an HttpResponse or a TransportError. send()
 * checks the URL, dispatches the request and waits for the reply while a ReplyDeadline runs beside
 * it. A limit that runs out aborts the reply, which ends the wait, and the deadline's flags then
 * tell that abort from a network failure. Once a status has arrived and no limit has fired, the
 * reply counts as an answer whatever the status is.
 */
#include "account/user_agent_client.h"

#include "account/transport_error.h"

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// The coroutine may resume from within the reply's own finished() signal, where Qt forbids
// deleting the reply directly.
struct DeleteLater
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QNetworkRequest networkRequestOf(const HttpRequest &request, const QString &userAgent)
{
    QNetworkRequest net(request.url);
    bool ownAgent = false;
    for (const auto &[name, value] : request.headers) {
        net.setRawHeader(name, value);
        // Header names ignore case, so a caller's "user-agent" also keeps the default from
        // replacing it.
        ownAgent = ownAgent || name.compare("User-Agent", Qt::CaseInsensitive) == 0;
    }
    if (!ownAgent)
        net.setRawHeader("User-Agent", userAgent.toUtf8());
    return net;
}

QNetworkReply *dispatch(QNetworkAccessManager &network, const QNetworkRequest &net,
                        const HttpRequest &request)
{
    if (request.method == "GET")
        return network.get(net);
    // deleteResource() takes no body, so a DELETE that has one goes out as a custom request.
    if (request.method == "DELETE" && request.body.isEmpty())
        return network.deleteResource(net);
    return network.sendCustomRequest(net, request.method, request.body);
}

// Asked only for replies that ended without a status, so HTTP error statuses such as 404 are not
// sorted here.
TransportError::Kind kindOf(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply::NetworkError;
    switch (error) {
    case E::ConnectionRefusedError:
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::UnknownNetworkError:
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
        return TransportError::Kind::Socket;
    case E::TimeoutError:
    case E::ProxyTimeoutError:
        return TransportError::Kind::Timeout;
    case E::SslHandshakeFailedError:
        return TransportError::Kind::Tls;
    case E::OperationCanceledError:
        return TransportError::Kind::Aborted;
    case E::ProtocolFailure:
    case E::ProtocolUnknownError:
    case E::ProtocolInvalidOperationError:
    case E::TooManyRedirectsError:
    case E::InsecureRedirectError:
        return TransportError::Kind::Protocol;
    default:
        return TransportError::Kind::Other;
    }
}

// The attribute stays an invalid QVariant until a status has been received.
bool headArrived(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// Cuts a reply short when its head is late or, if the caller asked, when the
// whole exchange is; remembers which limit fired.
class ReplyDeadline
{
public:
    // Both callbacks keep raw pointers to this object and the reply, so the object must stay in
    // place while its timers run and must go before the reply does.
    ReplyDeadline(QNetworkReply *reply, std::chrono::milliseconds headLimit,
                  std::optional<std::chrono::milliseconds> overallLimit)
    {
        _arm(_head, reply, headLimit, [this, reply] {
            if (!headArrived(reply)) {
                // Set before abort(), which emits finished(): send() may resume inside that call
                // and read the flag at once. Nothing may follow abort() here, as this object may
                // be gone by then.
                _fired = Fired::Head;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &_head, [this, reply] {
            // From here on only the overall limit, if one was given, can cut the body short.
            if (headArrived(reply))
                _head.stop();
        });
        if (overallLimit) {
            _arm(_overall, reply, *overallLimit, [this, reply] {
                _fired = Fired::Overall;
                reply->abort();
            });
        }
    }

    bool headFired() const { return _fired == Fired::Head; }
    bool overallFired() const { return _fired == Fired::Overall; }

private:
    enum class Fired { None, Head, Overall };

    template <typename Fn>
    static void _arm(QTimer &timer, QNetworkReply *reply, std::chrono::milliseconds limit, Fn fn)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, reply, fn);
        timer.start(limit);
    }

    QTimer _head;
    QTimer _overall;
    Fired _fired = Fired::None;
};

// 15000 ms gives "15" and 1500 ms gives "1.5".
QString secondsText(std::chrono::milliseconds limit)
{
    return QString::number(double(limit.count()) / 1000.0);
}

// The URL is the one passed in, not the reply's own. readAll() drains the reply, so this works
// once per reply.
HttpResponse responseOf(QNetworkReply *reply, const QUrl &url)
{
    HttpResponse response;
    response.url = url;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto pairs = reply->rawHeaderPairs();
    response.headers = QList<QPair<QByteArray, QByteArray>>(pairs.begin(), pairs.end());
    response.body = reply->readAll();
    return response;
}

} // namespace

UserAgentClient::UserAgentClient(QString userAgent, std::chrono::milliseconds headLimit)
    : _userAgent(std::move(userAgent))
    , _headLimit(headLimit)
    , _network(std::make_shared<QNetworkAccessManager>())
{
}

UserAgentClient::~UserAgentClient() = default;

bool UserAgentClient::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
           && isLoopbackHost(url.host());
}

QString UserAgentClient::timeoutMessage(std::chrono::milliseconds limit)
{
    return QStringLiteral("request timed out after %1s \u2014 check network / DNS").arg(secondsText(limit));
}

QCoro::Task<HttpResponse> UserAgentClient::send(HttpRequest request)
{
    // Thrown inside a coroutine, so the caller meets the exception when awaiting the task, not at
    // the call.
    if (!isAllowedUrl(request.url)) {
        throw TransportError(TransportError::Kind::InsecureUrl, request.url,
                             QStringLiteral("refused: only https may leave this machine"));
    }
    // The frame keeps the manager alive even if this client goes away.
    const std::shared_ptr<QNetworkAccessManager> network = _network;
    // Copied before the wait, since the client and its members may be gone when the coroutine
    // resumes.
    const std::chrono::milliseconds headLimit = _headLimit;
    ReplyPtr reply(dispatch(*network, networkRequestOf(request, _userAgent), request));
    // Declared after the reply and so destroyed before it: the timers are stopped by the time the
    // reply is released, and the manager goes last.
    const ReplyDeadline deadline(reply.get(), headLimit, request.overallLimit);
    QNetworkReply *const awaited = reply.get();
    co_await awaited;
    // The limits come before the status check. An aborted reply would otherwise pass for a
    // cancelled one, and an overall limit that fires after the head would let a body cut short
    // pass as an answer.
    if (deadline.headFired())
        throw TransportError(TransportError::Kind::Timeout, request.url, timeoutMessage(headLimit));
    if (deadline.overallFired()) {
        throw TransportError(TransportError::Kind::Timeout, request.url,
                             QStringLiteral("request did not finish within %1s")
                                 .arg(secondsText(*request.overallLimit)));
    }
    if (!headArrived(reply.get()))
        throw TransportError(kindOf(reply->error()), request.url, reply->errorString());
    co_return responseOf(reply.get(), request.url);
}
