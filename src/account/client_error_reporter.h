#pragma once

#include "account/session.h"
#include "account/user_agent_client.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Posts tunnel errors seen on this device to the account server, so that
// support can see them. Best effort: without a server URL or a session it
// sends nothing, it never refreshes or retries, the whole post is bounded,
// and a failure is logged and dropped; report() never raises.
class ClientErrorReporter
{
public:
    static constexpr std::chrono::milliseconds defaultLimit{5000};

    // Read at each report, from the account state.
    using ServerUrlSource = std::function<QString()>;
    using SessionSource = std::function<std::optional<Session>()>;

    // `userAgent` is the process-wide user-agent text, sent both as the
    // header and as "client_version"; `platformTag` as "platform".
    ClientErrorReporter(ServerUrlSource serverUrl, SessionSource session, QString userAgent,
                        QString platformTag, std::chrono::milliseconds limit = defaultLimit,
                        std::chrono::milliseconds headLimit = UserAgentClient::defaultHeadLimit);

    // Safe to call and forget; the reporter may go away meanwhile.
    QCoro::Task<> report(QString message, QString serverAddr = {}, QString sni = {});

private:
    static QCoro::Task<> _post(std::shared_ptr<UserAgentClient> client, HttpRequest request);

    ServerUrlSource _serverUrl;
    SessionSource _session;
    QString _platformTag;
    std::chrono::milliseconds _limit;
    std::shared_ptr<UserAgentClient> _client;
};
