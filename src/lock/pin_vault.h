#pragma once

#include <QCoroTask>
#include <QString>

class SecureStore;

// The stored PIN: its salt and digest in the protected credential store,
// never the PIN itself. Store failures reach the caller.
class PinVault
{
public:
    static inline const QString saltKey = QStringLiteral("lock_pin_salt");
    static inline const QString hashKey = QStringLiteral("lock_pin_hash");

    explicit PinVault(SecureStore &store);

    // Whether a digest is stored (present and not empty).
    QCoro::Task<bool> hasPin();
    // A new salt with every PIN, then its digest. The caller checks the format.
    QCoro::Task<> store(QString pin);
    // Whether the PIN matches; false when the salt or the digest is missing.
    QCoro::Task<bool> matches(QString pin);
    // The digest first, then the salt.
    QCoro::Task<> erase();

private:
    SecureStore &_store;
};
