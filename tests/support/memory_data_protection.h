#pragma once

#include "platform/aes_gcm_cipher.h"
#include "platform/data_protection.h"
#include "support/failure_switch.h"

// DataProtection in memory: the real AES-GCM form under a key of its own, so
// values carry the real tag and damaged ones really fail. Protect and
// unprotect fail with a StoreError when their switch says so; like the real
// one, unprotect hands plain values back without using the key, so its
// failures only hit protected values.
class MemoryDataProtection : public DataProtection
{
public:
    MemoryDataProtection();

    QCoro::Task<QString> protect(QString plain) override;
    QCoro::Task<QString> unprotect(QString stored) override;

    FailureSwitch &protectFailure() { return _protectFailure; }
    FailureSwitch &unprotectFailure() { return _unprotectFailure; }

private:
    AesGcmCipher _cipher;
    FailureSwitch _protectFailure;
    FailureSwitch _unprotectFailure;
};
