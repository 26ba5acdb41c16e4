#pragma once

#include "tunnel/tunnel_state.h"

#include <QObject>
#include <QString>

#include <optional>

class TunnelConnection;

// The connection's state and failure in the user's words, from the catalog:
// the one wording the connect page, the status strip and the screen reader
// announcements share. Follows the connection and the UI language.
class TunnelStatusText : public QObject
{
    Q_OBJECT

public:
    explicit TunnelStatusText(const TunnelConnection &connection, QObject *parent = nullptr);

    // "Not connected", "Connecting...", "Connected", "Disconnecting..." or "Error".
    QString statusText() const;
    // Why the tunnel failed: the catalog's words for the failure codes it
    // knows, any other failure text as the engine gave it, "Error" when
    // there is none.
    QString errorText() const;

    static QString statusTextOf(TunnelState::Value state);
    static QString errorTextOf(const std::optional<QString> &lastError);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const TunnelConnection &_connection;
};
