#pragma once

#include "account/device_identity.h"
#include "async/single_flight.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class SecureStore;

// Tells the account server which device signs in. The identity is resolved
// once per process and never changes afterwards: the host's hardware
// identifier when there is one ("machine_guid"), otherwise a random UUID kept
// in SecureStore ("cookie"), and as a last resort the empty identity. The app
// builds one instance and shares it; get() never fails.
class DeviceIdService
{
public:
    static constexpr const char *fallbackKey = "kvx_device_id_v1";

    // Gives the host's identifier, or empty text when there is none; may throw.
    using HardwareIdSource = std::function<QCoro::Task<QString>()>;

    // `store` must outlive the service.
    DeviceIdService(SecureStore &store, QString platformTag,
                    HardwareIdSource hardwareId = hostHardwareId());

    // Concurrent callers during the resolution share it.
    QCoro::Task<DeviceIdentity> get();

    // The host's device information, off the event loop.
    static HardwareIdSource hostHardwareId();

    // Lower-case random UUID version 4 text from a secure source.
    static QString newUuidV4();

private:
    QCoro::Task<DeviceIdentity> _load();
    QCoro::Task<std::optional<QString>> _resolveHardwareId();
    QCoro::Task<DeviceIdentity> _resolveUuidFallback();
    DeviceIdentity _identityOf(QString deviceId, QString hwIdKind) const;

    SecureStore &_store;
    QString _platformTag;
    HardwareIdSource _hardwareId;
    std::optional<DeviceIdentity> _resolved;
    SingleFlight<DeviceIdentity> _pending;
};
