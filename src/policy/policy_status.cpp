/*
 * Turns the engine's JSON status text into a PolicyStatus. The two readers fill a new struct key
 * by key, naming a fallback beside most keys, and catch nothing themselves. What they throw ends
 * in read(), which answers with a status in either case.
 */
#include "policy/policy_status.h"

#include "util/json_reader.h"

#include <exception>

namespace {

PolicyCategory readCategory(const JsonReader::Json &object)
{
    const JsonReader in(object);
    PolicyCategory category;
    category.code = in.string("code", QString());
    category.name = in.string("name", QString());
    category.description = in.string("description", QString());
    category.defaultAction = in.string("default_action", PolicyCategory::defaultTunnelAction);
    category.serverEnabled = in.boolean("server_enabled", false);
    // Read without a fallback, unlike server_enabled, so that no override stays distinct from an
    // override to false.
    category.userOverride = in.optionalBoolean("user_override");
    category.actionOverride = in.string("action_override", QString());
    category.ruleCount = in.integer("rule_count", 0);
    return category;
}

PolicyStatus readStatus(const QString &text)
{
    const JsonReader::Json object = JsonReader::parseObject(text);
    const JsonReader in(object);
    PolicyStatus status;
    status.active = in.boolean("active", false);
    status.reason = in.string("reason", QString());
    status.bundleRevision = in.truncatedNumber("bundle_rev", 0);
    status.activeRuleCount = in.integer("active_rule_count", 0);
    for (const JsonReader::Json &category : in.objectList("categories"))
        status.categories.append(readCategory(category));
    return status;
}

} // namespace

PolicyStatus::Reading PolicyStatus::read(const QString &statusText)
{
    try {
        return {readStatus(statusText), std::nullopt};
    } catch (const std::exception &failure) {
        // A new status, not the half-read one: when the third category fails, the two before it
        // are dropped too, and active stays false.
        PolicyStatus unreadable;
        unreadable.reason = parseErrorReason;
        return {unreadable, QStringLiteral("parse: ") + QString::fromUtf8(failure.what())};
    }
}
