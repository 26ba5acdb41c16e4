#pragma once

#include "account/http_request.h"
#include "account/http_response.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

// The one way the client speaks HTTP: every request carries the client's
// User-Agent (unless it brings its own) and must receive its response head
// within a time limit, or it fails with a TransportError of kind Timeout.
// Reading the body once the head is in is not bounded.
//
// Only https is used, except towards this machine (a development server):
// a plain-http URL to any other host is refused before anything is sent, so
// that no password or token ever crosses the network in clear.
//
// A request in flight keeps what it needs alive, so callers may drop the
// client while a request runs; hold it in a shared_ptr.
class UserAgentClient
{
public:
    static constexpr std::chrono::milliseconds defaultHeadLimit{15000};

    explicit UserAgentClient(QString userAgent,
                             std::chrono::milliseconds headLimit = defaultHeadLimit);
    ~UserAgentClient();
    UserAgentClient(const UserAgentClient &) = delete;
    UserAgentClient &operator=(const UserAgentClient &) = delete;

    QString userAgent() const { return _userAgent; }
    std::chrono::milliseconds headLimit() const { return _headLimit; }

    // Any HTTP status is an answer; only a missing answer raises
    // TransportError.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Whether requests to `url` may be sent at all (https, or http on a
    // loopback host).
    static bool isAllowedUrl(const QUrl &url);

    // "request timed out after 15s — check network / DNS" for the product's
    // limit; shorter limits name their own length.
    static QString timeoutMessage(std::chrono::milliseconds limit);

private:
    QString _userAgent;
    std::chrono::milliseconds _headLimit;
    std::shared_ptr<QNetworkAccessManager> _network;
};
