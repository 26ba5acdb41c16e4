#pragma once

#include <QList>
#include <QString>

#include <optional>

// The DNS resolvers the network settings and the setup assistant offer.
// The labels are catalog ids.
struct DnsPreset
{
    QString key;
    QString upstream;
    QString shortName;
    const char *labelId;
    const char *wizardLabelId;
};

namespace DnsPresets {

// In the pickers' order.
const QList<DnsPreset> &all();
// In the order the assistant asks.
QList<DnsPreset> wizardOrder();
std::optional<DnsPreset> byUpstream(const QString &upstream);
// A settings row's short text: the preset's name, else the address without
// the standard port. Only a trailing ":53" is the port; "10.0.0.1:5353"
// keeps its own.
QString shortText(const QString &upstream);
// What a custom entry stores: the trimmed text, with ":53" added when it
// names no port; nothing for an empty entry (nothing changes).
std::optional<QString> customUpstream(const QString &text);

} // namespace DnsPresets
