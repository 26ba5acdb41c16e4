/*
 * Tags tunnel messages for the shared log and turns exceptions into text, finding a StoreError by
 * its dynamic type behind the base reference.
 */
#include "tunnel/tunnel_log.h"

#include "platform/store_error.h"
#include "util/log.h"

namespace TunnelLog {

void line(const QString &text)
{
    Log::line(QStringLiteral("[tunnel_provider] ") + text);
}

QString errorText(const std::exception &error)
{
    if (const auto *store = dynamic_cast<const StoreError *>(&error))
        return store->codeText() + QStringLiteral(": ") + store->message();
    return QString::fromUtf8(error.what());
}

} // namespace TunnelLog
