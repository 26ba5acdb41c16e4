/*
 * Reads the session and both credentials from the same flat JSON object; an exception from one of
 * these reads leaves the caller no half-filled result.
 */
#include "account/passphrase_signup_result.h"

PassphraseSignupResult PassphraseSignupResult::fromJson(const JsonReader::Json &object,
                                                        const QDateTime &now)
{
    PassphraseSignupResult result;
    result.session = Session::fromJson(object, now);
    const JsonReader in(object);
    result.accountNumber = in.requiredString("account_number");
    result.passphrase = in.requiredString("passphrase");
    return result;
}
