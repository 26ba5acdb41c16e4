#include "platform/freedesktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// The installed desktop entry and icon, by which the desktop groups the
// messages and draws them.
const QString appName = QStringLiteral("Korvex");
const QString iconName = QStringLiteral("korvex");
const QString desktopEntry = QStringLiteral("korvex");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , _bus(bus)
{
}

void FreedesktopNotifier::notify(const QString &title, const QString &body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // The body is markup to most servers: the texts are ours and the
    // engine's, never the user's, but an error text may hold "<" or "&".
    call << appName << _lastId << iconName << title << body.toHtmlEscaped() << QStringList() << hints
         << int(expireMs);
    auto *watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isValid())
            _lastId = reply.value();
        done->deleteLater();
        emit answered(reply.isValid());
    });
}
