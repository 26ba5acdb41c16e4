/*
 * Runs one QtKeychain job per operation and turns its outcome into a value or a StoreError. Each
 * operation builds its job, hands it to _run to configure, start and await, then inspects the
 * error the finished job carries. The job belongs to a JobHandle until it ends or times out.
 */
#include "platform/keychain_secure_store.h"

#include "platform/store_error.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

namespace {

const QString kWhatRead = QStringLiteral("read");
const QString kWhatWrite = QStringLiteral("write");
const QString kWhatRemove = QStringLiteral("remove");

StoreError::Code codeFor(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return StoreError::Code::Access;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return StoreError::Code::Unavailable;
    // Other failures land here, including EntryNotFound, which read and remove handle before they
    // reach this mapping.
    default:
        return StoreError::Code::Backend;
    }
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, std::chrono::milliseconds timeLimit)
    : _service(std::move(service))
    , _timeLimit(timeLimit)
{
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    // The typed pointer is kept beside the handle because textData() is not part of the base Job.
    auto *reader = new QKeychain::ReadPasswordJob(_service);
    JobHandle job(reader);
    co_await _run(job, key, kWhatRead);
    // Has to precede _throwOnError, which would report an absent key as a Backend failure.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    _throwOnError(*job, kWhatRead);
    co_return reader->textData();
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    auto *writer = new QKeychain::WritePasswordJob(_service);
    writer->setTextData(value);
    JobHandle job(writer);
    co_await _run(job, key, kWhatWrite);
    _throwOnError(*job, kWhatWrite);
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    JobHandle job(new QKeychain::DeletePasswordJob(_service));
    co_await _run(job, key, kWhatRemove);
    if (job->error() == QKeychain::EntryNotFound)
        co_return;
    _throwOnError(*job, kWhatRemove);
}

QCoro::Task<> KeychainSecureStore::_run(JobHandle &job, QString key, QString what)
{
    // The callers read the error and text after the job has finished, so it must not delete itself
    // then.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The wait is set up before start(), so the finished signal has a listener from the beginning.
    auto finished = qCoro(job.get(), &QKeychain::Job::finished, _timeLimit);
    job->start();
    const auto answer = co_await std::move(finished);
    if (answer.has_value())
        co_return;
    // release() leaves the caller's handle empty, so the throw must follow: nothing may use the
    // job through it afterwards.
    job.release()->setAutoDelete(true);
    throw StoreError(StoreError::Code::Timeout,
                     QStringLiteral("the keychain did not answer the %1 of \"%2\"").arg(what, key));
}

void KeychainSecureStore::_throwOnError(const QKeychain::Job &job, const QString &what) const
{
    if (job.error() == QKeychain::NoError)
        return;
    throw StoreError(codeFor(job.error()),
                     QStringLiteral("keychain %1 of \"%2\" failed: %3")
                         .arg(what, job.key(), job.errorString()));
}
