/*
 * Checks the failure switches of the in-memory stores and of the in-memory data protection. Set to
 * once, a switch fails one call; set to always, it fails until never turns it off; either way the
 * caller sees a StoreError. One table-driven test takes every listed operation through this cycle.
 * The others check that a failed write leaves the old value and that plain text passes through
 * unprotect.
 */
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/test_class.h"

#include <QTest>

#include <functional>

// The in-memory stores stand in for the real ones in other rooms' tests; their
// injected failures must look like real failures.
class MemoryFakesTest : public QObject
{
    Q_OBJECT

private slots:
    void injectedFailuresAreStoreErrors_data()
    {
        // The text is the lookup key into the operations table of the test, so both spellings must
        // match exactly.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("always");
        // Nine operations in two modes make 18 rows, with names such as "secure read once".
        for (const char *operation :
             {"preference read", "preference contains", "preference write", "preference remove",
              "secure read", "secure write", "secure remove", "protect", "unprotect"}) {
            QTest::addRow("%s once", operation) << QString::fromLatin1(operation) << false;
            QTest::addRow("%s always", operation) << QString::fromLatin1(operation) << true;
        }
    }

    void injectedFailuresAreStoreErrors()
    {
        QFETCH(QString, operation);
        QFETCH(bool, always);

        MemoryPreferenceStore preferences;
        MemorySecureStore secure;
        MemoryDataProtection protection;
        // The values are stored and sealed while no switch is on, so each operation has something
        // to work on and can only fail by injection.
        preferences.setText("k", "v");
        awaitTask(secure.write("k", "v"));
        const QString sealed = awaitTask(protection.protect("v"));

        // Pairs each operation with the switch that governs it. Reading and contains share the
        // read switch, while writing and remove share the write switch.
        const QHash<QString, std::pair<FailureSwitch *, std::function<void()>>> operations {
            {"preference read", {&preferences.readFailure(), [&] { preferences.text("k"); }}},
            {"preference contains", {&preferences.readFailure(), [&] { preferences.contains("k"); }}},
            {"preference write", {&preferences.writeFailure(), [&] { preferences.setText("k", "w"); }}},
            {"preference remove", {&preferences.writeFailure(), [&] { preferences.remove("k"); }}},
            {"secure read", {&secure.readFailure(), [&] { awaitTask(secure.read("k")); }}},
            {"secure write", {&secure.writeFailure(), [&] { awaitTask(secure.write("k", "w")); }}},
            {"secure remove", {&secure.writeFailure(), [&] { awaitTask(secure.remove("k")); }}},
            {"protect", {&protection.protectFailure(), [&] { awaitTask(protection.protect("v")); }}},
            {"unprotect", {&protection.unprotectFailure(), [&] { awaitTask(protection.unprotect(sealed)); }}},
        };
        const auto [failure, run] = operations.value(operation);
        // A name missing from the table yields a null pointer, which is caught here before it is
        // used.
        QVERIFY(failure);
        always ? failure->always() : failure->once();

        QVERIFY_THROWS_EXCEPTION(StoreError, run());
        // In the once case the second call must already succeed. For a remove, that call deletes
        // the key and the last run below then removes an absent one, which must succeed too.
        if (always)
            QVERIFY_THROWS_EXCEPTION(StoreError, run());
        else
            run();
        // For an always row this is what ends the failures; for a once row the switch is already
        // spent.
        failure->never();
        run();
    }

    void failedWritesChangeNothing()
    {
        MemoryPreferenceStore preferences;
        preferences.setInteger("n", 1);
        preferences.writeFailure().once();
        // The exception must come before any change, so the value stays 1 and does not become 2.
        QVERIFY_THROWS_EXCEPTION(StoreError, preferences.setInteger("n", 2));
        QCOMPARE(preferences.integer("n"), 1);

        MemorySecureStore secure;
        awaitTask(secure.write("k", "old"));
        secure.writeFailure().once();
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(secure.remove("k")));
        QCOMPARE(awaitTask(secure.read("k")), QStringLiteral("old"));
    }

    void plainValuesNeedNoProtection()
    {
        MemoryDataProtection protection;
        // The switch stays on throughout, yet text that was never sealed must come back unchanged,
        // so the failure applies only to sealed values.
        protection.unprotectFailure().always();
        QCOMPARE(awaitTask(protection.unprotect("[]")), QStringLiteral("[]"));
    }
};

KORVEX_TEST_GUILESS_MAIN(MemoryFakesTest)
#include "test_memory_fakes.moc"
