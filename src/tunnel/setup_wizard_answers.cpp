/*
 * Reads the setup answers from a map with one entry per question key. Each value passes through
 * the same test for an answer, so a skipped question stays an empty optional.
 */
#include "tunnel/setup_wizard_answers.h"

namespace {

// A missing key, an invalid value and a null all count as unanswered. A stored false is valid and
// stays an answer.
std::optional<QVariant> answered(const QVariantMap &answers, const QString &key)
{
    const QVariant value = answers.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QVariantMap &answers, const QString &key)
{
    const auto value = answered(answers, key);
    return value ? std::optional<bool>(value->toBool()) : std::nullopt;
}

} // namespace

SetupWizardAnswers SetupWizardAnswers::fromMap(const QVariantMap &answers)
{
    SetupWizardAnswers result;
    result.restrictiveRegion = flag(answers, QStringLiteral("region"));
    result.publicWifi = flag(answers, QStringLiteral("publicWifi"));
    result.autostart = flag(answers, QStringLiteral("autostart"));
    if (const auto dns = answered(answers, QStringLiteral("dns")))
        result.dnsUpstream = dns->toString();
    result.autoConnect = flag(answers, QStringLiteral("autoConnect"));
    return result;
}
