#pragma once

#include <QString>
#include <QUrl>

#include <stdexcept>

// A request that got no HTTP answer: refused or reset connection, name
// resolution, TLS, protocol trouble, the time limit, or a URL the client
// refuses to use. Callers report every kind as a network failure; the kind is
// there for the log and for tests.
class TransportError : public std::runtime_error
{
public:
    enum class Kind {
        Socket,      // connection refused, reset, host not found
        Timeout,     // no response head in time, or the caller's overall limit
        Tls,         // handshake or certificate failure
        Protocol,    // malformed HTTP, redirect trouble
        Aborted,     // cancelled before an answer
        InsecureUrl, // plain http to a host that is not this machine
        Other,
    };

    TransportError(Kind kind, const QUrl &url, QString message);

    Kind kind() const { return _kind; }
    // The request URL without user info or query, so the text is safe to log.
    QUrl url() const { return _url; }
    QString message() const { return _message; }
    // message + ", uri=" + url
    QString text() const;

private:
    Kind _kind;
    QUrl _url;
    QString _message;
};
