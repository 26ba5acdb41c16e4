#pragma once

#include <QString>

#include <optional>

// One category of the engine's routing policy, as the engine reports it.
struct PolicyCategory
{
    static inline const QString defaultTunnelAction = QStringLiteral("tunnel");

    QString code;
    QString name;
    QString description;
    QString defaultAction = defaultTunnelAction;
    bool serverEnabled = false;
    // Absent: the user has not overridden the service's choice.
    std::optional<bool> userOverride;
    QString actionOverride;
    qint64 ruleCount = 0;

    // The user's override when there is one, else the service's choice.
    bool effectivelyOn() const { return userOverride.value_or(serverEnabled); }
    QString effectiveAction() const
    {
        return actionOverride.isEmpty() ? defaultAction : actionOverride;
    }
    // What a screen titles the category with: its name, or its code without one.
    QString title() const { return name.isEmpty() ? code : name; }

    bool operator==(const PolicyCategory &) const = default;
};
