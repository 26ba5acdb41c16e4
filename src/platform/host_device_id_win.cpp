/*
 * Reads the machine identifier from the registry; a missing value gives empty text.
 */
#include "platform/host_device_id.h"

#include <QSettings>

QString HostDeviceId::read()
{
    // Names the 64-bit view, so a 32-bit build reads the same key.
    const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\SQMClient"),
                        QSettings::Registry64Format);
    return key.value(QStringLiteral("MachineId")).toString();
}
