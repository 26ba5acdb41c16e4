/*
 * Converts rules between the struct, the device's texts and the account's overlay JSON, keeping
 * their order each way. The two readers take damage differently: the device reader drops a bad
 * entry and goes on, while the overlay reader lets a type error end the whole read.
 */
#include "policy/personal_rule.h"

#include <exception>

namespace {

using Json = PersonalRule::Json;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

QStringList PersonalRule::toDeviceForm(const QList<PersonalRule> &rules)
{
    QStringList texts;
    texts.reserve(rules.size());
    for (const PersonalRule &rule : rules) {
        Json object = Json::object();
        object["domain"] = utf8(rule.domain);
        object["action"] = utf8(rule.action);
        texts.append(QString::fromStdString(object.dump()));
    }
    return texts;
}

QList<PersonalRule> PersonalRule::fromDeviceForm(const QStringList &texts)
{
    QList<PersonalRule> rules;
    for (const QString &text : texts) {
        try {
            const Json object = JsonReader::parseObject(text);
            const JsonReader in(object);
            // The arguments are read before the append, so an entry that throws leaves the list as
            // it was.
            rules.append({in.string("domain", QString()), in.string("action", defaultAction)});
        } catch (const std::exception &) {
            // One damaged entry must not cost the user the others.
        }
    }
    return rules;
}

Json PersonalRule::toOverlay(const QList<PersonalRule> &rules)
{
    Json overlay = Json::array();
    for (const PersonalRule &rule : rules) {
        Json element = Json::object();
        element["type"] = "domain_suffix";
        element["value"] = utf8(rule.domain);
        element["action"] = utf8(rule.action);
        overlay.push_back(std::move(element));
    }
    return overlay;
}

QList<PersonalRule> PersonalRule::fromOverlay(const Json &overlay)
{
    // JsonReader reads members by name, so the bare list is wrapped in an object under a name of
    // its own.
    const Json holder = Json{{"overlay", overlay}};
    const JsonReader in(holder);
    QList<PersonalRule> rules;
    for (const Json &element : in.objectsAmong("overlay")) {
        const JsonReader rule(element);
        // Trimmed before the test, so a value of spaces counts as blank and " a.com " comes in as
        // "a.com".
        const QString domain = rule.string("value", QString()).trimmed();
        if (!domain.isEmpty())
            rules.append({domain, rule.string("action", defaultAction)});
    }
    return rules;
}
