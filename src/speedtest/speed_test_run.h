#pragma once

#include "speedtest/speed_test_progress.h"

#include <QObject>

// The progress stream of one run, for a single listener. The run reports
// into it and closes it when it ends; reports after that are dropped. A
// listener stops listening by disconnecting: the run goes on regardless.
// The stream deletes itself once closed.
class SpeedTestRun : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isClosed() const { return _closed; }

    void report(const SpeedTestProgress &event);
    void close();

signals:
    void progress(const SpeedTestProgress &event);
    void closed();

private:
    bool _closed = false;
};
