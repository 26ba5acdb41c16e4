#pragma once

#include "support/support_context.h"
#include "support/support_service.h"
#include "support/support_type.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class AccountProvider;
class Clock;
class TunnelProvider;

// Support as the screens reach it: a fresh SupportService for each
// operation, the device facts a new ticket carries, and filing a ticket from
// QML. Keeps no ticket state; the ticket list and thread are page state
// (SupportTicketListModel, TicketThreadModel) over this.
class SupportProvider : public QObject
{
    Q_OBJECT

public:
    // A description shorter than this, once trimmed, is refused by the form.
    static constexpr int kShortestDescription = 10;

    // What the support calls need from the app; the models and the clock
    // must outlive this object.
    struct Environment
    {
        AccountProvider &account;
        const TunnelProvider &tunnel;
        const Clock &clock;
        // The client's user-agent text, sent as the ticket's app version.
        QString userAgent;
        QString platformTag;
        QString logPath;
        std::chrono::milliseconds requestHeadLimit{15000};
    };

    explicit SupportProvider(Environment environment, QObject *parent = nullptr);

    SupportService service() const;
    // The facts of this moment: the tunnel's state and selected server, and
    // the account's e-mail and plan unless the ticket is anonymous.
    SupportContext context(bool anonymous) const;
    const Clock &clock() const { return _clock; }

    Q_INVOKABLE static bool descriptionAccepted(const QString &description);
    // Files a ticket with this moment's context; the task gives
    // {ok: bool, number: int or undefined}.
    Q_INVOKABLE QCoro::QmlTask submitTask(int type, const QString &description, bool attachLogs,
                                          bool anonymous);

private:
    static QCoro::Task<QVariant> _submit(SupportService service, bool anonymous, bool attachLogs,
                                         SupportContext context, QString description, SupportType::Value type);

    AccountProvider &_account;
    const TunnelProvider &_tunnel;
    const Clock &_clock;
    QString _userAgent;
    QString _platformTag;
    QString _logPath;
    std::chrono::milliseconds _requestHeadLimit;
};
