/*
 * Gates a run's events behind one flag, set before closed() is emitted so that re-entrant calls do
 * nothing.
 */
#include "speedtest/speed_test_run.h"

void SpeedTestRun::report(const SpeedTestProgress &event)
{
    if (!_closed)
        emit progress(event);
}

void SpeedTestRun::close()
{
    if (_closed)
        return;
    _closed = true;
    emit closed();
    deleteLater();
}
