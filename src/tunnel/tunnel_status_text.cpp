/*
 * Turns the connection's state and last error into catalog texts, looked up afresh on each call.
 * Nothing is cached: a change of state, error or language only emits changed, and readers then ask
 * again. The static functions do the mapping and need no instance.
 */
#include "tunnel/tunnel_status_text.h"

#include "tunnel/tunnel_connection.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QString noNetworkPermissionCode = QStringLiteral("no_network_permission");

} // namespace

TunnelStatusText::TunnelStatusText(const TunnelConnection &connection, QObject *parent)
    : QObject(parent)
    , _connection(connection)
{
    connect(&connection, &TunnelConnection::stateChanged, this, &TunnelStatusText::changed);
    connect(&connection, &TunnelConnection::lastErrorChanged, this, &TunnelStatusText::changed);
    // Installing a catalog tells the application object; the texts follow.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QString TunnelStatusText::statusText() const
{
    return statusTextOf(_connection.state());
}

QString TunnelStatusText::errorText() const
{
    return errorTextOf(_connection.lastError());
}

QString TunnelStatusText::statusTextOf(TunnelState::Value state)
{
    switch (state) {
    case TunnelState::Connecting:
        return qtTrId("connecting");
    case TunnelState::Connected:
        return qtTrId("connected");
    case TunnelState::Disconnecting:
        return qtTrId("disconnecting");
    case TunnelState::Error:
        return qtTrId("error");
    // Shares the final return with values outside the enum.
    case TunnelState::Disconnected:
        break;
    }
    return qtTrId("notConnected");
}

QString TunnelStatusText::errorTextOf(const std::optional<QString> &lastError)
{
    // A missing error and an empty one read the same.
    if (!lastError || lastError->isEmpty())
        return qtTrId("error");
    // Codes must match exactly; a text that merely contains one is returned unchanged below.
    if (*lastError == noNetworkPermissionCode)
        return qtTrId("noNetworkPermission");
    // The code doubles as its English wording; the catalog has the others.
    if (*lastError == TunnelConnection::noServerSelected)
        return qtTrId("speedTestNoServer");
    if (*lastError == TunnelConnection::biometricCanceled)
        return qtTrId("biometricRequiredCanceled");
    return *lastError;
}

bool TunnelStatusText::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too, so without the
    // watched test one language switch could emit several times.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    // Passing the event on keeps this filter from swallowing it.
    return QObject::eventFilter(watched, event);
}
