/*
 * Checks the file that keeps a session's tokens: what is written, who may read it and what each
 * kind of content gives when read. Tests either write through the store and look at the raw bytes,
 * or put raw bytes in its place and read through the store. Failures are expected to come back as
 * false or as no session, not as exceptions, and a failed write must leave the earlier file as it
 * was.
 */
#include "account/session_file_store.h"
#include "platform/data_protection.h"
#include "support/await_task.h"
#include "support/disk_full.h"
#include "support/memory_data_protection.h"
#include "support/test_class.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so tests that care
// about the difference check for existence themselves.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts content in place without the store, creating the folder first because the store's own does
// not exist until its first write. The file is closed, and so flushed, when the function returns.
void writeRaw(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The 789 milliseconds show that the expiry survives a round trip without being cut to whole
// seconds.
const QDateTime someExpiry = QDateTime(QDate(2025, 1, 31), QTime(12, 34, 56, 789));

} // namespace

class SessionFileStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        // A folder that does not exist yet: writing creates it.
        _store = std::make_unique<SessionFileStore>(_dir->path() + "/app/support", _protection);
    }

    void aWrittenSessionReadsBack()
    {
        QVERIFY(awaitTask(_store->write("access-1", someExpiry, "refresh-1")));
        const auto contents = awaitTask(_store->read());
        QVERIFY(contents);
        QCOMPARE(contents->access, QString("access-1"));
        QCOMPARE(contents->refresh, QString("refresh-1"));
        QCOMPARE(contents->expires, std::optional(someExpiry));
    }

    // The file holds protected tokens in a fixed key order, the expiry in
    // plain local ISO form, and only its owner may read it.
    void theFileKeepsItsFormAndHidesTheTokens()
    {
        QVERIFY(awaitTask(_store->write("access-secret", someExpiry, "refresh-secret")));
        QCOMPARE(_store->path(), _dir->path() + "/app/support/session.json");
        const QByteArray bytes = contentOf(_store->path());
        QVERIFY(!bytes.contains("access-secret"));
        QVERIFY(!bytes.contains("refresh-secret"));
        // ordered_json keeps the keys in the order of the file. The ordinary json type sorts them,
        // which would give access, expires, refresh whatever was written.
        const auto object = nlohmann::ordered_json::parse(bytes.toStdString());
        std::vector<std::string> keys;
        for (const auto &item : object.items())
            keys.push_back(item.key());
        QCOMPARE(keys, (std::vector<std::string>{"access", "refresh", "expires"}));
        QCOMPARE(object["expires"].get<std::string>(), std::string("2025-01-31T12:34:56.789"));
        QVERIFY(DataProtection::isProtected(QString::fromStdString(object["access"])));
        struct stat info {};
        ::stat(QFile::encodeName(_store->path()).constData(), &info);
        // The mask drops the file type bits, leaving read and write for the owner and nothing for
        // the group or others.
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }

    void whatReadingMakesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("gives");
        QTest::addColumn<bool>("hasExpiry");
        QTest::newRow("plain tokens written before protection")
            << QByteArray(R"({"access":"a","refresh":"r","expires":"2025-01-31T12:34:56.789"})")
            << true << true;
        QTest::newRow("empty tokens count")
            << QByteArray(R"({"access":"","refresh":""})") << true << false;
        // A bad expiry costs only the expiry: the tokens are still given, and the caller has to
        // cope with a missing time. A bad or missing token, as in the rows further down, costs the
        // whole session.
        QTest::newRow("unparsable expiry")
            << QByteArray(R"({"access":"a","refresh":"r","expires":"soon"})") << true << false;
        QTest::newRow("expiry of another kind")
            << QByteArray(R"({"access":"a","refresh":"r","expires":12})") << true << false;
        QTest::newRow("refresh missing") << QByteArray(R"({"access":"a"})") << false << false;
        QTest::newRow("token of another kind")
            << QByteArray(R"({"access":1,"refresh":"r"})") << false << false;
        QTest::newRow("not an object") << QByteArray(R"(["a","r"])") << false << false;
        QTest::newRow("not JSON") << QByteArray("{\"access\":") << false << false;
        QTest::newRow("empty file") << QByteArray() << false << false;
        // The refresh token is readable, but a session is given whole or not at all, so one token
        // that cannot be opened is enough for none.
        QTest::newRow("protected token that no longer opens")
            << QByteArray(R"({"access":"kvxp1:AAAA","refresh":"r"})") << false << false;
    }

    void whatReadingMakesOfAFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, gives);
        QFETCH(bool, hasExpiry);
        writeRaw(_store->path(), content);
        const auto contents = awaitTask(_store->read());
        QCOMPARE(contents.has_value(), gives);
        if (contents)
            QCOMPARE(contents->expires.has_value(), hasExpiry);
    }

    void noFileIsNoSession()
    {
        QVERIFY(!awaitTask(_store->read()));
    }

    void aFailedWriteReportsFalseAndKeepsTheOldFile()
    {
        QVERIFY(awaitTask(_store->write("old-access", someExpiry, "old-refresh")));
        const QByteArray before = contentOf(_store->path());
        {
            // Room for a few bytes only: the new file cannot be completed.
            const DiskFull full(8);
            // The disk is full only inside this block, so the checks after it run under normal
            // conditions.
            QVERIFY(!awaitTask(_store->write("new-access", someExpiry, "new-refresh")));
        }
        // Comparing the bytes shows that the old file was neither cut short nor partly overwritten
        // by the attempt.
        QCOMPARE(contentOf(_store->path()), before);
        QCOMPARE(awaitTask(_store->read())->access, QString("old-access"));
    }

    void unusableFolderOrProtectionReportsFalse()
    {
        // A plain file already has the folder's name, so the folder cannot be created and the
        // write has nowhere to go.
        writeRaw(_dir->path() + "/blocked", "a file where the folder should be");
        SessionFileStore blocked(_dir->path() + "/blocked", _protection);
        QVERIFY(!awaitTask(blocked.write("a", someExpiry, "r")));

        _protection.protectFailure().once();
        QVERIFY(!awaitTask(_store->write("a", someExpiry, "r")));
        // When the tokens cannot be protected nothing is written at all; they must not end up in
        // the file as plain text.
        QVERIFY(!QFile::exists(_store->path()));
    }

    void deletingRemovesTheFileAndToleratesNone()
    {
        QVERIFY(awaitTask(_store->write("a", someExpiry, "r")));
        _store->deleteFile();
        QVERIFY(!QFile::exists(_store->path()));
        // The second call finds no file. A sign-out may come when none was ever written, so this
        // has to pass quietly.
        _store->deleteFile();
        QVERIFY(!awaitTask(_store->read()));
    }

private:
    // Declared before the store, which keeps using it, so that it is destroyed after the store.
    MemoryDataProtection _protection;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<SessionFileStore> _store;
};

KORVEX_TEST_GUILESS_MAIN(SessionFileStoreTest)
#include "test_session_file_store.moc"
