#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// One HTTP answer as it arrived: status, headers and the undecoded body.
struct HttpResponse
{
    QUrl url;
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // First header of that name, compared without regard to letter case.
    std::optional<QByteArray> header(const QByteArray &name) const;

    // The body as text in the charset the Content-Type names; without one,
    // UTF-8 for "application/json" and Latin-1 for anything else. Bytes that
    // are not valid in a UTF charset raise FormatError. A charset this host
    // does not know is read as Latin-1, which cannot fail.
    QString text() const;
};
