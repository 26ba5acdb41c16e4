#pragma once

#include <QString>

// Masks what must never leave the device in a log: access and refresh
// tokens, pre-shared keys, passwords and passphrases, bearer and basic
// credentials, secrets in URL queries and in URL user info, and bare
// JSON web tokens. The mask is "***" whatever the length, so that nothing
// of the secret (not even its size) remains. Errs on the side of masking:
// a harmless value under a secret-sounding name is masked too.
class LogRedaction
{
public:
    static constexpr const char *kMask = "***";

    // One line, or many separated by "\n".
    static QString redact(const QString &text);

    // Whether a field of this name holds a secret ("access_token",
    // "refreshToken", "psk", "X-Api-Key", ...).
    static bool isSecretName(const QString &name);
};
