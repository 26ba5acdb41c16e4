#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// The periodic status refresh: at most one timer, whose first tick comes one
// interval after the start.
class PolicyPoller : public QObject
{
    Q_OBJECT

public:
    explicit PolicyPoller(std::function<void()> tick, QObject *parent = nullptr);

    // Replaces a running timer.
    void start(std::chrono::milliseconds interval);
    void stop();
    // None while no timer runs.
    std::optional<std::chrono::milliseconds> interval() const;

private:
    std::function<void()> _tick;
    QTimer _timer;
};
