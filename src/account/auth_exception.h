#pragma once

#include <QString>

#include <stdexcept>

// The account server turned down credentials, a device or a refresh token,
// or an authorised call was attempted without a session ("not_logged_in").
// `code` is one of the documented codes; the text form is what logs show.
class AuthException : public std::runtime_error
{
public:
    AuthException(QString code, int statusCode);

    QString code() const { return _code; }
    int statusCode() const { return _statusCode; }
    // "AuthException(" + code + ", " + statusCode + ")"
    QString text() const;

private:
    QString _code;
    int _statusCode;
};
