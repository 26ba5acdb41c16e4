#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

// A throw-away home: while it lives, HOME and the XDG folders point into a
// fresh temporary directory, so nothing a test writes touches the real user's
// files. The previous environment comes back when it goes.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool isValid() const { return _dir.isValid(); }
    QString path() const { return _dir.path(); }
    QString configDir() const { return path() + QStringLiteral("/.config"); }
    QString dataDir() const { return path() + QStringLiteral("/.local/share"); }
    QString stateDir() const { return path() + QStringLiteral("/.local/state"); }
    QString cacheDir() const { return path() + QStringLiteral("/.cache"); }

private:
    void _set(const char *name, const QString &value);

    QTemporaryDir _dir;
    QHash<QByteArray, QByteArray> _saved;
    QList<QByteArray> _unset;
};
