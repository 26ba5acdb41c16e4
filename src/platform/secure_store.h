#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The protected credential store: text values by key, kept by the host's
// keychain. Reads give nothing for an absent key; every failure is a thrown
// StoreError. Arguments are taken by value because the operations suspend.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an absent key is not an error.
    virtual QCoro::Task<> remove(QString key) = 0;
};
