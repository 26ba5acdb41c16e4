#pragma once

#include "account/account_provider.h"
#include "tunnel/tunnel_provider.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

// Hands failed tunnel starts to the account server while the user is signed
// in: the root gate places one in its signed-in branch, and on completion it
// installs on the tunnel model a hook that reports through a fresh
// ClientErrorReporter. The hook stays installed; without a session the
// reporter sends nothing.
class ConnectErrorHook : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AccountProvider *account MEMBER _account)
    Q_PROPERTY(TunnelProvider *tunnel MEMBER _tunnel)

public:
    explicit ConnectErrorHook(QObject *parent = nullptr);

    void classBegin() override {}
    // Installs the hook on the tunnel set in QML.
    void componentComplete() override;

    // For hosts that build the hook without QML.
    void install();

private:
    QPointer<AccountProvider> _account;
    QPointer<TunnelProvider> _tunnel;
};
