#pragma once

#include <string>

// Random tokens and one-way digests. The server keeps only digests of tokens,
// passwords and passphrases, so its state file holds nothing that signs in.
class Secrets
{
public:
    // prefix followed by 2 * bytes hexadecimal digits from the system's CSPRNG.
    static std::string randomToken(const std::string &prefix, int bytes = 32);
    // Characters drawn uniformly from alphabet.
    static std::string randomText(const std::string &alphabet, int length);
    static std::string sha256Hex(const std::string &text);
    // "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>"
    static std::string hashPassword(const std::string &password);
    static bool verifyPassword(const std::string &password, const std::string &stored);

private:
    static std::string _pbkdf2Hex(const std::string &password, const std::string &salt,
                                  int iterations);
    static std::string _hex(const unsigned char *bytes, std::size_t size);
};
