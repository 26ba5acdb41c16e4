/*
 * Seals text into a tagged base64 value and opens it again, using OpenSSL's EVP interface. seal
 * draws a nonce, encrypts and joins the parts; open checks the prefix, decodes, cuts the parts at
 * fixed sizes and decrypts. Both directions share begin, which must run before any text is
 * processed. Each call has its own cipher context, so the key is the only state an object keeps.
 * Errors are sorted by StoreError code: Backend for a failing library step, Integrity for a value
 * that cannot be opened, Format for a wrong key or text size.
 */
#include "platform/aes_gcm_cipher.h"

#include "platform/data_protection.h"
#include "platform/store_error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <optional>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Fed to GCM as associated data: authenticated but not encrypted. Sealing and opening must use the
// same bytes, so changing the tag makes existing values unreadable even if their prefix is
// rewritten.
const QByteArray kAssociatedData = QByteArray(DataProtection::kAesGcmTag.data(),
                                              DataProtection::kAesGcmTag.size());

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

StoreError cryptoFailure(const char *step)
{
    return StoreError(StoreError::Code::Backend,
                      QStringLiteral("AES-GCM %1 failed").arg(QLatin1String(step)));
}

StoreError unreadable(const QString &why)
{
    return StoreError(StoreError::Code::Integrity,
                      QStringLiteral("protected value cannot be opened: %1").arg(why));
}

// The unique_ptr frees the context on every way out, including the throws in begin, encrypt and
// decrypt.
CipherContext newContext()
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw cryptoFailure("context");
    return context;
}

// OpenSSL takes lengths as int. The limit leaves room for one tag, 2147483647 - 16 = 2147483631
// bytes, so the narrowing below cannot overflow.
int checkedLength(qsizetype size)
{
    if (size > std::numeric_limits<int>::max() - AesGcmCipher::kTagSize)
        throw StoreError(StoreError::Code::Format, QStringLiteral("value too large to protect"));
    return int(size);
}

void begin(EVP_CIPHER_CTX *context, bool encrypt, const QByteArray &key, const QByteArray &nonce)
{
    // The key is read as raw memory below; never let a short one through.
    if (key.size() != AesGcmCipher::kKeySize || nonce.size() != AesGcmCipher::kNonceSize)
        throw cryptoFailure("setup");
    const int mode = encrypt ? 1 : 0;
    int length = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded, since they are read by those sizes. The last call has a null output, which
    // marks its input as associated data; it must come before any text.
    if (EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, mode) != 1
        || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1
        || EVP_CipherInit_ex(context, nullptr, nullptr, bytes(key), bytes(nonce), mode) != 1
        || EVP_CipherUpdate(context, nullptr, &length, bytes(kAssociatedData),
                            int(kAssociatedData.size()))
               != 1)
        throw cryptoFailure("setup");
}

// Returns ciphertext and tag joined. GCM does not pad, so 5 bytes of text give 5 bytes of
// ciphertext and 21 in total.
QByteArray encrypt(const QByteArray &key, const QByteArray &nonce, const QByteArray &plain)
{
    const CipherContext context = newContext();
    begin(context.get(), true, key, nonce);
    QByteArray cipher(plain.size() + AesGcmCipher::kTagSize, Qt::Uninitialized);
    int length = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), bytes(cipher), &length, bytes(plain),
                         checkedLength(plain.size()))
            != 1
        || EVP_CipherFinal_ex(context.get(), bytes(cipher) + length, &tail) != 1)
        throw cryptoFailure("encryption");
    QByteArray tag(AesGcmCipher::kTagSize, Qt::Uninitialized);
    // The tag can be fetched only after EVP_CipherFinal_ex has completed the encryption.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(tag.size()), bytes(tag)) != 1)
        throw cryptoFailure("tag");
    // Cuts off the spare room allocated above, so that the tag follows the last ciphertext byte
    // directly.
    cipher.resize(length + tail);
    return cipher + tag;
}

// Gives nullopt only when authentication fails; other failures throw. The tag is taken by value
// because the control call wants a pointer to non-const data.
std::optional<QByteArray> decrypt(const QByteArray &key, const QByteArray &nonce,
                                  const QByteArray &cipher, QByteArray tag)
{
    const CipherContext context = newContext();
    begin(context.get(), false, key, nonce);
    QByteArray plain(cipher.size() + AesGcmCipher::kTagSize, Qt::Uninitialized);
    int length = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), bytes(plain), &length, bytes(cipher),
                         checkedLength(cipher.size()))
            != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(tag.size()), bytes(tag))
               != 1)
        throw cryptoFailure("decryption");
    // This is where the tag is checked. The text in the buffer is unverified until then, so on a
    // mismatch it is dropped and never returned.
    if (EVP_CipherFinal_ex(context.get(), bytes(plain) + length, &tail) != 1)
        return std::nullopt;
    plain.resize(length + tail);
    return plain;
}

} // namespace

AesGcmCipher::AesGcmCipher(QByteArray key)
    : _key(std::move(key))
{
    if (_key.size() != kKeySize)
        throw StoreError(StoreError::Code::Format,
                         QStringLiteral("a data protection key must be %1 bytes").arg(kKeySize));
}

// Example: "abc" gives 12 + 3 + 16 = 31 bytes, which is 44 base64 characters, or 50 with the
// six-character scheme tag.
QString AesGcmCipher::seal(const QString &plain) const
{
    const QByteArray nonce = randomBytes(kNonceSize);
    const QByteArray sealed = nonce + encrypt(_key, nonce, plain.toUtf8());
    return DataProtection::kAesGcmTag + QString::fromLatin1(sealed.toBase64());
}

QString AesGcmCipher::open(const QString &sealed) const
{
    if (!sealed.startsWith(DataProtection::kAesGcmTag))
        throw unreadable(QStringLiteral("it is not an AES-GCM value"));
    const QByteArray body = sealed.mid(DataProtection::kAesGcmTag.size()).toLatin1();
    // Strict decoding: by default Qt skips invalid characters, and damage would show up only later
    // as shifted bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    // The minimum is 12 + 16 = 28 bytes, which is a sealed empty text. The check also keeps the
    // slices below within bounds.
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize)
        throw unreadable(QStringLiteral("it is damaged"));
    const QByteArray &blob = decoded.decoded;
    // A 31-byte blob splits into bytes 0 to 11 as nonce, 12 to 14 as ciphertext and the last 16 as
    // tag.
    const std::optional<QByteArray> plain =
        decrypt(_key, blob.first(kNonceSize),
                blob.sliced(kNonceSize, blob.size() - kNonceSize - kTagSize), blob.last(kTagSize));
    if (!plain)
        throw unreadable(QStringLiteral("it fails authentication (damaged, or another key)"));
    return QString::fromUtf8(*plain);
}

QByteArray AesGcmCipher::generateKey()
{
    return randomBytes(kKeySize);
}

QByteArray AesGcmCipher::randomBytes(qsizetype count)
{
    QByteArray random(count, Qt::Uninitialized);
    // The buffer starts uninitialised, so a failed draw must throw; otherwise leftover memory
    // could become a key or nonce.
    if (RAND_bytes(bytes(random), int(count)) != 1)
        throw cryptoFailure("random source");
    return random;
}
