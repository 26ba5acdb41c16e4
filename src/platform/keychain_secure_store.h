#pragma once

#include "platform/secure_store.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace QKeychain {
class Job;
}

// SecureStore in the host's keychain through QtKeychain: the Secret Service
// on Linux, the Credential Manager on Windows. Entries belong to one service
// name; the key is the entry's account name.
//
// A keychain may ask the user to unlock it, so each operation gets a generous
// time limit; past it the operation fails and the late answer is dropped.
class KeychainSecureStore : public SecureStore
{
public:
    static constexpr std::chrono::milliseconds kOperationTimeLimit = std::chrono::seconds(60);

    explicit KeychainSecureStore(QString service = QStringLiteral("korvex"),
                                 std::chrono::milliseconds timeLimit = kOperationTimeLimit);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    struct DeleteLater
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    using JobHandle = std::unique_ptr<QKeychain::Job, DeleteLater>;

    // Runs the job to its end. Past the time limit it throws and leaves the
    // job to delete itself whenever the keychain answers: the backend still
    // holds a pointer to it.
    QCoro::Task<> _run(JobHandle &job, QString key, QString what);
    void _throwOnError(const QKeychain::Job &job, const QString &what) const;

    QString _service;
    std::chrono::milliseconds _timeLimit;
};
