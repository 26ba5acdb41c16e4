#pragma once

#include <QString>

#include <optional>

// The end of the engine's log as a support ticket carries it: the last 500
// lines with every secret masked (LogRedaction). Nothing when the log is
// missing, empty or unreadable: a ticket is never held back by its log.
// Blocking: run it off the UI thread.
class TicketLogTail
{
public:
    static constexpr int kLines = 500;

    static std::optional<QString> read(const QString &path);
};
