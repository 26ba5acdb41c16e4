#include "account/device_id_service.h"

#include "platform/host_device_id.h"
#include "platform/secure_store.h"
#include "util/log.h"
#include "util/uuid_text.h"

#include <QCoroFuture>
#include <QRandomGenerator>
#include <QtConcurrent>

// Resolves the identity sent at sign-in and keeps it for later calls. get() answers from _resolved
// once that is set; before, callers go through _pending to _load(), which tries the hardware
// source, then the UUID kept in the store, and ends with an identity whose id and kind are empty.
// Failures of the source and the store are absorbed on the way, so each step can fall through to
// the next.
DeviceIdService::DeviceIdService(SecureStore &store, QString platformTag,
                                 HardwareIdSource hardwareId)
    : _store(store)
    , _platformTag(std::move(platformTag))
    , _hardwareId(std::move(hardwareId))
{
}

DeviceIdService::HardwareIdSource DeviceIdService::hostHardwareId()
{
    // The lambda captures nothing, so the coroutine it starts does not depend on the lambda object
    // staying alive. The read runs on a thread pool thread and the await resumes when its future
    // finishes.
    return []() -> QCoro::Task<QString> {
        const QFuture<QString> pending = QtConcurrent::run(&HostDeviceId::read);
        co_return co_await pending;
    };
}

QCoro::Task<DeviceIdentity> DeviceIdService::get()
{
    if (_resolved)
        co_return *_resolved;
    // The service lives as long as the app, so the shared work may use it.
    SingleFlight<DeviceIdentity>::Work load = [this] { return _load(); };
    const DeviceIdentity identity = co_await _pending.run(std::move(load));
    co_return identity;
}

QCoro::Task<DeviceIdentity> DeviceIdService::_load()
{
    DeviceIdentity identity;
    try {
        const std::optional<QString> hardwareId = co_await _resolveHardwareId();
        // No host attests this client yet, so the attestation fields stay
        // empty and are left out of the JSON form.
        if (hardwareId)
            identity = _identityOf(*hardwareId, QStringLiteral("machine_guid"));
        else
            identity = co_await _resolveUuidFallback();
    } catch (...) {
        Log::line(QStringLiteral("[account] device identity unavailable, signing in without one"));
        identity = _identityOf({}, {});
    }
    // Set on the failure path too, so an empty identity also stays until the process ends.
    _resolved = identity;
    co_return identity;
}

QCoro::Task<std::optional<QString>> DeviceIdService::_resolveHardwareId()
{
    QString id;
    try {
        id = co_await _hardwareId();
    } catch (...) {
        id.clear();
    }
    // Blank text counts as no identifier, but the trimming serves this test only: a real id is
    // returned unchanged.
    if (id.trimmed().isEmpty())
        co_return std::nullopt;
    co_return id;
}

QCoro::Task<DeviceIdentity> DeviceIdService::_resolveUuidFallback()
{
    const QString key = QString::fromLatin1(fallbackKey);
    std::optional<QString> stored;
    try {
        stored = co_await _store.read(key);
    } catch (...) {
        stored.reset();
    }
    if (!stored || stored->isEmpty()) {
        stored = newUuidV4();
        try {
            co_await _store.write(key, *stored);
        } catch (...) {
            // Used anyway; the next start makes another one.
        }
    }
    co_return _identityOf(*stored, QStringLiteral("cookie"));
}

DeviceIdentity DeviceIdService::_identityOf(QString deviceId, QString hwIdKind) const
{
    DeviceIdentity identity;
    identity.deviceId = std::move(deviceId);
    identity.platform = _platformTag;
    identity.hwIdKind = std::move(hwIdKind);
    return identity;
}

QString DeviceIdService::newUuidV4()
{
    // Four 32-bit words make the 16 bytes a UUID holds.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return uuidV4Text(QByteArray(reinterpret_cast<const char *>(words), sizeof words));
}
