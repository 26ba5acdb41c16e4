/*
 * Turns the filled-in facts into a JSON object by walking a table of keys and pointers to the
 * fields. A field added to the struct reaches the ticket only once it has a row in that table.
 */
#include "support/support_context.h"

JsonReader::Json SupportContext::toMap() const
{
    const std::pair<const char *, const QString *> fields[] = {
        {"app_version", &appVersion},   {"platform", &platform},
        {"tunnel_state", &tunnelState}, {"active_server", &activeServer},
        {"active_strategy", &activeStrategy}, {"transport", &transport},
        {"email", &email},              {"plan", &plan},
    };
    JsonReader::Json map = JsonReader::Json::object();
    for (const auto &[key, value] : fields) {
        // Support sorts tickets by platform, so it goes out even when unknown.
        if (!value->isEmpty() || std::string_view(key) == "platform")
            map[key] = value->toStdString();
    }
    return map;
}
