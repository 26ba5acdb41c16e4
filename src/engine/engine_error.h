#pragma once

#include <QString>
#include <stdexcept>

// A failed engine call: the library could not be loaded, an export is
// missing, or the engine answered with a null or malformed string.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString text() const { return QString::fromStdString(what()); }
};
