#pragma once

#include "platform/secure_store.h"
#include "support/failure_switch.h"

#include <QHash>

// SecureStore in memory. Like a real keychain it answers from the event loop,
// so callers that overlap really overlap. Reads and writes (write and remove)
// fail with a StoreError when their switch says so; failed operations are not
// counted.
class MemorySecureStore : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    FailureSwitch &readFailure() { return _readFailure; }
    FailureSwitch &writeFailure() { return _writeFailure; }

    QHash<QString, QString> values() const { return _values; }
    int readCount() const { return _reads; }
    int writeCount() const { return _writes; }

private:
    void _checkWrite(const QString &key);

    QHash<QString, QString> _values;
    FailureSwitch _readFailure;
    FailureSwitch _writeFailure;
    int _reads = 0;
    int _writes = 0;
};
