/*
 * Formats status and message in one place for both what() and text(), so the error reads alike
 * wherever it is logged.
 */
#include "account/api_exception.h"

namespace {

QString apiExceptionText(const QString &message, int statusCode)
{
    // The message goes in last, so a "%1" inside it is left as it is.
    return QStringLiteral("ApiException(%1): %2").arg(statusCode).arg(message);
}

} // namespace

ApiException::ApiException(QString message, int statusCode)
    : std::runtime_error(apiExceptionText(message, statusCode).toStdString())
    , _message(std::move(message))
    , _statusCode(statusCode)
{
}

QString ApiException::text() const
{
    return apiExceptionText(_message, _statusCode);
}
