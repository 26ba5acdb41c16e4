#pragma once

#include "platform/aes_gcm_cipher.h"
#include "platform/data_protection.h"
#include "async/single_flight.h"

#include <optional>

class SecureStore;

// DataProtection with AES-256-GCM under one random per-user key, kept in the
// SecureStore (never in a plain file) and created on first use. Concurrent
// first calls share one load, so one key is ever made.
//
// A key that cannot be read, or reads back malformed, fails the call; it is
// never replaced, since a new key would make every value protected with the
// old one unreadable. Plain values pass through without touching the key.
//
// The store must outlive this object.
class AesGcmDataProtection : public DataProtection
{
public:
    static constexpr QLatin1String kKeyName{"korvex.data_protection_key_v1"};

    explicit AesGcmDataProtection(SecureStore &store);

    QCoro::Task<QString> protect(QString plain) override;
    QCoro::Task<QString> unprotect(QString stored) override;

private:
    QCoro::Task<AesGcmCipher> _cipher();
    static QCoro::Task<QByteArray> _loadOrCreateKey(SecureStore &store);
    static QByteArray _decodeKey(const QString &stored);

    SecureStore &_store;
    std::optional<AesGcmCipher> _loaded;
    SingleFlight<QByteArray> _keyLoad;
};
