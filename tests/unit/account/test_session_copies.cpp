/*
 * Checks how a session is kept in three places: the preferences, the keychain and a protected
 * file. Reading asks them in that order and goes on only while a token is missing; storing writes
 * all three, and clearing removes them from all. In-memory stores with failures that can be
 * switched on show which copy answers when another breaks. A preference copy that could not be
 * written waits in memory for a later rewrite, which a clear must cancel.
 */
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "platform/data_protection.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "util/log.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// The preferences and the keychain use the same three keys, so one name serves for looking into
// either store.
const QString accessKey = SessionCopies::kAccessKey;
const QString refreshKey = SessionCopies::kRefreshKey;
const QString expiresKey = SessionCopies::kExpiresKey;

// The milliseconds are not zero, so a copy that lost them would no longer equal the session. The
// stores hold this as "2031-05-06T07:08:09.010", in local time without an offset.
const QDateTime expiry = QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9, 10));

Session sessionNamed(const QString &name)
{
    return Session{name + "-access", name + "-refresh", expiry};
}

// A session read back without an expiry lasts 900 seconds from the read.
bool expiresInAboutFifteenMinutes(const Session &session)
{
    const qint64 seconds = QDateTime::currentDateTime().secsTo(session.expiresAt);
    // Time passes between the read and this check, so the value can only fall below 900. The ten
    // seconds of slack allow for a slow machine.
    return seconds > 890 && seconds <= 900;
}

} // namespace

class SessionCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds new stores and a new folder for each test and data row. _protection alone carries
    // over, which is why tests make it fail with once() and use that failure up themselves.
    void init()
    {
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _file = std::make_unique<SessionFileStore>(_dir->path(), _protection);
        // Both waits are cut to 10 ms so that a repeated read or a late rewrite happens while the
        // test is still running.
        _copies = std::make_unique<SessionCopies>(*_prefs, *_secure, _protection, *_file,
                                                  SessionCopies::Timing{10ms, 10ms});
    }

    // ---- Reading ----

    void bothTokensInPreferencesAreEnough()
    {
        putPreferences(sessionNamed("prefs"));
        putSecure(sessionNamed("secure"));
        putFile(sessionNamed("file"));
        QCOMPARE(awaitTask(_copies->read()), std::optional(sessionNamed("prefs")));
        // The three copies carry different names, so the result shows its source, and the count
        // shows that the keychain was not even asked.
        QCOMPARE(_secure->readCount(), 0);
    }

    // The keychain's answers replace the preference values, absent ones too.
    void theKeychainFillsWhatThePreferencesLack()
    {
        // Only the access token is missing, yet the keychain is asked for everything. It holds no
        // expiry, so the good one in the preferences is dropped too and the session gets the 900
        // seconds of one without an expiry.
        _prefs->setText(refreshKey, awaitTask(_protection.protect("prefs-refresh")));
        _prefs->setText(expiresKey, "2031-05-06T07:08:09.010");
        awaitTask(_secure->write(accessKey, "secure-access"));
        awaitTask(_secure->write(refreshKey, "secure-refresh"));
        const auto session = awaitTask(_copies->read());
        QVERIFY(session);
        QCOMPARE(session->accessToken, QString("secure-access"));
        QCOMPARE(session->refreshToken, QString("secure-refresh"));
        QVERIFY(expiresInAboutFifteenMinutes(*session));
    }

    void aFailingKeychainFallsBackToTheFileAndRestoresThePreferences()
    {
        putFile(sessionNamed("file"));
        // The failure is permanent so that asking the keychain again cannot help and the file has
        // to answer.
        _secure->readFailure().always();
        const Log::Tap log;
        QCOMPARE(awaitTask(_copies->read()), std::optional(sessionNamed("file")));
        QVERIFY(log.contains("AccountProvider: secure_storage read failed: "));
        QCOMPARE(_prefs->text(expiresKey), QString("2031-05-06T07:08:09.010"));
        // The session found in the file is written back to the preferences with its tokens
        // protected and its expiry in plain text, so the next read can stop there.
        const QString storedAccess = *_prefs->text(accessKey);
        QVERIFY(DataProtection::isProtected(storedAccess));
        QCOMPARE(awaitTask(_protection.unprotect(storedAccess)), QString("file-access"));
        QCOMPARE(awaitTask(_protection.unprotect(*_prefs->text(refreshKey))),
                 QString("file-refresh"));
        // Only the preferences are restored; the keychain gets nothing from the fallback.
        QVERIFY(_secure->values().isEmpty());
    }

    // A keychain that fails once (a dismissed prompt, a time-out) is asked
    // again before the answer is "no session".
    void aKeychainFailingOnceIsAskedAgain()
    {
        // The preferences and the file are empty, so the first pass finds no session at all. That
        // is what makes the second pass necessary.
        putSecure(sessionNamed("secure"));
        _secure->readFailure().once();
        const Log::Tap log;
        const auto session = awaitTask(_copies->read());
        QVERIFY(session);
        QCOMPARE(session->refreshToken, QString("secure-refresh"));
        QVERIFY(log.contains("reading the session once more"));
    }

    void keychainValuesReadBeforeAFailureAreKept()
    {
        putPreferences(Session{"prefs-access", "prefs-refresh", expiry});
        // The refresh token and the expiry stay in the preferences. The missing access token is
        // what sends the read on to the keychain.
        _prefs->remove(accessKey);
        // The first read succeeds, then the store breaks.
        awaitTask(_secure->write(accessKey, "secure-access"));
        awaitTask(_secure->write(refreshKey, "secure-refresh"));
        _secure->readFailure().never();
        FailingAfterFirstRead failing(*_secure);
        SessionCopies copies(*_prefs, failing, _protection, *_file);
        const auto session = awaitTask(copies.read());
        QVERIFY(session);
        QCOMPARE(session->accessToken, QString("secure-access"));
        // The keychain gave the access token and then failed on the next key. The values not yet
        // replaced keep what the preferences held, so the session is a mix of both stores.
        QCOMPARE(session->refreshToken, QString("prefs-refresh"));
        QCOMPARE(session->expiresAt, expiry);
    }

    void whatIsReadWithoutAUsableExpiry_data()
    {
        QTest::addColumn<QString>("expiryText");
        QTest::newRow("missing") << QString();
        QTest::newRow("unparsable") << QString("next tuesday");
    }

    void whatIsReadWithoutAUsableExpiry()
    {
        QFETCH(QString, expiryText);
        _prefs->setText(accessKey, "plain-access");
        _prefs->setText(refreshKey, "plain-refresh");
        // The "missing" row leaves the key out altogether instead of storing an empty text.
        if (!expiryText.isEmpty())
            _prefs->setText(expiresKey, expiryText);
        const auto session = awaitTask(_copies->read());
        QVERIFY(session);
        // Tokens written before protection existed are read as they are.
        QCOMPARE(session->accessToken, QString("plain-access"));
        QVERIFY(expiresInAboutFifteenMinutes(*session));
    }

    void nothingAnywhereIsNoSession()
    {
        QVERIFY(!awaitTask(_copies->read()));
        // One token alone is not a session; both have to be found.
        _prefs->setText(accessKey, "only-access");
        QVERIFY(!awaitTask(_copies->read()));
    }

    void emptyTokensArePresent()
    {
        // Presence is what counts, not content: an empty token is a stored value, so the read ends
        // at the preferences as it would with any other token.
        putPreferences(Session{"", "", expiry});
        QCOMPARE(awaitTask(_copies->read()), std::optional(Session{"", "", expiry}));
        QCOMPARE(_secure->readCount(), 0);
    }

    // ---- Writing ----

    void storingWritesAllThreeCopies()
    {
        awaitTask(_copies->store(sessionNamed("new")));
        const QString storedAccess = *_prefs->text(accessKey);
        QVERIFY(DataProtection::isProtected(storedAccess));
        QVERIFY(DataProtection::isProtected(*_prefs->text(refreshKey)));
        // The expiry is no secret and stays readable, while both tokens in the preferences are
        // protected. The keychain gets the tokens as they are, since it does its own protecting.
        QCOMPARE(_prefs->text(expiresKey), QString("2031-05-06T07:08:09.010"));
        QCOMPARE(_secure->values().value(accessKey), QString("new-access"));
        QCOMPARE(_secure->values().value(refreshKey), QString("new-refresh"));
        QCOMPARE(_secure->values().value(expiresKey), QString("2031-05-06T07:08:09.010"));
        const auto file = awaitTask(_file->read());
        QVERIFY(file);
        QCOMPARE(file->access, QString("new-access"));
    }

    // The caller hears of it, but the other copies are written, and the
    // session waits in memory (never in a plain file) to be written again.
    void aFailingPreferenceWriteIsTheCallersFailure()
    {
        _prefs->writeFailure().always();
        // The exception arrives only after the keychain and the file were written, as the next two
        // checks show.
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(_copies->store(sessionNamed("new"))));
        QCOMPARE(_secure->values().value(refreshKey), QString("new-refresh"));
        QCOMPARE(awaitTask(_file->read())->refresh, QString("new-refresh"));
        QVERIFY(_copies->hasUnsaved());

        const Log::Tap log;
        // tryStore() reports the same failure as false instead of throwing. Its log line names the
        // kind of value that failed but must not contain the token.
        QVERIFY(!awaitTask(_copies->tryStore(sessionNamed("new"))));
        QVERIFY(log.contains("[account] secure storage write failed: access "));
        QVERIFY(!log.contains("new-access"));
        // Nothing calls store() again after this: the waiting session is written by the rewrite
        // timer, so the test has to run the event loop until the value appears.
        _prefs->writeFailure().never();
        QTRY_VERIFY(_prefs->text(refreshKey).has_value());
        QVERIFY(!_copies->hasUnsaved());
    }

    // The data protection key lives in the keychain: when it cannot be had
    // once, the preference copy waits in memory and is written later, unless
    // a sign-out came first.
    void aPreferenceCopyThatCouldNotBeProtectedIsWrittenLater_data()
    {
        QTest::addColumn<bool>("clearedFirst");
        QTest::newRow("written once the key is there") << false;
        QTest::newRow("a sign-out came first") << true;
    }

    void aPreferenceCopyThatCouldNotBeProtectedIsWrittenLater()
    {
        QFETCH(bool, clearedFirst);
        // Only one protect call fails, so the rewrite that comes later can succeed. Until then the
        // refresh token must be missing from the preferences rather than stored unprotected.
        _protection.protectFailure().once();
        QVERIFY(!awaitTask(_copies->tryStore(sessionNamed("new"))));
        QVERIFY(!_prefs->contains(refreshKey));
        QCOMPARE(_secure->values().value(refreshKey), QString("new-refresh"));
        QVERIFY(_copies->hasUnsaved());
        if (clearedFirst) {
            // Clearing has to drop the waiting session as well, or the timer would bring the
            // tokens back after the sign-out.
            awaitTask(_copies->clear({}));
            QVERIFY(!_copies->hasUnsaved());
            // A timer started now fires after the rewrite would have, and a
            // read then queues behind any store the rewrite began.
            QTimer later;
            later.setSingleShot(true);
            QSignalSpy rewriteTimePassed(&later, &QTimer::timeout);
            later.start(10ms);
            QVERIFY(rewriteTimePassed.wait());
            QVERIFY(!awaitTask(_copies->read()));
            QVERIFY(_prefs->keys().isEmpty());
            QVERIFY(_secure->values().isEmpty());
            return;
        }
        QTRY_VERIFY(_prefs->text(refreshKey).has_value());
        const QString stored = *_prefs->text(refreshKey);
        QVERIFY(DataProtection::isProtected(stored));
        QCOMPARE(awaitTask(_protection.unprotect(stored)), QString("new-refresh"));
        QVERIFY(!_copies->hasUnsaved());
    }

    void aFailingKeychainWriteKeepsTheOtherCopies()
    {
        _secure->writeFailure().always();
        const Log::Tap log;
        // A keychain failure alone still counts as stored, because the preferences are the copy a
        // read asks first.
        QVERIFY(awaitTask(_copies->tryStore(sessionNamed("new"))));
        QVERIFY(log.contains("[account] Keychain write failed (prefs copy intact): "));
        // Three values go to the keychain, but the failure is logged once for the whole write.
        QCOMPARE(log.lines().filter("Keychain write failed").size(), 1);
        QVERIFY(_prefs->text(accessKey));
        QVERIFY(awaitTask(_file->read()));
        _secure->writeFailure().never();
        // The keychain is still empty here, so it is the preference copy that gives the session
        // back.
        QCOMPARE(awaitTask(_copies->read()), std::optional(sessionNamed("new")));
    }

    void aWriteNoLongerWantedIsDropped()
    {
        // The second argument is asked whether the write is still wanted. On false nothing is
        // written to any copy, and store() ends without an exception.
        awaitTask(_copies->store(sessionNamed("new"), [] { return false; }));
        QVERIFY(_prefs->keys().isEmpty());
        QVERIFY(_secure->values().isEmpty());
        QVERIFY(!QFile::exists(_file->path()));
    }

    // ---- Clearing ----

    void clearingRemovesEveryCopyAndTheGivenKeys()
    {
        awaitTask(_copies->store(sessionNamed("old")));
        // Keys given to clear() are removed from the preferences along with the session's own; a
        // key that was not given stays.
        _prefs->setText("korvex.account.me_cache", "{}");
        _prefs->setText("unrelated", "stays");
        awaitTask(_copies->clear({"korvex.account.me_cache"}));
        QCOMPARE(_prefs->keys(), QStringList{"unrelated"});
        QVERIFY(_secure->values().isEmpty());
        QVERIFY(!QFile::exists(_file->path()));
        QVERIFY(!awaitTask(_copies->read()));
    }

    void aFailingKeychainDoesNotStopTheOtherDeletions()
    {
        awaitTask(_copies->store(sessionNamed("old")));
        _secure->writeFailure().always();
        awaitTask(_copies->clear({}));
        QVERIFY(_prefs->keys().isEmpty());
        QVERIFY(!QFile::exists(_file->path()));
        // The write failure also covers removals, so the access token, refresh token and expiry
        // are all still there. clear() passes over this without throwing, and the other two copies
        // are gone.
        QCOMPARE(_secure->values().size(), 3);
    }

    // A sign-out that starts while a late write is still on its way must win.
    void aClearStartedDuringAWriteLeavesNothing()
    {
        // A QCoro task starts running when it is created, so the clear is requested before
        // anything has waited for the store to finish. Whichever steps overlap, the end result has
        // to be three empty copies.
        QCoro::Task<> storing = _copies->store(sessionNamed("late"));
        QCoro::Task<> clearing = _copies->clear({});
        awaitTask(std::move(storing));
        awaitTask(std::move(clearing));
        QVERIFY(_prefs->keys().isEmpty());
        QVERIFY(_secure->values().isEmpty());
        QVERIFY(!QFile::exists(_file->path()));
    }

private:
    // Answers the first read, then fails every later one.
    class FailingAfterFirstRead : public SecureStore
    {
    public:
        explicit FailingAfterFirstRead(SecureStore &inner) : _inner(inner) {}
        QCoro::Task<std::optional<QString>> read(QString key) override
        {
            // The function is a coroutine, so this exception reaches the caller when it awaits the
            // task, not at the call. The first read sees 0 and passes; the second sees 1 and
            // throws.
            if (_reads++ > 0)
                throw StoreError(StoreError::Code::Backend, "injected");
            co_return co_await _inner.read(key);
        }
        QCoro::Task<> write(QString key, QString value) override
        {
            co_await _inner.write(key, value);
        }
        QCoro::Task<> remove(QString key) override { co_await _inner.remove(key); }

    private:
        // Only a reference is kept, so the wrapped store has to outlive this one.
        SecureStore &_inner;
        int _reads = 0;
    };

    // Writes the form that store() leaves in the preferences: protected tokens and a plain expiry
    // with milliseconds.
    void putPreferences(const Session &session)
    {
        _prefs->setText(accessKey, awaitTask(_protection.protect(session.accessToken)));
        _prefs->setText(refreshKey, awaitTask(_protection.protect(session.refreshToken)));
        _prefs->setText(expiresKey, session.expiresAt.toString("yyyy-MM-ddTHH:mm:ss.zzz"));
    }

    void putSecure(const Session &session)
    {
        awaitTask(_secure->write(accessKey, session.accessToken));
        awaitTask(_secure->write(refreshKey, session.refreshToken));
        awaitTask(_secure->write(expiresKey, session.expiresAt.toString(Qt::ISODateWithMs)));
    }

    // The file store takes the expiry between the two tokens, unlike Session, where it comes last.
    // A failing QVERIFY here leaves only this helper; the calling test runs on, though it is
    // marked as failed.
    void putFile(const Session &session)
    {
        QVERIFY(awaitTask(
            _file->write(session.accessToken, session.expiresAt, session.refreshToken)));
    }

    // Declared first so that it is destroyed last: the file store and the copies both keep using
    // it.
    MemoryDataProtection _protection;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<SessionFileStore> _file;
    std::unique_ptr<SessionCopies> _copies;
};

QTEST_GUILESS_MAIN(SessionCopiesTest)
#include "test_session_copies.moc"
