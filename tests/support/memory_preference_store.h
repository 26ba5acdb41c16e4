#pragma once

#include "platform/preference_store.h"
#include "support/failure_switch.h"

#include <QHash>

// PreferenceStore in memory, with the real one's typing rules. Reads (typed
// getters and contains) and writes (setters and remove) fail with a
// StoreError when their switch says so.
class MemoryPreferenceStore : public PreferenceStore
{
public:
    FailureSwitch &readFailure() { return _readFailure; }
    FailureSwitch &writeFailure() { return _writeFailure; }

    QStringList keys() const { return _values.keys(); }
    int writeCount() const { return _writes; }

protected:
    std::optional<QString> _load(const QString &key) const override;
    void _store(const QString &key, const QString &tagged) override;
    void _erase(const QString &key) override;

private:
    void _checkWrite();

    QHash<QString, QString> _values;
    mutable FailureSwitch _readFailure;
    FailureSwitch _writeFailure;
    int _writes = 0;
};
