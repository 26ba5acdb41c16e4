/*
 * Runs the client as a child process whose home and XDG directories lie in a temporary home, and
 * gathers what it prints. Environment and arguments are only stored until start() hands them over,
 * so changes made later do not reach a running process. Signal handlers and the waiting methods
 * all feed the same output collector, which the line search reads.
 */
#include "support/client_process.h"

#include "support/stop_process.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

namespace {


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
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { _output.readOutput(_process); });
    QObject::connect(&_process, &QProcess::readyReadStandardError,
                     [this] { _output.readErrors(_process); });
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
        // Lines collected before the call count too, so a repeated wait for the same fragment
        // returns at once.
        for (const QString &line : _output.lines()) {
            if (line.contains(fragment))
                return true;
        }
        // Tested after the search, so a last line printed just before exit is still found.
        if (_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // The wait runs an event loop and lasts at least 1 ms, even if the deadline passes after
        // the check above.
        output.wait(int(qMax<qint64>(1, deadline.remainingTime())));
        _output.readOutput(_process);
    }
}

bool ClientProcess::waitForExit(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, hence the state check
    // first.
    const bool exited = _process.state() == QProcess::NotRunning || _process.waitForFinished(timeoutMs);
    _output.readOutput(_process);
    return exited;
}

void ClientProcess::stop()
{
    stopProcess(_process);
    _output.readOutput(_process);
}

QString ClientProcess::allOutput() const
{
    return _output.all();
}

