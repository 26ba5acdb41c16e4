/*
 * Checks the folders and the log file that HostPaths reports against a temporary home, so the real
 * user's folders play no part. Each test creates its TempHome first and builds the expected paths
 * from it. The data rows are made before that home exists, so they carry a placeholder that the
 * test replaces in both the input and the expected path.
 */
#include "platform/host_paths.h"
#include "support/temp_home.h"
#include "support/test_class.h"

#include <QCoreApplication>
#include <QTest>

class HostPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("korvex"));
        // Qt's application folders include the organization name when one is set, which would put
        // another level before "korvex".
        QCoreApplication::setOrganizationName(QString());
    }

    void perUserFoldersLiveInTheHome()
    {
        TempHome home;
        QCOMPARE(HostPaths::configDir(), home.configDir() + "/korvex");
        QCOMPARE(HostPaths::dataDir(), home.dataDir() + "/korvex");
        QCOMPARE(HostPaths::downloadsDir(), home.path() + "/Downloads");
        QCOMPARE(HostPaths::documentsDir(), home.path() + "/Documents");
    }

    void logFileFollowsStateHome_data()
    {
        QTest::addColumn<QString>("stateHome"); // "<home>" stands for the home path
        // A variable set to nothing and one not set at all are different inputs, so the text alone
        // cannot describe the row.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("expected");

        const QString fallback = QStringLiteral("<home>/.local/state/korvex/korvex.log");
        QTest::newRow("absolute") << "<home>/custom" << true << "<home>/custom/korvex/korvex.log";
        QTest::newRow("trailing slash") << "<home>/custom/" << true
                                        << "<home>/custom/korvex/korvex.log";
        QTest::newRow("unset") << QString() << false << fallback;
        QTest::newRow("empty") << "" << true << fallback;
        // The XDG rules accept only absolute paths here, so a relative one falls back as if unset.
        QTest::newRow("relative is ignored") << "relative/state" << true << fallback;
    }

    void logFileFollowsStateHome()
    {
        QFETCH(QString, stateHome);
        QFETCH(bool, set);
        QFETCH(QString, expected);

        TempHome home;
        if (set)
            qputenv("XDG_STATE_HOME", QString(stateHome).replace("<home>", home.path()).toUtf8());
        else
            qunsetenv("XDG_STATE_HOME");

        QCOMPARE(HostPaths::logFile(), expected.replace("<home>", home.path()));
        QCOMPARE(HostPaths::stateDir() + "/korvex.log", HostPaths::logFile());
    }
};

KORVEX_TEST_GUILESS_MAIN(HostPathsTest)
#include "test_host_paths.moc"
