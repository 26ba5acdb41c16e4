#include "platform/host_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kAppFolder = QStringLiteral("korvex");
const QString kLogFileName = QStringLiteral("korvex.log");
const QString kInstanceSocketName = QStringLiteral("korvex.socket");

#ifdef Q_OS_WIN
// %LOCALAPPDATA%: the log is large and tied to this machine, so it stays out of
// the roaming profile.
QString stateBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
#else
// Qt 6.4 has no state location. The XDG base directory rules want an
// absolute $XDG_STATE_HOME and any other value ignored.
QString stateBase()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_STATE_HOME");
    if (QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    return QDir::homePath() + QStringLiteral("/.local/state");
}
#endif

} // namespace

QString HostPaths::configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString HostPaths::dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString HostPaths::stateDir()
{
    return stateBase() + QLatin1Char('/') + kAppFolder;
}

QString HostPaths::logFile()
{
    return stateDir() + QLatin1Char('/') + kLogFileName;
}

QString HostPaths::cacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString HostPaths::downloadsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString HostPaths::documentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString HostPaths::instanceSocket()
{
#ifdef Q_OS_WIN
    return kAppFolder + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') + kInstanceSocketName;
#endif
}
