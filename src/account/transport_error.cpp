/*
 * Builds a network failure's text from its message and a stripped URL.
 */
#include "account/transport_error.h"

namespace {

QUrl loggable(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString textOf(const QString &message, const QUrl &url)
{
    return message + QStringLiteral(", uri=") + url.toString();
}

} // namespace

// The base is initialised first, so message is still whole when what() is built; only then is it
// moved.
TransportError::TransportError(Kind kind, const QUrl &url, QString message)
    : std::runtime_error(textOf(message, loggable(url)).toStdString())
    , _kind(kind)
    , _url(loggable(url))
    , _message(std::move(message))
{
}

QString TransportError::text() const
{
    return textOf(_message, _url);
}
