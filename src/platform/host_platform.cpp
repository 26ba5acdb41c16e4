#include "platform/host_platform.h"

const HostPlatform &HostPlatform::instance()
{
    static const HostPlatform host;
    return host;
}

QString HostPlatform::tag() const
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}
