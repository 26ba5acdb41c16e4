.pragma library

// The DNS resolvers offered by the network settings and the setup
// assistant, in the pickers' order. Labels are catalog keys.
const presets = [
    { key: "cloudflare", upstream: "1.1.1.1:53", shortName: "Cloudflare", label: "dnsCloudflare", wizardLabel: "wizardDnsCloudflare" },
    { key: "google", upstream: "8.8.8.8:53", shortName: "Google", label: "dnsGoogle", wizardLabel: "wizardDnsGoogle" },
    { key: "quad9", upstream: "9.9.9.9:53", shortName: "Quad9", label: "dnsQuad9", wizardLabel: "wizardDnsQuad9" },
    { key: "adguard", upstream: "94.140.14.14:53", shortName: "AdGuard", label: "dnsAdguard", wizardLabel: "wizardDnsAdguard" }
]

// The assistant asks in its own order.
const wizardOrder = ["cloudflare", "quad9", "adguard", "google"]

function byUpstream(upstream) {
    return presets.find(p => p.upstream === upstream) || null
}

function byKey(key) {
    return presets.find(p => p.key === key) || null
}

// The row's short text: the preset's name, else the address without the
// standard port. Only a trailing ":53" is the port; "10.0.0.1:5353" keeps
// its own.
function shortText(upstream) {
    const preset = byUpstream(upstream)
    if (preset)
        return preset.shortName
    return upstream.endsWith(":53") ? upstream.slice(0, -3) : upstream
}

// What a custom entry stores: the trimmed text, with ":53" added when it
// names no port; null for an empty entry (nothing changes).
function customUpstream(text) {
    const trimmed = text.trim()
    if (trimmed.length === 0)
        return null
    return trimmed.indexOf(":") >= 0 ? trimmed : trimmed + ":53"
}
