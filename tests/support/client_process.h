#pragma once

#include "support/process_output.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

class TempHome;

// The real client binary, started in a throw-away home for end-to-end tests.
// Its stdout lines are collected as they come; it is killed when the object
// goes if it is still running.
class ClientProcess
{
public:
    // The built client, as the test build tells (KORVEX_CLIENT_PATH).
    static QString builtExecutable();

    ClientProcess(const QString &executable, const TempHome &home);
    ~ClientProcess();

    void setArguments(const QStringList &arguments) { _arguments = arguments; }
    void setEnvironmentValue(const QString &name, const QString &value);
    void removeEnvironmentValue(const QString &name);

    bool start();
    bool waitForLine(const QString &fragment, int timeoutMs);
    bool waitForExit(int timeoutMs);
    void stop();

    QStringList lines() const { return _output.lines(); }
    QString allOutput() const;
    qint64 pid() const { return _process.processId(); }
    int exitCode() const { return _process.exitCode(); }

private:
    QString _executable;
    QStringList _arguments;
    QProcessEnvironment _environment;
    QProcess _process;
    ProcessOutput _output;
};
