#pragma once

#include <QString>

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
};
