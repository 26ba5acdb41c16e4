#include "support/temp_home.h"

#include <QDir>
#include <QFile>

TempHome::TempHome()
{
    _set("HOME", path());
    _set("XDG_CONFIG_HOME", configDir());
    _set("XDG_DATA_HOME", dataDir());
    _set("XDG_STATE_HOME", stateDir());
    _set("XDG_CACHE_HOME", cacheDir());
    // Each home is a session of its own: clients started in two homes at once
    // must not find each other's instance socket.
    const QString runtimeDir = path() + QStringLiteral("/run");
    _set("XDG_RUNTIME_DIR", runtimeDir);
    for (const QString &dir : {configDir(), dataDir(), stateDir(), cacheDir(), runtimeDir})
        QDir().mkpath(dir);
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TempHome::~TempHome()
{
    for (auto it = _saved.cbegin(); it != _saved.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    for (const QByteArray &name : std::as_const(_unset))
        qunsetenv(name.constData());
}

void TempHome::_set(const char *name, const QString &value)
{
    if (qEnvironmentVariableIsSet(name))
        _saved.insert(name, qgetenv(name));
    else
        _unset.append(name);
    qputenv(name, value.toUtf8());
}
