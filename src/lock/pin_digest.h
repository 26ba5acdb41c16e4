#pragma once

#include <QString>

// The PIN's format and its salted digest. A PIN is four to six ASCII
// digits. What is stored is a fresh random salt (16 bytes, base64url with
// padding) and the lower-case hexadecimal SHA-256 of the UTF-8 text
// salt + ":" + PIN: the salt's text, not its bytes.
namespace PinDigest {

bool isValidPin(const QString &pin);
QString newSalt();
QString digest(const QString &salt, const QString &pin);
// Equal texts, compared in a time that does not depend on where they differ.
bool sameDigest(const QString &stored, const QString &computed);

} // namespace PinDigest
