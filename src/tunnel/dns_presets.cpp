/*
 * Holds a table of DNS resolvers with the lookups and text conversions built on it. The table is
 * handed out by reference, while wizardOrder() and byUpstream() return copies of its entries.
 * shortText() and customUpstream() treat 53 as the default port: one hides it, the other adds it.
 */
#include "tunnel/dns_presets.h"

#include <algorithm>

namespace DnsPresets {

const QList<DnsPreset> &all()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static const QList<DnsPreset> presets{
        {QStringLiteral("cloudflare"), QStringLiteral("1.1.1.1:53"), QStringLiteral("Cloudflare"), "dnsCloudflare",
         "wizardDnsCloudflare"},
        {QStringLiteral("google"), QStringLiteral("8.8.8.8:53"), QStringLiteral("Google"), "dnsGoogle",
         "wizardDnsGoogle"},
        {QStringLiteral("quad9"), QStringLiteral("9.9.9.9:53"), QStringLiteral("Quad9"), "dnsQuad9", "wizardDnsQuad9"},
        {QStringLiteral("adguard"), QStringLiteral("94.140.14.14:53"), QStringLiteral("AdGuard"), "dnsAdguard",
         "wizardDnsAdguard"},
    };
    return presets;
}

QList<DnsPreset> wizardOrder()
{
    QList<DnsPreset> ordered;
    // These keys must match the table's: a key that is not found is skipped silently, and a preset
    // not named here does not appear in the assistant's list.
    for (const char *key : {"cloudflare", "quad9", "adguard", "google"}) {
        const auto &presets = all();
        const auto it = std::find_if(presets.begin(), presets.end(),
                                     [key](const DnsPreset &p) { return p.key == QLatin1String(key); });
        if (it != presets.end())
            ordered.append(*it);
    }
    return ordered;
}

std::optional<DnsPreset> byUpstream(const QString &upstream)
{
    const auto &presets = all();
    const auto it = std::find_if(presets.begin(), presets.end(),
                                 [&upstream](const DnsPreset &p) { return p.upstream == upstream; });
    if (it == presets.end())
        return std::nullopt;
    return *it;
}

QString shortText(const QString &upstream)
{
    if (const auto preset = byUpstream(upstream))
        return preset->shortName;
    return upstream.endsWith(QLatin1String(":53")) ? upstream.chopped(3) : upstream;
}

std::optional<QString> customUpstream(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.contains(u':') ? trimmed : trimmed + QStringLiteral(":53");
}

} // namespace DnsPresets
