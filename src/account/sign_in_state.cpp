/*
 * Turns a failed sign-in's exception into a short code for the screen, logging its fuller text on
 * the way, and lets the screen drop that code again.
 */
#include "account/sign_in_state.h"

#include "account/api_exception.h"
#include "account/transport_error.h"
#include "util/format_error.h"
#include "util/log.h"

#include <nlohmann/json.hpp>

namespace {

QString textOf(const std::exception &error)
{
    // The casts come before what() so that each known type gives its own text().
    if (const auto *api = dynamic_cast<const ApiException *>(&error))
        return api->text();
    if (const auto *auth = dynamic_cast<const AuthException *>(&error))
        return auth->text();
    if (const auto *transport = dynamic_cast<const TransportError *>(&error))
        return transport->text();
    return QString::fromUtf8(error.what());
}

} // namespace

SignInState::SignInState(DeviceIdService &deviceIds, Begin begin, QObject *parent)
    : QObject(parent)
    , _deviceIds(deviceIds)
    , _begin(std::move(begin))
{
}

void SignInState::clearError()
{
    if (!_error)
        return;
    _error.reset();
    emit changed();
}

QString SignInState::codeFor(const std::exception &error, const QString &operationName)
{
    Log::line(QStringLiteral("[account] %1 failed: %2").arg(operationName, textOf(error)));
    // run() catches AuthException before calling this and shows that exception's own code, so it
    // has no branch here.
    if (dynamic_cast<const ApiException *>(&error))
        return QStringLiteral("server_error");
    if (dynamic_cast<const TransportError *>(&error))
        return QStringLiteral("network_error");
    // An answer that cannot be parsed counts as the server's failure, not the network's.
    if (dynamic_cast<const FormatError *>(&error)
        || dynamic_cast<const nlohmann::json::parse_error *>(&error))
        return QStringLiteral("server_error");
    return QStringLiteral("unexpected_error");
}
