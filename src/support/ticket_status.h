#pragma once

#include <QObject>
#include <QString>

// A ticket's status as the screens tell it: a kind that picks the chip's
// colour and the words on it. A status the client does not know is shown as
// the server wrote it.
class TicketStatus
{
    Q_GADGET

public:
    enum Value { Open, Pending, Resolved, Closed, Other };
    Q_ENUM(Value)

    static Value kindOf(const QString &status);
    // The catalog's word for a known status, else `status` itself.
    static QString textOf(const QString &status);
};
