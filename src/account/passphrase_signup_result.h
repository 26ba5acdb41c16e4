#pragma once

#include "account/session.h"

#include <QString>

// A new anonymous account: its session and the credentials the server made.
// The passphrase is a secret: shown to the user once, never logged.
struct PassphraseSignupResult
{
    Session session;
    QString accountNumber;
    QString passphrase;

    // The session keys plus "account_number" and "passphrase" (both
    // required strings).
    static PassphraseSignupResult fromJson(const JsonReader::Json &object, const QDateTime &now);
};
