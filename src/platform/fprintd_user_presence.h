#pragma once

#include "platform/user_presence.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <optional>

class QDBusMessage;

// The presence check of a Linux host: the fingerprint daemon on the system
// bus, asked to verify any enrolled finger of the current user. Without the
// daemon or a reader nothing is supported; without an enrolled finger no
// biometric can be checked. The daemon shows no prompt of its own.
class FprintdUserPresence final : public QObject, public UserPresence
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultVerifyLimit{60000};

    explicit FprintdUserPresence(const QDBusConnection &bus,
                                 std::chrono::milliseconds verifyLimit = defaultVerifyLimit,
                                 QObject *parent = nullptr);

    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<bool> canCheckBiometrics() override;
    QCoro::Task<QStringList> enrolledBiometrics() override;
    QCoro::Task<bool> authenticate(QString reason) override;

signals:
    void _verifyEnded();

private slots:
    void _onVerifyStatus(const QString &result, bool done);

private:
    QCoro::Task<QDBusMessage> _call(QString path, QString interface, QString method, QVariantList arguments);
    // The reader's object path, or nothing when the host has no reader.
    QCoro::Task<std::optional<QString>> _defaultDevice();
    QCoro::Task<bool> _verifyOn(QString device);
    QCoro::Task<> _quietly(QString device, QString method);

    QDBusConnection _bus;
    std::chrono::milliseconds _verifyLimit;
    std::optional<bool> _matched;
};
