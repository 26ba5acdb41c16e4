#pragma once

#include <QString>

#include <stdexcept>

// An account operation that cannot run in the model's present state, for
// example without a server URL ("server_url_missing"). The message is a code
// that screens map to their own text.
class StateError : public std::logic_error
{
public:
    explicit StateError(const QString &code)
        : std::logic_error(code.toStdString())
    {
    }

    QString code() const { return QString::fromStdString(what()); }
};
