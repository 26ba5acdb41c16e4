#include "platform/web_browser.h"
#include "support/test_class.h"

#include <QtTest>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured.append(message);
}

} // namespace

// The test runs with no browser to find (an empty PATH, no BROWSER) on the
// offscreen platform, so the toolkit refuses the address and says so.
class WebBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        captured.clear();
        _previous = qInstallMessageHandler(capture);
    }
    void cleanup() { qInstallMessageHandler(_previous); }

    // A hand-off address signs whoever holds it in: the toolkit's complaint
    // about it reaches the log without it.
    void refusedAddressIsWithheldFromDiagnostics();
    // Messages logged after the opening go to whoever listened before.
    void previousHandlerIsBackAfterOpening();

private:
    QtMessageHandler _previous = nullptr;
};

void WebBrowserTest::refusedAddressIsWithheldFromDiagnostics()
{
    const QUrl handoff(QStringLiteral("https://korvex.example/app/handoff?code=s3cr3t-one-time&next=%2Fapp%2Fbilling"));

    QVERIFY(!WebBrowser::open(handoff));

    const QString said = captured.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QLatin1String("<address withheld>")), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("s3cr3t-one-time")), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("handoff")), qPrintable(said));
}

void WebBrowserTest::previousHandlerIsBackAfterOpening()
{
    const QUrl address(QStringLiteral("https://korvex.example/app/billing"));
    WebBrowser::open(address);
    captured.clear();

    qWarning("after %s", qPrintable(address.toString()));

    QCOMPARE(captured, QStringList{QStringLiteral("after https://korvex.example/app/billing")});
}

KORVEX_TEST_MAIN(WebBrowserTest)
#include "test_web_browser.moc"
