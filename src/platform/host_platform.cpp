/*
 * Answers which host this is from the platform the program was compiled for, through one shared
 * instance; a target that is neither Windows nor macOS counts as Linux.
 */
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

QString HostPlatform::deviceLabel() const
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

QString HostPlatform::qrApprovalLabel() const
{
    return deviceLabel() + QStringLiteral(" (via QR)");
}
