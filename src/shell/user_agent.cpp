/*
 * Builds the client's user-agent text from a platform tag and a version, and keeps one value for
 * the process. current() returns a reference to that value, which holds the fallback version until
 * init() assigns the resolved one over it.
 */
#include "shell/user_agent.h"

#include "platform/host_platform.h"

#include <QCoreApplication>

UserAgent &UserAgent::_processWide()
{
    static UserAgent value;
    return value;
}

UserAgent::UserAgent()
    : UserAgent(HostPlatform::instance().tag(), QString::fromLatin1(fallbackVersion))
{
}

UserAgent::UserAgent(QString platformTag, QString appVersion)
    : _platformTag(std::move(platformTag))
    , _appVersion(std::move(appVersion))
{
}

QCoro::Task<UserAgent> UserAgent::resolve(QString platformTag, VersionSource versionSource)
{
    QString version;
    // A source that throws ends like one that reports only blanks: the fallback version is used
    // and the caller sees no exception.
    try {
        version = co_await versionSource();
    } catch (...) {
        version.clear();
    }
    version = version.trimmed();
    if (version.isEmpty())
        version = QString::fromLatin1(fallbackVersion);
    co_return UserAgent(std::move(platformTag), version);
}

QCoro::Task<void> UserAgent::init()
{
    _processWide() = co_await resolve(HostPlatform::instance().tag(), &UserAgent::packageVersion);
}

const UserAgent &UserAgent::current()
{
    return _processWide();
}

QString UserAgent::userAgentString() const
{
    return QStringLiteral("korvex-") + _platformTag + QLatin1Char('/') + _appVersion;
}

QCoro::Task<QString> UserAgent::packageVersion()
{
    co_return QCoreApplication::applicationVersion();
}
