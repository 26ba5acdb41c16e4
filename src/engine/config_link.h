#pragma once

#include "engine/tunnel_config.h"

#include <QString>

#include <optional>
#include <stdexcept>

// Reads a "korvex://user:key@host:port?tr=...&sni=...&fp=...&tp=...&dns=..."
// link, as scanned from a QR code, into a tunnel configuration.
class ConfigLink
{
public:
    // The text is a link of the right scheme but cannot describe a server.
    // Messages never repeat the link: it carries the pre-shared key.
    class FormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char *scheme = "korvex";
    static constexpr int defaultPort = 443;

    // Empty when the text is a URI of another scheme; throws FormatError when
    // it is not a valid URI, names no host, or is malformed in a way the URL
    // reader would misread silently (a stray "%", an escaped control
    // character, a user-info cut short by an unescaped delimiter).
    static std::optional<TunnelConfig> parse(const QString &text);
};
