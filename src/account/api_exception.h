#pragma once

#include <QString>

#include <stdexcept>

// Any other refusal by the account server: a documented code ("qr_nonce_used",
// "promo_not_found", ...) or the generic "HTTP " + status + ": " + body.
// Also raised locally as "not_authenticated" (401) by account operations
// called without a session.
class ApiException : public std::runtime_error
{
public:
    ApiException(QString message, int statusCode);

    QString message() const { return _message; }
    int statusCode() const { return _statusCode; }
    // "ApiException(" + statusCode + "): " + message
    QString text() const;

private:
    QString _message;
    int _statusCode;
};
