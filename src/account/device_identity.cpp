/*
 * Writes a device identity as JSON: the first three keys appear even when their text is empty,
 * while an empty attestation field leaves its key out.
 */
#include "account/device_identity.h"

JsonReader::Json DeviceIdentity::toJson() const
{
    JsonReader::Json object = JsonReader::Json::object();
    object["device_id"] = deviceId.toStdString();
    object["platform"] = platform.toStdString();
    object["hw_id_kind"] = hwIdKind.toStdString();
    if (!attestationProvider.isEmpty())
        object["attestation_provider"] = attestationProvider.toStdString();
    if (!attestationToken.isEmpty())
        object["attestation_token"] = attestationToken.toStdString();
    return object;
}
