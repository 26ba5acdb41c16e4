#pragma once

#include "platform/file_secure_store.h"
#include "platform/keychain_secure_store.h"
#include "platform/secure_store.h"
#include "async/single_flight.h"

// The SecureStore the client uses: the host's keychain when there is one,
// otherwise an owner-only file in the data folder, announced by one warning
// line. The choice is made on first use and kept for the life of the object;
// the app builds one, so it is made once per run.
//
// With the keychain chosen, a secrets file left by a run without one is still
// read for keys the keychain lacks: the data protection key may live there,
// and losing it would make every value protected with it unreadable. Writing
// a key moves it out of the file; removing a key removes it from both.
class HostSecureStore : public SecureStore
{
public:
    explicit HostSecureStore(QString fallbackFile = defaultFallbackFile());

    static QString defaultFallbackFile();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    enum class Backend { Keychain, File };

    QCoro::Task<Backend> _backend();
    static QCoro::Task<Backend> _choose(QString fallbackFile);
    QCoro::Task<std::optional<QString>> _readLeftover(QString key);
    QCoro::Task<> _dropLeftover(QString key);

    KeychainSecureStore _keychain;
    FileSecureStore _file;
    std::optional<Backend> _chosen;
    SingleFlight<Backend> _choice;
};
