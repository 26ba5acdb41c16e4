#pragma once

#include "async/latch.h"
#include "speedtest/speed_test_sample.h"

#include <QCoroTask>
#include <QObject>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The thread one run measures on. Its connections, their waits and the
// counting of every byte live there, so that a link of several gigabits
// never holds the UI thread for a frame; the caller's loop receives only what
// the run reports and its outcome. One measurement per object.
class SpeedTestThread : public QObject
{
    Q_OBJECT

public:
    // Started on the thread: everything it creates lives there.
    using Work = std::function<QCoro::Task<SpeedTestSample>()>;

    explicit SpeedTestThread(QObject *parent = nullptr);
    // Winds a measurement still under way down first (see stop()).
    ~SpeedTestThread() override;

    // The work's sample, or its failure rethrown unchanged, on the caller's
    // loop once the thread has ended.
    QCoro::Task<SpeedTestSample> measure(Work work);

    // For an owner going away mid-run: ends the work's connections and
    // refuses it new ones, which ends the work within a few turns of its
    // loop, and waits for the thread. The pending measure() never resumes.
    void stop();

private:
    struct Outcome
    {
        std::optional<SpeedTestSample> sample;
        std::exception_ptr error;
    };

    static QCoro::Task<void> _drive(Work work, std::shared_ptr<Outcome> outcome, QThread *thread);

    QThread _thread;
    // Lives on the thread; what is posted to it runs there.
    QObject _site;
    Latch _finished;
};
