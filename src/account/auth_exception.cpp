/*
 * Gives what() and text() the same wording by building both from the code and the status.
 */
#include "account/auth_exception.h"

namespace {

QString authExceptionText(const QString &code, int statusCode)
{
    return QStringLiteral("AuthException(%1, %2)").arg(code).arg(statusCode);
}

} // namespace

// The base is built first, while `code` still holds its text; the move comes after.
AuthException::AuthException(QString code, int statusCode)
    : std::runtime_error(authExceptionText(code, statusCode).toStdString())
    , _code(std::move(code))
    , _statusCode(statusCode)
{
}

QString AuthException::text() const
{
    return authExceptionText(_code, _statusCode);
}
