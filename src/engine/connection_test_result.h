#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// One probe of a tunnel server through the engine.
struct ConnectionTestResult
{
    static constexpr int noLatency = -1;

    int latencyMs = noLatency;
    std::optional<QString> error;

    bool operator==(const ConnectionTestResult &) const = default;
};

Q_DECLARE_METATYPE(ConnectionTestResult)
