/*
 * Checks the version a user agent ends up with when its host reports one, reports no usable text
 * or throws. The data rows pair a source's behaviour with the expected version; the test turns
 * that pair into a version source, resolves an agent on it and compares the version, the platform
 * tag and the full string.
 */
#include "shell/user_agent.h"
#include "support/test_class.h"

#include <QCoroTask>
#include <QtTest>

#include <stdexcept>

namespace {

enum class Source { Reports, Throws };

UserAgent::VersionSource sourceOf(Source kind, QString version)
{
    return [kind, version]() -> QCoro::Task<QString> {
        // Thrown inside a coroutine body, the exception travels in the task and surfaces where it
        // is awaited, not where the source is called.
        if (kind == Source::Throws)
            throw std::runtime_error("package information unavailable");
        co_return version;
    };
}

} // namespace

class TestUserAgent : public QObject
{
    Q_OBJECT

private slots:
    void versionFromHost_data();
    void versionFromHost();
};

void TestUserAgent::versionFromHost_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("version");

    QTest::newRow("reported") << int(Source::Reports) << "1.4.2" << "1.4.2";
    QTest::newRow("empty") << int(Source::Reports) << "" << "0.0.0";
    QTest::newRow("blank") << int(Source::Reports) << "  " << "0.0.0";
    QTest::newRow("source fails") << int(Source::Throws) << "9.9.9" << "0.0.0";
}

void TestUserAgent::versionFromHost()
{
    QFETCH(int, source);
    QFETCH(QString, reported);
    QFETCH(QString, version);

    const UserAgent agent = QCoro::waitFor(
        UserAgent::resolve(QStringLiteral("windows"), sourceOf(Source(source), reported)));
    QCOMPARE(agent.appVersion(), version);
    QCOMPARE(agent.platformTag(), QStringLiteral("windows"));
    QCOMPARE(agent.userAgentString(), QStringLiteral("korvex-windows/") + version);
}

KORVEX_TEST_GUILESS_MAIN(TestUserAgent)
#include "test_user_agent.moc"
