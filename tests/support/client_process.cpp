#include "support/client_process.h"

#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

namespace {

constexpr int stopGraceMs = 5000;

} // namespace

QString ClientProcess::builtExecutable()
{
    return qEnvironmentVariable("KORVEX_CLIENT_PATH");
}

ClientProcess::ClientProcess(const QString &executable, const TempHome &home)
    : _executable(executable)
    , _environment(QProcessEnvironment::systemEnvironment())
{
    _environment.insert(QStringLiteral("HOME"), home.path());
    _environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configDir());
    _environment.insert(QStringLiteral("XDG_DATA_HOME"), home.dataDir());
    _environment.insert(QStringLiteral("XDG_STATE_HOME"), home.stateDir());
    _environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.cacheDir());
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { _collect(); });
    QObject::connect(&_process, &QProcess::readyReadStandardError,
                     [this] { _stderr += _process.readAllStandardError(); });
}

ClientProcess::~ClientProcess()
{
    stop();
}

void ClientProcess::setEnvironmentValue(const QString &name, const QString &value)
{
    _environment.insert(name, value);
}

void ClientProcess::removeEnvironmentValue(const QString &name)
{
    _environment.remove(name);
}

bool ClientProcess::start()
{
    _process.setProcessEnvironment(_environment);
    _process.start(_executable, _arguments);
    return _process.waitForStarted();
}

bool ClientProcess::waitForLine(const QString &fragment, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QSignalSpy output(&_process, &QProcess::readyReadStandardOutput);
    while (true) {
        for (const QString &line : std::as_const(_lines)) {
            if (line.contains(fragment))
                return true;
        }
        if (_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        output.wait(int(qMax<qint64>(1, deadline.remainingTime())));
        _collect();
    }
}

bool ClientProcess::waitForExit(int timeoutMs)
{
    const bool exited = _process.state() == QProcess::NotRunning || _process.waitForFinished(timeoutMs);
    _collect();
    return exited;
}

void ClientProcess::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(stopGraceMs)) {
        _process.kill();
        _process.waitForFinished(stopGraceMs);
    }
    _collect();
}

QString ClientProcess::allOutput() const
{
    return _lines.join(QLatin1Char('\n')) + QStringLiteral("\n--- stderr ---\n")
           + QString::fromUtf8(_stderr);
}

void ClientProcess::_collect()
{
    _partial += _process.readAllStandardOutput();
    qsizetype newline;
    while ((newline = _partial.indexOf('\n')) >= 0) {
        _lines.append(QString::fromUtf8(_partial.left(newline)));
        _partial.remove(0, newline + 1);
    }
}
