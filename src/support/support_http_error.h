#pragma once

#include <stdexcept>
#include <string>

// The server answered a support call with a failure other than 401; the
// text form is "http_" and the status, e.g. "http_503".
class SupportHttpError : public std::runtime_error
{
public:
    explicit SupportHttpError(int status)
        : std::runtime_error("http_" + std::to_string(status))
        , _status(status)
    {
    }

    int status() const { return _status; }

private:
    int _status;
};
