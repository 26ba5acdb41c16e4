// The lock model over in-memory stores, a fake clock and a fake presence
// check: the PIN's format and digest, the start-up lock, the re-lock timing
// of each policy, and the check before connecting.

#include "fake_user_presence.h"

#include "lock/lock_provider.h"
#include "lock/pin_digest.h"
#include "platform/app_lifecycle.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/fake_clock.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// One lock model over its fakes; build() again for a restart on the same stores.
struct LockRig
{
    // Loads at once, so a test starts with a loaded model over empty stores.
    LockRig() { build(); }

    // Replaces the model but keeps the stores, clock and lifecycle, so a second call acts like a
    // restart of the app: what the new model knows must come from what the old one stored. Waits
    // for load() to finish before returning.
    void build()
    {
        lock = std::make_unique<LockProvider>(
            LockProvider::Environment{prefs, secrets, presence, clock, &lifecycle});
        awaitTask(lock->load().task());
    }

    void setPin(const QString &pin) { QVERIFY(awaitTask(lock->setPin(pin))); }

    MemoryPreferenceStore prefs;
    MemorySecureStore secrets;
    FakeUserPresence presence;
    FakeClock clock;
    AppLifecycle lifecycle;
    // Last, so that it is destroyed before the stores, the clock and the lifecycle it works with.
    std::unique_ptr<LockProvider> lock;
};

} // namespace

// Each test builds its own LockRig and drives the LockProvider through its methods, the lifecycle
// reports and the fake clock. Results are read from the model and, where storage matters, straight
// from the in-memory stores. awaitTask() also lets an exception of the task reach the test. Faults
// are switched on after LockRig is built, because its constructor already loads from the stores.
class LockProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void pinFormat_data();
    void pinFormat();
    void digestIsOfTheSaltTextAndThePin();
    void samePinTwiceGetsTwoSalts();
    void startUpLocksOnlyWithAPin();
    void storedPreferencesLoad_data();
    void storedPreferencesLoad();
    void relockAfterBackground_data();
    void relockAfterBackground();
    void graceCountsFromTheFirstDeparture();
    void lifecycleIsIgnoredWithoutAPin();
    void missingSaltOrDigestFailsEveryAttempt_data();
    void missingSaltOrDigestFailsEveryAttempt();
    void unreadableSecretsKeepTheAppLocked();
    void lockNowNeedsAPin();
    void resetKeepsPolicyAndCheckOnConnect();
    void biometricUnlock_data();
    void biometricUnlock();
    void biometricAvailability_data();
    void biometricAvailability();
    void checkBeforeConnect_data();
    void checkBeforeConnect();
    void forgettingThePinSignsOutFirst();
    void failedSignOutKeepsThePin();
    void refusedWritesKeepTheSetting();
    void secretsStayOutOfTheLog();
};

void LockProviderTest::pinFormat_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("four digits") << "1234" << true;
    QTest::newRow("five digits") << "12345" << true;
    QTest::newRow("six digits") << "123456" << true;
    QTest::newRow("three digits") << "123" << false;
    QTest::newRow("seven digits") << "1234567" << false;
    QTest::newRow("a letter") << "12a4" << false;
    QTest::newRow("leading space") << " 1234" << false;
    QTest::newRow("empty") << "" << false;
    // Digits in Unicode, which QChar::isDigit() would accept; a PIN takes 0 to 9 alone.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662\u0663\u0664") << false;
    QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12\uff13\uff14") << false;
}

void LockProviderTest::pinFormat()
{
    QFETCH(QString, pin);
    QFETCH(bool, valid);
    LockRig rig;
    // The answer, pinSet() and both stored secrets have to agree: a rejected PIN leaves nothing
    // behind in the store.
    QCOMPARE(awaitTask(rig.lock->setPin(pin)), valid);
    QCOMPARE(rig.lock->pinSet(), valid);
    QCOMPARE(rig.secrets.values().contains(PinVault::hashKey), valid);
    QCOMPARE(rig.secrets.values().contains(PinVault::saltKey), valid);
}

void LockProviderTest::digestIsOfTheSaltTextAndThePin()
{
    LockRig rig;
    rig.setPin(QStringLiteral("4321"));
    const QString salt = rig.secrets.values().value(PinVault::saltKey);
    const QString hash = rig.secrets.values().value(PinVault::hashKey);
    // 16 bytes in Base64 are five full groups of three and one byte left over: 5 * 4 + 4 = 24
    // characters, the last two being padding.
    QCOMPARE(salt.size(), 24);
    QVERIFY(salt.endsWith(QStringLiteral("==")));
    // Decoding with the default error handling skips characters outside the URL-safe alphabet, so
    // a salt in the other alphabet could come out short.
    QCOMPARE(QByteArray::fromBase64(salt.toLatin1(), QByteArray::Base64UrlEncoding).size(), 16);
    // The digest covers the salt as its Base64 text, not as the decoded bytes: SHA-256 over salt,
    // a colon and the PIN, in lower-case hex. A change of this form would make PINs already stored
    // impossible to verify.
    const QByteArray expected =
        QCryptographicHash::hash((salt + QStringLiteral(":4321")).toUtf8(), QCryptographicHash::Sha256).toHex();
    QCOMPARE(hash, QString::fromLatin1(expected));
    QCOMPARE(hash, hash.toLower());
}

void LockProviderTest::samePinTwiceGetsTwoSalts()
{
    LockRig rig;
    rig.setPin(QStringLiteral("2468"));
    // A copy, so that it still holds the first pair after the PIN is set again.
    const auto first = rig.secrets.values();
    rig.setPin(QStringLiteral("2468"));
    const auto second = rig.secrets.values();
    QVERIFY(first.value(PinVault::saltKey) != second.value(PinVault::saltKey));
    QVERIFY(first.value(PinVault::hashKey) != second.value(PinVault::hashKey));
    rig.lock->lockNow();
    QVERIFY(!awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("1357"))));
    QVERIFY(rig.lock->locked());
    QVERIFY(awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("2468"))));
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::startUpLocksOnlyWithAPin()
{
    LockRig rig;
    QVERIFY(rig.lock->loaded());
    QVERIFY(!rig.lock->pinSet());
    QVERIFY(!rig.lock->locked());
    // Nothing to unlock without a PIN.
    QVERIFY(awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("0000"))));

    rig.setPin(QStringLiteral("1234"));
    // Setting a PIN leaves the running app open; the lock comes with the restart below.
    QVERIFY(!rig.lock->locked());
    // Every start with a PIN begins locked, whatever the policy.
    rig.lock->setPolicy(LockPolicy::OnStartupOnly);
    rig.build();
    QVERIFY(rig.lock->pinSet());
    QVERIFY(rig.lock->locked());
    QVERIFY(awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("1234"))));
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::storedPreferencesLoad_data()
{
    // Optional, to keep a missing preference apart from a stored text.
    QTest::addColumn<std::optional<QString>>("storedPolicy");
    QTest::addColumn<LockPolicy::Value>("policy");
    QTest::newRow("absent") << std::optional<QString>() << LockPolicy::Immediate;
    QTest::newRow("immediate") << std::optional<QString>("immediate") << LockPolicy::Immediate;
    QTest::newRow("1m") << std::optional<QString>("1m") << LockPolicy::After1m;
    QTest::newRow("5m") << std::optional<QString>("5m") << LockPolicy::After5m;
    QTest::newRow("15m") << std::optional<QString>("15m") << LockPolicy::After15m;
    QTest::newRow("startup") << std::optional<QString>("startup") << LockPolicy::OnStartupOnly;
    // Texts that are not exactly a known key, including "5M" in the next row, fall back to
    // Immediate, the strictest policy.
    QTest::newRow("unknown 10m") << std::optional<QString>("10m") << LockPolicy::Immediate;
    QTest::newRow("another case") << std::optional<QString>("5M") << LockPolicy::Immediate;
}

void LockProviderTest::storedPreferencesLoad()
{
    QFETCH(std::optional<QString>, storedPolicy);
    QFETCH(LockPolicy::Value, policy);
    LockRig rig;
    QVERIFY(!rig.lock->biometricEnabled());
    QVERIFY(!rig.lock->requireBiometricOnConnect());
    if (storedPolicy)
        rig.prefs.setText(QStringLiteral("lock_policy"), *storedPolicy);
    rig.prefs.setBoolean(QStringLiteral("lock_biometric_enabled"), true);
    rig.prefs.setBoolean(QStringLiteral("lock_require_biometric_on_connect"), true);
    rig.build();
    QCOMPARE(rig.lock->policy(), policy);
    QVERIFY(rig.lock->biometricEnabled());
    QVERIFY(rig.lock->requireBiometricOnConnect());
    // Choosing a policy stores its key.
    rig.lock->setPolicy(policy);
    // In the rows "absent" and "unknown 10m" the model already holds Immediate, yet the key is
    // written, which replaces an unknown text.
    QCOMPARE(rig.prefs.text(QStringLiteral("lock_policy")), LockPolicy::key(policy));
}

// Each timed policy is tried one second short of its limit and exactly at it, and the limit itself
// already locks: 299 s is too short for 5 minutes, 300 s is enough.
void LockProviderTest::relockAfterBackground_data()
{
    QTest::addColumn<LockPolicy::Value>("policy");
    QTest::addColumn<int>("awaySeconds");
    QTest::addColumn<AppLifecycle::State>("departure");
    QTest::addColumn<bool>("locks");
    QTest::newRow("immediate, focus lost for a moment") << LockPolicy::Immediate << 0 << AppLifecycle::Inactive << true;
    QTest::newRow("1m at 59 s") << LockPolicy::After1m << 59 << AppLifecycle::Inactive << false;
    QTest::newRow("1m at 60 s") << LockPolicy::After1m << 60 << AppLifecycle::Paused << true;
    QTest::newRow("5m at 4:59") << LockPolicy::After5m << 299 << AppLifecycle::Inactive << false;
    QTest::newRow("5m at 5:00") << LockPolicy::After5m << 300 << AppLifecycle::Inactive << true;
    QTest::newRow("15m at 14:59") << LockPolicy::After15m << 899 << AppLifecycle::Paused << false;
    QTest::newRow("15m at 15:00") << LockPolicy::After15m << 900 << AppLifecycle::Paused << true;
    QTest::newRow("startup only, a day away") << LockPolicy::OnStartupOnly << 86400 << AppLifecycle::Paused << false;
    // Immediate locks even after 0 s away, so 600 s without a lock shows that Hidden does not
    // count as a departure.
    QTest::newRow("hidden is no departure") << LockPolicy::Immediate << 600 << AppLifecycle::Hidden << false;
}

void LockProviderTest::relockAfterBackground()
{
    QFETCH(LockPolicy::Value, policy);
    QFETCH(int, awaySeconds);
    QFETCH(AppLifecycle::State, departure);
    QFETCH(bool, locks);
    LockRig rig;
    rig.setPin(QStringLiteral("1234"));
    rig.lock->setPolicy(policy);
    QSignalSpy changed(rig.lock.get(), &LockProvider::changed);

    rig.lifecycle.report(departure);
    rig.clock.advance(std::chrono::seconds(awaySeconds));
    rig.lifecycle.report(AppLifecycle::Resumed);
    QCOMPARE(rig.lock->locked(), locks);
    QCOMPARE(changed.count(), locks ? 1 : 0);
    // Forgotten on return whether or not it led to a lock.
    QVERIFY(!rig.lock->backgroundedAt());
}

// The steps of 200 s, 60 s and 40 s add up to 300 s, the full five minutes. Counted from the
// Paused report it would be 100 s, from the last Inactive 40 s, and neither would lock.
void LockProviderTest::graceCountsFromTheFirstDeparture()
{
    LockRig rig;
    rig.setPin(QStringLiteral("1234"));
    rig.lock->setPolicy(LockPolicy::After5m);
    const QDateTime first = rig.clock.now();
    rig.lifecycle.report(AppLifecycle::Inactive);
    rig.clock.advance(200s);
    rig.lifecycle.report(AppLifecycle::Paused);
    rig.clock.advance(60s);
    rig.lifecycle.report(AppLifecycle::Inactive);
    QCOMPARE(rig.lock->backgroundedAt(), first);
    rig.clock.advance(40s);
    rig.lifecycle.report(AppLifecycle::Resumed);
    QVERIFY(rig.lock->locked());

    // A return forgets the departure: the next one starts afresh.
    QVERIFY(awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("1234"))));
    rig.lifecycle.report(AppLifecycle::Resumed);
    rig.clock.advance(1h);
    rig.lifecycle.report(AppLifecycle::Resumed);
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::lifecycleIsIgnoredWithoutAPin()
{
    LockRig rig;
    rig.lifecycle.report(AppLifecycle::Inactive);
    // Without a PIN the departure is not even recorded, so there is nothing for the return to
    // measure.
    QVERIFY(!rig.lock->backgroundedAt());
    rig.clock.advance(1h);
    rig.lifecycle.report(AppLifecycle::Resumed);
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::missingSaltOrDigestFailsEveryAttempt_data()
{
    QTest::addColumn<QString>("lostKey");
    QTest::newRow("salt lost") << PinVault::saltKey;
    QTest::newRow("digest lost") << PinVault::hashKey;
}

void LockProviderTest::missingSaltOrDigestFailsEveryAttempt()
{
    QFETCH(QString, lostKey);
    LockRig rig;
    rig.setPin(QStringLiteral("5555"));
    rig.lock->lockNow();
    // Removed straight from the store after the model was locked. The right PIN failing below
    // shows that the secrets are read at the attempt and not kept in memory.
    awaitTask(rig.secrets.remove(lostKey));
    QVERIFY(!awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("5555"))));
    // An empty attempt must not pass as equal to a missing value.
    QVERIFY(!awaitTask(rig.lock->tryUnlockWithPin(QString())));
    QVERIFY(rig.lock->locked());
}

void LockProviderTest::unreadableSecretsKeepTheAppLocked()
{
    LockRig rig;
    // Set after LockRig has loaded, which would otherwise use up the single failure; the second
    // model below meets it instead.
    rig.secrets.readFailure().once();
    auto lock = std::make_unique<LockProvider>(
        LockProvider::Environment{rig.prefs, rig.secrets, rig.presence, rig.clock, nullptr});
    Log::Tap tap;
    // The error reaches the caller, yet the model counts as loaded and locked. No PIN exists in
    // this rig, but a model that cannot read its secrets cannot know that, so it stays closed.
    QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(lock->load().task()));
    QVERIFY(lock->loaded());
    QVERIFY(lock->locked());
    QVERIFY(tap.contains(QStringLiteral("[lock] stored lock state not read")));
}

void LockProviderTest::lockNowNeedsAPin()
{
    LockRig rig;
    QSignalSpy changed(rig.lock.get(), &LockProvider::changed);
    rig.lock->lockNow();
    QVERIFY(!rig.lock->locked());
    QCOMPARE(changed.count(), 0);

    rig.setPin(QStringLiteral("1234"));
    rig.lifecycle.report(AppLifecycle::Inactive);
    rig.lock->lockNow();
    QVERIFY(rig.lock->locked());
    QVERIFY(!rig.lock->backgroundedAt());
}

// reset() takes away what belongs to the PIN, namely the secrets and biometric unlock, and with
// them the lock. The policy and the check before connecting do not depend on a PIN and stay, in
// the store as well as in the model.
void LockProviderTest::resetKeepsPolicyAndCheckOnConnect()
{
    LockRig rig;
    rig.setPin(QStringLiteral("1234"));
    rig.lock->setBiometricEnabled(true);
    rig.lock->setRequireBiometricOnConnect(true);
    rig.lock->setPolicy(LockPolicy::After15m);
    rig.lock->lockNow();

    awaitTask(rig.lock->reset());
    QVERIFY(!rig.lock->pinSet());
    QVERIFY(!rig.lock->locked());
    QVERIFY(!rig.lock->biometricEnabled());
    QVERIFY(rig.secrets.values().isEmpty());
    QCOMPARE(rig.prefs.boolean(QStringLiteral("lock_biometric_enabled")), false);
    QCOMPARE(rig.prefs.text(QStringLiteral("lock_policy")), QStringLiteral("15m"));
    QCOMPARE(rig.prefs.boolean(QStringLiteral("lock_require_biometric_on_connect")), true);
    rig.build();
    QVERIFY(!rig.lock->locked());
    QCOMPARE(rig.lock->policy(), LockPolicy::After15m);
    QVERIFY(rig.lock->requireBiometricOnConnect());
}

void LockProviderTest::biometricUnlock_data()
{
    QTest::addColumn<bool>("pin");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("unlocks");
    QTest::addColumn<int>("prompts");
    QTest::newRow("passed") << true << true << true << false << true << 1;
    QTest::newRow("cancelled") << true << true << false << false << false << 1;
    // The answer would be yes, but the service throws after the prompt was counted; the failure is
    // treated as a refusal instead of reaching the caller.
    QTest::newRow("check failed") << true << true << true << true << false << 1;
    // In this row and the next the user is not prompted: biometric unlock needs both a PIN and its
    // own switch.
    QTest::newRow("biometric unlock off") << true << false << true << false << false << 0;
    QTest::newRow("no PIN") << false << true << true << false << false << 0;
}

void LockProviderTest::biometricUnlock()
{
    QFETCH(bool, pin);
    QFETCH(bool, enabled);
    QFETCH(bool, answer);
    QFETCH(bool, broken);
    QFETCH(bool, unlocks);
    QFETCH(int, prompts);
    LockRig rig;
    if (pin) {
        rig.setPin(QStringLiteral("1234"));
        rig.lock->lockNow();
    }
    rig.lock->setBiometricEnabled(enabled);
    rig.presence.answer = answer;
    rig.presence.broken = broken;
    QCOMPARE(awaitTask(rig.lock->tryUnlockWithBiometric(QStringLiteral("Unlock Korvex"))), unlocks);
    QCOMPARE(rig.presence.prompts, prompts);
    // Without a PIN the model was not locked to begin with, so a failed attempt leaves it open;
    // with one it stays locked unless the check passed.
    QCOMPARE(rig.lock->locked(), pin && !unlocks);
    if (prompts)
        QCOMPARE(rig.presence.lastReason, QStringLiteral("Unlock Korvex"));
}

void LockProviderTest::biometricAvailability_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("canCheck");
    QTest::addColumn<QStringList>("enrolled");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("available");
    // Available takes all three: device support, a reader that can check and an enrolled finger.
    // The last row has them all, but its service throws, which counts as not available.
    QTest::newRow("reader and a finger") << true << true << QStringList{"left-thumb"} << false << true;
    QTest::newRow("no finger enrolled") << true << true << QStringList{} << false << false;
    QTest::newRow("no reader") << false << false << QStringList{"left-thumb"} << false << false;
    QTest::newRow("reader cannot check") << true << false << QStringList{"left-thumb"} << false << false;
    QTest::newRow("service fails") << true << true << QStringList{"left-thumb"} << true << false;
}

void LockProviderTest::biometricAvailability()
{
    QFETCH(bool, supported);
    QFETCH(bool, canCheck);
    QFETCH(QStringList, enrolled);
    QFETCH(bool, broken);
    QFETCH(bool, available);
    LockRig rig;
    rig.presence.supported = supported;
    rig.presence.canCheck = canCheck;
    rig.presence.enrolled = enrolled;
    rig.presence.broken = broken;
    QCOMPARE(awaitTask(rig.lock->biometricAvailable()), available);
    QCOMPARE(rig.presence.prompts, 0);
}

void LockProviderTest::checkBeforeConnect_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("passes");
    QTest::newRow("passed") << true << false << true;
    QTest::newRow("refused") << false << false << false;
    QTest::newRow("check failed") << true << true << false;
}

void LockProviderTest::checkBeforeConnect()
{
    QFETCH(bool, answer);
    QFETCH(bool, broken);
    QFETCH(bool, passes);
    // Needs neither a PIN nor biometric unlock.
    LockRig rig;
    rig.presence.answer = answer;
    rig.presence.broken = broken;
    QCOMPARE(awaitTask(rig.lock->authenticateForConnect(QStringLiteral("Authenticate to connect Korvex VPN"))),
             passes);
    // Prompts although the setting for the check is off in a fresh rig: authenticateForConnect()
    // does not depend on it, so deciding whether to ask is up to the caller.
    QCOMPARE(rig.presence.prompts, 1);
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::forgettingThePinSignsOutFirst()
{
    LockRig rig;
    rig.setPin(QStringLiteral("1234"));
    rig.lock->lockNow();
    QStringList steps;
    // Notes whether the PIN was still set at the moment of signing out. The order matters: were
    // the PIN removed first, a failed sign-out would leave the user signed in without a lock.
    rig.lock->setSignOut([&]() -> QCoro::Task<> {
        steps << QStringLiteral("sign out") + (rig.lock->pinSet() ? QStringLiteral(" while the PIN is set") : QString());
        co_return;
    });
    // Runs inside the signal, so the step is noted as the PIN disappears. The exact comparison
    // below also means that a single signal arrives with no PIN set.
    QObject::connect(rig.lock.get(), &LockProvider::changed, rig.lock.get(), [&] {
        if (!rig.lock->pinSet())
            steps << QStringLiteral("PIN removed");
    });
    awaitTask(rig.lock->forgetPin());
    QCOMPARE(steps, (QStringList{"sign out while the PIN is set", "PIN removed"}));
    QVERIFY(!rig.lock->locked());
}

void LockProviderTest::failedSignOutKeepsThePin()
{
    LockRig rig;
    rig.setPin(QStringLiteral("1234"));
    rig.lock->lockNow();
    rig.lock->setSignOut([]() -> QCoro::Task<> {
        throw std::runtime_error("sign-out failed");
        // Not reached, but it makes the lambda a coroutine: the exception is then kept in the task
        // and thrown where that is awaited, not by the call itself.
        co_return;
    });
    // The error passes through forgetPin() and stops it before the PIN is touched.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(rig.lock->forgetPin()));
    QVERIFY(rig.lock->pinSet());
    QVERIFY(rig.lock->locked());
}

void LockProviderTest::refusedWritesKeepTheSetting()
{
    LockRig rig;
    QSignalSpy changed(rig.lock.get(), &LockProvider::changed);
    rig.prefs.writeFailure().always();
    // These three setters do not throw: a refused write leaves the old value, here the default.
    rig.lock->setBiometricEnabled(true);
    rig.lock->setRequireBiometricOnConnect(true);
    rig.lock->setPolicy(LockPolicy::After5m);
    QVERIFY(!rig.lock->biometricEnabled());
    QVERIFY(!rig.lock->requireBiometricOnConnect());
    QCOMPARE(rig.lock->policy(), LockPolicy::Immediate);
    // Each switch hears back, so that it flips back.
    QCOMPARE(changed.count(), 3);

    rig.prefs.writeFailure().never();
    rig.secrets.writeFailure().always();
    // Unlike the setters above, setPin() passes the error on, and the PIN does not count as set.
    QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(rig.lock->setPin(QStringLiteral("1234"))));
    QVERIFY(!rig.lock->pinSet());
}

void LockProviderTest::secretsStayOutOfTheLog()
{
    // Opened before the rig, so that the lines of the first load are covered too.
    Log::Tap tap;
    LockRig rig;
    rig.setPin(QStringLiteral("918273"));
    rig.lock->lockNow();
    awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("111111")));
    // Makes the attempt with the right PIN fail, so that lines logged on the error path are
    // searched as well.
    rig.secrets.readFailure().once();
    QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(rig.lock->tryUnlockWithPin(QStringLiteral("918273"))));
    const QString salt = rig.secrets.values().value(PinVault::saltKey);
    const QString hash = rig.secrets.values().value(PinVault::hashKey);
    for (const QString &line : tap.lines()) {
        // The wrong PIN is kept out too, since a mistyped one can give away most of the right one.
        QVERIFY2(!line.contains(QStringLiteral("918273")) && !line.contains(QStringLiteral("111111")),
                 qPrintable(line));
        QVERIFY2(!line.contains(salt) && !line.contains(hash), qPrintable(line));
    }
}

KORVEX_TEST_GUILESS_MAIN(LockProviderTest)
#include "lock_provider_test.moc"
