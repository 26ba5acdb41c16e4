#pragma once

#include "util/json_reader.h"

#include <QString>

// Which device signs in; added to every sign-in body. `platform` is the
// host's tag ("linux", "windows").
struct DeviceIdentity
{
    QString deviceId; // may be empty in the last-resort case
    QString platform;
    QString hwIdKind; // "machine_guid", "cookie" or empty
    QString attestationProvider;
    QString attestationToken;

    // "device_id", "platform", "hw_id_kind", then "attestation_provider" and
    // "attestation_token" only when they are not empty; all strings.
    JsonReader::Json toJson() const;

    bool operator==(const DeviceIdentity &) const = default;
};
