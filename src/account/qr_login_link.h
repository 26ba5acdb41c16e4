#pragma once

#include <QString>

#include <optional>

// The text inside a QR sign-in code: "korvex-login://?n=" and the nonce as a
// query component. The nonce format is the server's; any character it holds
// ("+", "/", "=" of a base64 alphabet) survives the trip through the link.
class QrLoginLink
{
public:
    static constexpr const char *prefix = "korvex-login://";

    static QString forNonce(const QString &nonce);

    // The nonce of a QR sign-in link; none for any other text, a link
    // without a non-empty "n", or one whose escapes are malformed or hide a
    // control character (read as given, such a nonce would only be refused
    // by the server with a misleading answer).
    static std::optional<QString> parseQrLoginNonce(const QString &text);
};
