/*
 * Reports the desktop's colour scheme by emitting brightnessRead, both for the answer to one
 * initial Read call and for each matching change signal. start() subscribes and then sends the
 * call without blocking; both paths pass the received value through fromValue. Without a session
 * bus, start() only logs and nothing is emitted.
 */
#include "platform/portal_theme_watch.h"

#include "util/log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

// Peels off however many QDBusVariant layers there are; a plain value comes back unchanged.
QVariant unwrap(QVariant value)
{
    // Read() answers a variant holding the variant that holds the value.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalThemeWatch::PortalThemeWatch(QDBusConnection bus, QObject *parent)
    : SystemThemeWatch(parent)
    , _bus(std::move(bus))
{
}

SystemBrightness PortalThemeWatch::fromValue(const QVariant &value)
{
    // Tells a value that is not a number from a real 0, although both end as Unknown.
    bool ok = false;
    const uint scheme = unwrap(value).toUInt(&ok);
    if (!ok)
        return SystemBrightness::Unknown;
    if (scheme == 1)
        return SystemBrightness::Dark;
    if (scheme == 2)
        return SystemBrightness::Light;
    return SystemBrightness::Unknown;
}

void PortalThemeWatch::start()
{
    if (!_bus.isConnected()) {
        Log::line(QStringLiteral("ThemeProvider: no session bus; the system colour scheme is not followed"));
        return;
    }
    // Subscribing before the read leaves no gap in which a change could go unnoticed.
    _bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(_onSettingChanged(QString, QString, QDBusVariant)));
    _read();
}

void PortalThemeWatch::_onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    // The signal is sent for the portal's other settings too, so both namespace and key must
    // match.
    if (ns == appearance && key == colorScheme)
        emit brightnessRead(fromValue(value.variant()));
}

void PortalThemeWatch::_read()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << appearance << colorScheme;
    // As a child of this object the watcher goes away with it if no answer has come by then.
    auto *watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
        // Deferred, because the watcher is still emitting the signal that runs this lambda.
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        // A failed read emits nothing, so listeners keep the brightness they had.
        if (reply.isError()) {
            Log::line(QStringLiteral("ThemeProvider: desktop portal colour scheme unavailable: ")
                      + reply.error().message());
            return;
        }
        emit brightnessRead(fromValue(reply.value().variant()));
    });
}
