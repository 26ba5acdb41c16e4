#include "platform/host_device_id.h"

#include "util/uuid_text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>

namespace {

// Fixed for this application: the same machine gives the same identifier to
// us and an unrelated one to anybody else hashing its machine id.
constexpr char applicationKey[] = "b7e3c1a94f2d4e0a8c5f6d1e2a3b9c07";

const char *const machineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

} // namespace

QString HostDeviceId::fromMachineId(const QByteArray &machineIdText)
{
    const QByteArray text = machineIdText.trimmed().toLower();
    const QByteArray raw = QByteArray::fromHex(text);
    if (text.size() != 32 || raw.size() != 16 || raw.toHex() != text)
        return {};
    const QByteArray digest = QMessageAuthenticationCode::hash(
        QByteArray::fromHex(applicationKey), raw, QCryptographicHash::Sha256);
    return uuidV4Text(digest.left(16));
}

QString HostDeviceId::read()
{
    for (const char *path : machineIdFiles) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString id = fromMachineId(file.read(64));
        if (!id.isEmpty())
            return id;
    }
    return {};
}
