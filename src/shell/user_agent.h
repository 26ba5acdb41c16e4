#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

// The client's name on the wire: platform tag, app version and the
// user-agent text built from them. Filled once at start-up, read everywhere.
class UserAgent
{
public:
    // Where the version comes from; may fail (throw) or report nothing.
    using VersionSource = std::function<QCoro::Task<QString>()>;

    static constexpr const char *fallbackVersion = "0.0.0";

    // The host's tag and the fallback version: what readers see before init().
    UserAgent();

    // Resolves the values from the host; never fails.
    static QCoro::Task<UserAgent> resolve(QString platformTag, VersionSource versionSource);

    // Resolves the process-wide values from the running host.
    static QCoro::Task<void> init();
    static const UserAgent &current();

    QString platformTag() const { return _platformTag; }
    QString appVersion() const { return _appVersion; }
    QString userAgentString() const;

    // The version the running executable was built as.
    static QCoro::Task<QString> packageVersion();

private:
    UserAgent(QString platformTag, QString appVersion);
    static UserAgent &_processWide();

    QString _platformTag;
    QString _appVersion;
};
