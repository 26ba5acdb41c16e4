#pragma once

#include <QProcess>

// Asks a test's child process to end, and kills it when it does not within
// the grace time, so that no test leaves one behind.
inline void stopProcess(QProcess &process, int graceMs = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(graceMs);
    }
}
