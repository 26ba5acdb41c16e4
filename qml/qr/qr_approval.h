#pragma once

#include "account/account_provider.h"
#include "platform/host_platform.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The approving side of a QR sign-in, for its confirmation screen: sends
// the approval under this host's label and says whether it went through.
class QrApproval : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountProvider *account MEMBER _account NOTIFY accountChanged)
    Q_PROPERTY(QString deviceLabel READ deviceLabel CONSTANT)

public:
    using QObject::QObject;

    static QString deviceLabel() { return HostPlatform::instance().qrApprovalLabel(); }

    // Gives true when the server took the approval; false for every failure
    // (no session, a used or lapsed code, a rate limit, no answer).
    Q_INVOKABLE QCoro::QmlTask approve(const QString &nonce)
    {
        auto approving = [](QPointer<AccountProvider> account, QString nonce) -> QCoro::Task<bool> {
            if (!account)
                co_return false;
            QCoro::Task<bool> sending = account->approveQrLogin(deviceLabel(), std::move(nonce));
            co_return co_await std::move(sending);
        };
        return approving(_account, nonce);
    }

signals:
    void accountChanged();

private:
    QPointer<AccountProvider> _account;
};
