#pragma once

#include <QObject>
#include <QString>

// What a support ticket is about, in this order: its wire value (the
// ticket's "category") and the prefix of its subject.
class SupportType
{
    Q_GADGET

public:
    enum Value { Connection, Billing, Other };
    Q_ENUM(Value)

    // "connection", "billing", "other".
    static QString wireValue(Value type);
    // "[Connection]", "[Billing]", "[Other]".
    static QString subjectPrefix(Value type);
    // The subject of a new ticket: the prefix and the first 80 characters of
    // the description with its whitespace runs made single spaces, or the
    // prefix and "support request" when the description is blank; at most
    // 200 characters.
    static QString subjectFor(Value type, const QString &description);
};
