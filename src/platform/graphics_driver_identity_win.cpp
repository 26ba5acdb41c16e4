/*
 * Builds the identity text from the registry, one line per subkey of the display adapter class:
 * subkey name, driver description, version and date, joined by spaces. No driver file is opened.
 */
#include "platform/graphics_driver_identity.h"

#include <QSettings>
#include <QStringList>

namespace {

// The display adapters' class key: one subkey per installed adapter driver.
const QString displayAdapters = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}");

} // namespace

QString GraphicsDriverIdentity::read()
{
    QStringList lines;
    QSettings adapters(displayAdapters, QSettings::NativeFormat);
    const QStringList subkeys = adapters.childGroups();
    for (const QString &subkey : subkeys) {
        adapters.beginGroup(subkey);
        // A value the subkey lacks reads as empty text, so the subkey still adds a line.
        lines << QStringList{subkey, adapters.value(QStringLiteral("DriverDesc")).toString(),
                             adapters.value(QStringLiteral("DriverVersion")).toString(),
                             adapters.value(QStringLiteral("DriverDate")).toString()}
                     .join(QLatin1Char(' '));
        // Without this the next beginGroup would nest inside the current subkey and find nothing.
        adapters.endGroup();
    }
    return lines.join(QLatin1Char('\n'));
}
