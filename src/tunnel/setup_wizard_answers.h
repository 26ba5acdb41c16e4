#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What the user chose in the setup assistant; a question left unanswered
// (skipped) stays empty and changes nothing.
struct SetupWizardAnswers
{
    // true: a restrictive region; false: anywhere else.
    std::optional<bool> restrictiveRegion;
    std::optional<bool> publicWifi;
    std::optional<bool> autostart;
    // One of the presets' upstream values ("1.1.1.1:53", ...).
    std::optional<QString> dnsUpstream;
    std::optional<bool> autoConnect;

    // From the wizard's page state: keys "region", "publicWifi",
    // "autostart", "dns", "autoConnect"; an absent or null value is no answer.
    static SetupWizardAnswers fromMap(const QVariantMap &answers);
};
