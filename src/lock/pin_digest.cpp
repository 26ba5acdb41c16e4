/*
 * Checks a PIN's format, makes salts, hashes a PIN with its salt and compares digests. The
 * functions keep no state, so the caller must hold on to the salt text: the same PIN gives the
 * same digest only with the same salt.
 */
#include "lock/pin_digest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

constexpr int minPinLength = 4;
constexpr int maxPinLength = 6;
constexpr int saltBytes = 16;

} // namespace

namespace PinDigest {

bool isValidPin(const QString &pin)
{
    if (pin.size() < minPinLength || pin.size() > maxPinLength)
        return false;
    for (const QChar c : pin) {
        // An explicit range, because QChar::isDigit would also accept decimal digits of other
        // scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString newSalt()
{
    QByteArray bytes(saltBytes, Qt::Uninitialized);
    // Fills whole 32-bit words, 16 / 4 = 4 of them, so saltBytes must stay a multiple of 4 or the
    // last bytes remain uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), saltBytes / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

QString digest(const QString &salt, const QString &pin)
{
    const QByteArray input = (salt + QLatin1Char(':') + pin).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

bool sameDigest(const QString &stored, const QString &computed)
{
    const QByteArray a = stored.toUtf8();
    const QByteArray b = computed.toUtf8();
    // The length of a digest is no secret; its content is.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Gathers the differing bits of all bytes with no early exit, which keeps the time independent
    // of the first mismatch.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace PinDigest
