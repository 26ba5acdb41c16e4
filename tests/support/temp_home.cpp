#include "support/temp_home.h"

#include <QDir>

TempHome::TempHome()
{
    _set("HOME", path());
    _set("XDG_CONFIG_HOME", configDir());
    _set("XDG_DATA_HOME", dataDir());
    _set("XDG_STATE_HOME", stateDir());
    _set("XDG_CACHE_HOME", cacheDir());
    for (const QString &dir : {configDir(), dataDir(), stateDir(), cacheDir()})
        QDir().mkpath(dir);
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
