/*
 * Takes the end of a log and masks it before handing it out; if reading or masking throws, the
 * caller gets nothing rather than raw text.
 */
#include "support/ticket_log_tail.h"

#include "support/log_redaction.h"
#include "support/log_tail.h"

std::optional<QString> TicketLogTail::read(const QString &path)
{
    try {
        const std::optional<QString> tail = LogTail::read(path, kLines);
        if (!tail || tail->isEmpty())
            return std::nullopt;
        return LogRedaction::redact(*tail);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
