#pragma once

#include "update/update_info.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class UserAgentClient;

// The account server's public update endpoint, for one server.
class UpdateService
{
public:
    UpdateService(QString baseUrl, std::shared_ptr<UserAgentClient> client);

    QString baseUrl() const { return _baseUrl; }

    // The newest release for `platform`, or nothing. Only a 200 answer with
    // a JSON object and a non-empty version counts; any other status, or
    // JSON that is not an object, is nothing. A body that is not JSON, a
    // member of the wrong kind, a network failure and the time limit are
    // raised.
    QCoro::Task<std::optional<UpdateInfo>> fetchLatest(QString platform) const;

    static qint64 compareVersions(const QString &a, const QString &b);
    static bool isNewer(const QString &a, const QString &b) { return compareVersions(a, b) > 0; }

private:
    QString _baseUrl;
    std::shared_ptr<UserAgentClient> _client;
};
