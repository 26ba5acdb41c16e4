#include "account/api_exception.h"

namespace {

QString textOf(const QString &message, int statusCode)
{
    return QStringLiteral("ApiException(%1): %2").arg(statusCode).arg(message);
}

} // namespace

ApiException::ApiException(QString message, int statusCode)
    : std::runtime_error(textOf(message, statusCode).toStdString())
    , _message(std::move(message))
    , _statusCode(statusCode)
{
}

QString ApiException::text() const
{
    return textOf(_message, _statusCode);
}
