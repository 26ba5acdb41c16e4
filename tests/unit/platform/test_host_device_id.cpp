// The host's identifier for this machine as the account server sees it.
#include "platform/host_device_id.h"
#include "support/test_class.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The third group starts with the version digit 4 and the fourth with a variant digit from 8 to b;
// upper case does not match.
const QRegularExpression uuidV4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

} // namespace

class HostDeviceIdTest : public QObject
{
    Q_OBJECT

private slots:
    void machineIdIsNeverSentRaw();
};

void HostDeviceIdTest::machineIdIsNeverSentRaw()
{
    // The trailing line break is there because /etc/machine-id ends with one.
    const QByteArray machineId = "0123456789abcdef0123456789abcdef\n";
    QString derived = HostDeviceId::fromMachineId(machineId);
    QVERIFY2(uuidV4.match(derived).hasMatch(), qPrintable(derived));
    // The dashes are removed first, as they could split a run of raw digits and hide it from the
    // search.
    QVERIFY(!derived.remove(QLatin1Char('-')).contains(QLatin1String("0123456789abcdef")));
    // Letter case in the input must not change the result.
    QCOMPARE(HostDeviceId::fromMachineId(machineId), HostDeviceId::fromMachineId(machineId.toUpper()));
    QVERIFY(HostDeviceId::fromMachineId("fedcba9876543210fedcba9876543210") != HostDeviceId::fromMachineId(machineId));
    // This input has the full 32 characters, so it must be rejected for its content and not for
    // its length.
    QCOMPARE(HostDeviceId::fromMachineId("not-hex-not-hex-not-hex-not-hex!"), QString());
    QCOMPARE(HostDeviceId::fromMachineId("0123"), QString());
    QCOMPARE(HostDeviceId::fromMachineId(""), QString());
    // This host's own, when it has one, goes through the same derivation.
    QFile file(QStringLiteral("/etc/machine-id"));
    if (file.open(QIODevice::ReadOnly))
        QCOMPARE(HostDeviceId::read(), HostDeviceId::fromMachineId(file.readAll()));
}

KORVEX_TEST_GUILESS_MAIN(HostDeviceIdTest)
#include "test_host_device_id.moc"
