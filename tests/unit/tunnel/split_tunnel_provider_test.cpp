/*
 * Drives SplitTunnelProvider against an in-memory preference store and checks three things: the
 * rules it holds, what reaches the store, and how often it announces a change. Every case builds
 * its own store and provider, so nothing carries over between them. Loading and saving return
 * operations that must be awaited before their results are read, while adding and removing are
 * checked as soon as the call returns. Store trouble is produced either by making writes fail or
 * by seeding a value of the wrong type.
 */
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"
#include "tunnel/split_tunnel_provider.h"

#include <QSignalSpy>
#include <QTest>

class SplitTunnelProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void freshInstallDefaults();
    void storedRulesLoad();
    void addingDomains_data();
    void addingDomains();
    void removingAbsentDomainStillNotifiesAndStores();
    void appsSurviveASave();
    void failingStoreKeepsTheRulesInMemory();
    void unreadableStoreKeepsDefaults();
};

void SplitTunnelProviderTest::freshInstallDefaults()
{
    MemoryPreferenceStore prefs;
    SplitTunnelProvider split(prefs);
    QSignalSpy changed(&split, &SplitTunnelProvider::changed);
    awaitTask(split.loadRules().task());
    // The load announces itself once even when the store is empty and the rules stay at their
    // defaults.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(split.mode(), QStringLiteral("exclude"));
    QVERIFY(split.rules().apps.isEmpty());
    QVERIFY(split.excludedIPs().isEmpty());
    QVERIFY(split.excludedDomains().isEmpty());
}

void SplitTunnelProviderTest::storedRulesLoad()
{
    MemoryPreferenceStore prefs;
    prefs.setText(SplitTunnelProvider::modeKey, QStringLiteral("include"));
    prefs.setTextList(SplitTunnelProvider::excludedIpsKey, {QStringLiteral("10.0.0.0/8")});
    // Seeded with b before a, so the comparison below fails if loading ever sorts the list.
    prefs.setTextList(SplitTunnelProvider::excludedDomainsKey,
                      {QStringLiteral("b.example"), QStringLiteral("a.example")});
    SplitTunnelProvider split(prefs);
    awaitTask(split.loadRules().task());
    QCOMPARE(split.mode(), QStringLiteral("include"));
    QCOMPARE(split.excludedIPs(), QStringList{"10.0.0.0/8"});
    QCOMPARE(split.excludedDomains(), (QStringList{"b.example", "a.example"}));
}

void SplitTunnelProviderTest::addingDomains_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("notifications");
    // The second add is a duplicate: it neither grows the list nor notifies, hence one
    // notification for two calls.
    QTest::newRow("same domain twice") << QStringList{"x.example", "x.example"}
                                       << QStringList{"x.example"} << 1;
    QTest::newRow("empty text") << QStringList{""} << QStringList{} << 0;
    // Names are compared case-sensitively, so these are two entries with a notification each.
    QTest::newRow("case differs") << QStringList{"x.example", "X.example"}
                                  << QStringList{"x.example", "X.example"} << 2;
}

void SplitTunnelProviderTest::addingDomains()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    QFETCH(int, notifications);
    MemoryPreferenceStore prefs;
    SplitTunnelProvider split(prefs);
    QSignalSpy changed(&split, &SplitTunnelProvider::changed);
    for (const QString &domain : added)
        split.addExcludedDomain(domain);
    QCOMPARE(split.excludedDomains(), expected);
    QCOMPARE(changed.count(), notifications);
    // The store is read without awaiting anything, so the write must be done when
    // addExcludedDomain returns. The fallback serves the empty-text row, where the key may not
    // exist.
    QCOMPARE(prefs.textList(SplitTunnelProvider::excludedDomainsKey).value_or(QStringList()), expected);
}

void SplitTunnelProviderTest::removingAbsentDomainStillNotifiesAndStores()
{
    MemoryPreferenceStore prefs;
    SplitTunnelProvider split(prefs);
    split.addExcludedDomain(QStringLiteral("x.example"));
    // Attached after the first add, so the count covers only the removal of the absent name.
    QSignalSpy changed(&split, &SplitTunnelProvider::changed);
    const int writes = prefs.writeCount();
    split.removeExcludedDomain(QStringLiteral("absent.example"));
    QCOMPARE(changed.count(), 1);
    // Only growth is required, which keeps the test independent of how many keys one save writes.
    QVERIFY(prefs.writeCount() > writes);
    split.removeExcludedDomain(QStringLiteral("x.example"));
    QVERIFY(split.excludedDomains().isEmpty());
    // Removing the last domain leaves an empty list under the key; a missing key would not compare
    // equal.
    QCOMPARE(prefs.textList(SplitTunnelProvider::excludedDomainsKey), QStringList());
}

void SplitTunnelProviderTest::appsSurviveASave()
{
    MemoryPreferenceStore prefs;
    prefs.setTextList(SplitTunnelProvider::appsKey, {QStringLiteral("b.exe"), QStringLiteral("a.exe")});
    SplitTunnelProvider split(prefs);
    awaitTask(split.loadRules().task());
    split.addExcludedDomain(QStringLiteral("x.example"));
    awaitTask(split.saveRules().task());
    QStringList stored = *prefs.textList(SplitTunnelProvider::appsKey);
    // The order in which apps are written back is not checked: b.exe, a.exe becomes a.exe, b.exe
    // here.
    stored.sort();
    QCOMPARE(stored, (QStringList{"a.exe", "b.exe"}));
    // No mode was seeded, so the save writes the default out explicitly.
    QCOMPARE(prefs.text(SplitTunnelProvider::modeKey), QStringLiteral("exclude"));
}

void SplitTunnelProviderTest::failingStoreKeepsTheRulesInMemory()
{
    MemoryPreferenceStore prefs;
    SplitTunnelProvider split(prefs);
    // Set before the add, so the write that the add makes by itself fails as well.
    prefs.writeFailure().always();
    split.addExcludedDomain(QStringLiteral("x.example"));
    QCOMPARE(split.excludedDomains(), QStringList{"x.example"});
    // The add above swallowed the failure; an awaited save hands it to the caller.
    QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(split.saveRules().task()));
}

void SplitTunnelProviderTest::unreadableStoreKeepsDefaults()
{
    MemoryPreferenceStore prefs;
    // An integer under a key that is read as text makes the load fail, and the mode must then stay
    // at its default.
    prefs.setInteger(SplitTunnelProvider::modeKey, 3);
    SplitTunnelProvider split(prefs);
    QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(split.loadRules().task()));
    QCOMPARE(split.mode(), QStringLiteral("exclude"));
}

KORVEX_TEST_GUILESS_MAIN(SplitTunnelProviderTest)
#include "split_tunnel_provider_test.moc"
