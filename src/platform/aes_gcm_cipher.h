#pragma once

#include <QByteArray>
#include <QString>

// AES-256-GCM over text, in the form DataProtection stores: the scheme tag
// followed by base64(nonce | ciphertext | tag). A fresh random 12-byte nonce
// per value makes two protections of the same text differ; the scheme tag is
// authenticated along with the text.
class AesGcmCipher
{
public:
    static constexpr qsizetype kKeySize = 32;
    static constexpr qsizetype kNonceSize = 12;
    static constexpr qsizetype kTagSize = 16;

    // The key must be kKeySize bytes; anything else is a StoreError.
    explicit AesGcmCipher(QByteArray key);

    QString seal(const QString &plain) const;
    // Throws StoreError for a value that is damaged, forged or sealed with
    // another key.
    QString open(const QString &sealed) const;

    static QByteArray generateKey();
    static QByteArray randomBytes(qsizetype count);

private:
    QByteArray _key;
};
