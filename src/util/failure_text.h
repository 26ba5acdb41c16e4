#pragma once

#include <QString>

#include <exception>

// What a caught failure says, for a log line or a screen: the exception's
// own text, or a plain word for anything that is not a std::exception.
inline QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}
