#pragma once

#include <QByteArray>
#include <QStringList>

class QProcess;

// What a child process of a test has written: its standard output split into
// lines as they arrive, and its standard error kept whole for failure reports.
class ProcessOutput
{
public:
    // Takes what the process has written to standard output since the last call.
    void readOutput(QProcess &process);
    void readErrors(QProcess &process);

    const QStringList &lines() const { return _lines; }
    // Every line, then the standard error: what a failed check should print.
    QString all() const;

private:
    QByteArray _partial;
    QStringList _lines;
    QByteArray _stderr;
};
