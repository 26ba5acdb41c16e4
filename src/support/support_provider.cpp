/*
 * Gathers what a ticket needs from the account and the tunnel, and files it for QML. Submitting
 * takes a snapshot of the context, cleans up the form's values and hands all of it to a coroutine,
 * whose result goes back to QML as a map. Each operation gets a service with an HTTP client of its
 * own, built from the stored user agent and head limit.
 */
#include "support/support_provider.h"

#include "account/account_provider.h"
#include "account/user_agent_client.h"
#include "tunnel/tunnel_provider.h"
#include "tunnel/tunnel_state.h"

#include <QVariantMap>

SupportProvider::SupportProvider(Environment environment, QObject *parent)
    : QObject(parent)
    , _account(environment.account)
    , _tunnel(environment.tunnel)
    , _clock(environment.clock)
    , _userAgent(std::move(environment.userAgent))
    , _platformTag(std::move(environment.platformTag))
    , _logPath(std::move(environment.logPath))
    , _requestHeadLimit(environment.requestHeadLimit)
{
}

SupportService SupportProvider::service() const
{
    return SupportService(_account, std::make_shared<UserAgentClient>(_userAgent, _requestHeadLimit), _logPath);
}

SupportContext SupportProvider::context(bool anonymous) const
{
    SupportContext context;
    context.appVersion = _userAgent;
    context.platform = _platformTag;
    context.tunnelState = TunnelState::name(_tunnel.state());
    // Without an active configuration these three fields stay empty, and the ticket's context then
    // leaves them out.
    if (const std::optional<TunnelConfig> active = _tunnel.activeConfig()) {
        context.activeServer = active->server;
        context.activeStrategy = active->sni;
        context.transport = active->transport;
    }
    // An anonymous ticket says nothing that names the account.
    if (!anonymous && _account.me()) {
        context.email = _account.me()->email;
        context.plan = _account.me()->plan;
    }
    return context;
}

bool SupportProvider::descriptionAccepted(const QString &description)
{
    // Spaces around the text do not count: nine letters with a space on each side are refused, ten
    // letters are accepted.
    return description.trimmed().size() >= kShortestDescription;
}

QCoro::QmlTask SupportProvider::submitTask(int type, const QString &description, bool attachLogs, bool anonymous)
{
    // QML passes a plain int, so a value outside the enum is moved to the nearer end: anything
    // below Connection becomes Connection, anything above Other becomes Other.
    const auto kind = SupportType::Value(qBound(int(SupportType::Connection), type, int(SupportType::Other)));
    return _submit(service(), anonymous, attachLogs, context(anonymous), description.trimmed(), kind);
}

// Static and by value: the coroutine's frame owns the service and the texts, so nothing after the
// wait reads a member of the provider.
QCoro::Task<QVariant> SupportProvider::_submit(SupportService service, bool anonymous, bool attachLogs,
                                               SupportContext context, QString description,
                                               SupportType::Value type)
{
    QCoro::Task<SupportSubmitResult> submitting =
        service.submitTicket(anonymous, attachLogs, std::move(context), std::move(description), type);
    const SupportSubmitResult result = co_await std::move(submitting);
    QVariantMap answer{{QStringLiteral("ok"), result.ok}};
    // The key is left out when there is no number, which QML reads as undefined.
    if (result.number)
        answer.insert(QStringLiteral("number"), qint64(*result.number));
    co_return answer;
}
