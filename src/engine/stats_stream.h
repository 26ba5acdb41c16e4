#pragma once

#include "engine/tunnel_stats.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Polls the engine's statistics at a fixed pace and passes on every tick that
// produced a record. The next poll is scheduled only once the previous one
// and its listeners are done, so polls never pile up or overlap. Stop it with
// cancel() or by deleting it.
class StatsStream : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultInterval{1000};

    using Source = std::function<std::optional<TunnelStats>()>;

    StatsStream(Source source, std::chrono::milliseconds interval, QObject *parent = nullptr);

    void cancel();
    bool isActive() const { return !_cancelled; }

signals:
    void stats(const TunnelStats &stats);

private:
    void _tick();

    Source _source;
    QTimer _timer;
    bool _cancelled = false;
};
