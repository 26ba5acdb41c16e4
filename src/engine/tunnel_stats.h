#pragma once

#include "util/json_reader.h"

#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

// The engine's traffic counters and connection word at one statistics poll.
struct TunnelStats
{
    Q_GADGET
    Q_PROPERTY(qint64 bytesUp MEMBER bytesUp)
    Q_PROPERTY(qint64 bytesDown MEMBER bytesDown)
    Q_PROPERTY(bool connected MEMBER connected)
    Q_PROPERTY(QString connState MEMBER connState)

public:
    using TypeError = JsonReader::TypeError;

    qint64 bytesUp = 0;
    qint64 bytesDown = 0;
    bool connected = false;
    QString connState = QStringLiteral("disconnected");

    // Also checks the kinds of the keys the record does not keep, so that a
    // garbled answer is rejected as a whole. Throws TypeError.
    static TunnelStats fromJson(const nlohmann::ordered_json &object);

    bool operator==(const TunnelStats &) const = default;
};

Q_DECLARE_METATYPE(TunnelStats)
