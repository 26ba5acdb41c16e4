#pragma once

#include <QString>

#include <stdexcept>

// Text that should follow a format and does not: a body that is not JSON,
// bytes that are not the charset they claim, a date that is not ISO-8601.
// Kept apart from JsonReader::TypeError (well-formed text of the wrong
// shape), because callers report the two differently.
class FormatError : public std::runtime_error
{
public:
    explicit FormatError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString text() const { return QString::fromStdString(what()); }
};
