/*
 * Ties a tunnel's connect errors to a reporter for the account. install() builds the reporter once
 * and the callback shares its ownership, so reporting outlives this object.
 */
#include "account/connect_error_hook.h"

#include "account/account_provider.h"
#include "account/client_error_reporter.h"
#include "tunnel/tunnel_provider.h"


ConnectErrorHook::ConnectErrorHook(QObject *parent)
    : QObject(parent)
{
}

void ConnectErrorHook::componentComplete()
{
    // QML has assigned the properties by now; in the constructor both are still null.
    install();
}

void ConnectErrorHook::install()
{
    if (!_account || !_tunnel)
        return;
    // A guarded copy, not `this`: once the account is gone, the sources give no URL and no
    // session.
    const QPointer<AccountProvider> account = _account;
    auto reporter = std::make_shared<ClientErrorReporter>(
        [account] { return account ? account->serverUrlText() : QString(); },
        [account] { return account ? account->session() : std::optional<Session>(); },
        _account->userAgent(), _account->platformTag());
    _tunnel->setOnConnectError([reporter](const QString &message,
                                          const std::optional<QString> &serverAddr,
                                          const std::optional<QString> &sni) {
        // An absent detail becomes an empty text, which report() leaves out.
        reporter->report(message, serverAddr.value_or(QString()), sni.value_or(QString()));
    });
}
