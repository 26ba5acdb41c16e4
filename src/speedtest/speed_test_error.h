#pragma once

#include <QString>

#include <chrono>
#include <stdexcept>

// A failure that ends a speed test run. Its text becomes the result's error
// and is shown to the user as it is. Time-outs are marked, because a few
// waits (the upload's count) treat them as "no answer" rather than failure.
class SpeedTestError : public std::runtime_error
{
public:
    enum class Kind { failure, timeout };

    explicit SpeedTestError(const QString &text, Kind kind = Kind::failure)
        : std::runtime_error(text.toStdString())
        , _kind(kind)
    {
    }

    // "<what> timed out after 5s" (or "after 250ms" for limits below a second).
    static SpeedTestError timeout(const QString &what, std::chrono::milliseconds limit)
    {
        const qint64 ms = limit.count();
        const QString span = ms % 1000 == 0 ? QString::number(ms / 1000) + QStringLiteral("s")
                                            : QString::number(ms) + QStringLiteral("ms");
        return SpeedTestError(what + QStringLiteral(" timed out after ") + span, Kind::timeout);
    }

    QString text() const { return QString::fromStdString(what()); }
    bool isTimeout() const { return _kind == Kind::timeout; }

private:
    Kind _kind;
};
