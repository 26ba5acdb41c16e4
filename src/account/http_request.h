#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <chrono>
#include <optional>

// One HTTP request for UserAgentClient: headers in the order given, the body
// as bytes (already JSON text where there is one).
struct HttpRequest
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
    // A bound on the whole exchange, body included, on top of the client's
    // limit to the response head. None: only the head is bounded.
    std::optional<std::chrono::milliseconds> overallLimit;
};
