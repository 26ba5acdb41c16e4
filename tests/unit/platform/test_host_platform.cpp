#include "platform/host_platform.h"
#include "support/test_class.h"

#include <QtTest>

class TestHostPlatform : public QObject
{
    Q_OBJECT

private slots:
    // The account server files devices and updates by this tag, so it must
    // name the host the client really runs on.
    void hostTagNamesTheRealHost();
    // A session approved from here by QR code is listed under this machine's
    // own host, not a pretended one.
    void qrApprovalLabelNamesTheRealHost();
};

void TestHostPlatform::hostTagNamesTheRealHost()
{
#if defined(Q_OS_WIN)
    QCOMPARE(HostPlatform::instance().tag(), QStringLiteral("windows"));
#elif defined(Q_OS_LINUX)
    QCOMPARE(HostPlatform::instance().tag(), QStringLiteral("linux"));
#endif
    QVERIFY(HostPlatform::instance().useDesktopVpn());
    QVERIFY(!HostPlatform::instance().useMobileVpn());
}

void TestHostPlatform::qrApprovalLabelNamesTheRealHost()
{
#if defined(Q_OS_WIN)
    QCOMPARE(HostPlatform::instance().qrApprovalLabel(), QStringLiteral("Windows (via QR)"));
#elif defined(Q_OS_LINUX)
    QCOMPARE(HostPlatform::instance().qrApprovalLabel(), QStringLiteral("Linux (via QR)"));
#endif
}

KORVEX_TEST_GUILESS_MAIN(TestHostPlatform)
#include "test_host_platform.moc"
