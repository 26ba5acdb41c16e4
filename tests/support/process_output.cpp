/*
 * Collects a child process's output, cutting it into lines only at newlines, however the reads
 * split it.
 */
#include "support/process_output.h"

#include <QProcess>

void ProcessOutput::readOutput(QProcess &process)
{
    _partial += process.readAllStandardOutput();
    qsizetype newline;
    while ((newline = _partial.indexOf('\n')) >= 0) {
        // Decoding whole lines keeps a UTF-8 character split between reads intact.
        _lines.append(QString::fromUtf8(_partial.left(newline)));
        _partial.remove(0, newline + 1);
    }
}

void ProcessOutput::readErrors(QProcess &process)
{
    _stderr += process.readAllStandardError();
}

QString ProcessOutput::all() const
{
    return _lines.join(QLatin1Char('\n')) + QStringLiteral("\n--- stderr ---\n")
           + QString::fromUtf8(_stderr);
}
