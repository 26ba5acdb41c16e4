/*
 * Produces random tokens and texts, SHA-256 hex digests and salted password hashes with OpenSSL.
 * hashPassword() writes the iteration count and the salt into its result, and verifyPassword()
 * reads them back to repeat the derivation, so hashes stored with another iteration count can
 * still be checked. Digests, salts and token bytes come out as lowercase hex.
 */
#include "secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace {

// Enough to make a stolen state file slow to brute-force, small enough that a
// test signing in many times stays quick.
constexpr int kPasswordIterations = 20000;
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

std::vector<unsigned char> randomBytes(int count)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    // RAND_bytes reports success with 1; on failure the exception stops the caller from using the
    // zero-filled buffer.
    if (RAND_bytes(bytes.data(), count) != 1)
        throw std::runtime_error("no random bytes from the system");
    return bytes;
}

} // namespace

std::string Secrets::randomToken(const std::string &prefix, int bytes)
{
    const auto random = randomBytes(bytes);
    return prefix + _hex(random.data(), random.size());
}

// With 10 characters limit is 250: bytes 250 to 255 are thrown away, as they would favour the
// first six characters. The alphabet needs 1 to 256 characters; an empty one divides by zero, and
// a longer one makes limit 0, so the loop would not end.
std::string Secrets::randomText(const std::string &alphabet, int length)
{
    std::string text;
    // Rejection sampling keeps every character equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    while (static_cast<int>(text.size()) < length) {
        for (unsigned char byte : randomBytes(length)) {
            if (byte < limit && static_cast<int>(text.size()) < length)
                text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

std::string Secrets::sha256Hex(const std::string &text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(text.data()), text.size(), digest);
    return _hex(digest, sizeof digest);
}

// The result reads pbkdf2-sha256$20000$salt$digest. The hex text of the salt, not its raw bytes,
// goes into the derivation, so verifyPassword() can pass the stored part on undecoded.
std::string Secrets::hashPassword(const std::string &password)
{
    const auto salt = randomBytes(kSaltBytes);
    const std::string saltHex = _hex(salt.data(), salt.size());
    return "pbkdf2-sha256$" + std::to_string(kPasswordIterations) + "$" + saltHex + "$"
           + _pbkdf2Hex(password, saltHex, kPasswordIterations);
}

bool Secrets::verifyPassword(const std::string &password, const std::string &stored)
{
    const auto first = stored.find('$');
    const auto second = stored.find('$', first + 1);
    const auto third = stored.find('$', second + 1);
    // A failed find gives npos, and npos + 1 wraps to 0, so the searches above stay valid and one
    // test here covers missing separators.
    if (first == std::string::npos || second == std::string::npos || third == std::string::npos)
        return false;
    int iterations = 0;
    try {
        iterations = std::stoi(stored.substr(first + 1, second - first - 1));
    } catch (const std::exception &) {
        return false;
    }
    const std::string expected = stored.substr(third + 1);
    const std::string actual = _pbkdf2Hex(password, stored.substr(second + 1, third - second - 1),
                                          iterations);
    // Sizes must match first because CRYPTO_memcmp() reads the same number of bytes from both; its
    // time does not depend on where they differ.
    return actual.size() == expected.size()
           && CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

std::string Secrets::_pbkdf2Hex(const std::string &password, const std::string &salt,
                                int iterations)
{
    unsigned char digest[kDigestBytes];
    if (iterations <= 0
        || PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char *>(salt.data()),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(),
                             kDigestBytes, digest) != 1)
        return {};
    return _hex(digest, sizeof digest);
}

std::string Secrets::_hex(const unsigned char *bytes, std::size_t size)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first: 0xa7 gives a7.
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}
