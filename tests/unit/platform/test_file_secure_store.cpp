/*
 * Tests FileSecureStore on real files: values must outlive the object that wrote them, the file
 * must stay private to its owner, and a failed operation must leave the old content in place. Qt
 * Test calls init and cleanup around each case and each data row, so every row gets its own home
 * and path. The store's calls return tasks, which awaitTask runs to their end; expectFailure does
 * the same for tasks that must throw. Several cases go behind the store's back, planting a file
 * with writeRaw first or examining the file directly afterwards.
 */
#include "platform/file_secure_store.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/disk_full.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "file_probe.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

void writeRaw(const QString &path, const QByteArray &content, int mode)
{
    // QFile does not create missing parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The mode is set explicitly after closing because the umask would trim the bits of a newly
    // created file, and a row such as 0666 needs them exactly.
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

} // namespace

class FileSecureStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _home = std::make_unique<TempHome>();
        _path = _home->dataDir() + "/korvex/secure_store_v1.json";
    }
    void cleanup() { _home.reset(); }

    void valuesSurviveReopening_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << "eyJhbGciOiJIUzI1NiJ9.payload.signature";
        // An empty value must come back as an empty string, not as the nullopt that an absent key
        // gives.
        QTest::newRow("empty") << "";
        QTest::newRow("unicode") << "пароль 密码 🔑";
        // These characters need escaping in JSON: quotes, backslashes, a real line break and a
        // tab.
        QTest::newRow("quotes and lines") << "{\"a\": \"b\\n\"}\nline two\t\\";
        QTest::newRow("long") << QString(20000, u'k');
    }

    void valuesSurviveReopening()
    {
        QFETCH(QString, value);
        FileSecureStore store(_path);
        awaitTask(store.write("korvex.account.refresh_token", value));
        awaitTask(store.write("other", "x"));
        QCOMPARE(awaitTask(store.read("korvex.account.refresh_token")), value);

        // This object is given nothing but the path, so it has to find the values in the file.
        // Reading "other" as well shows that the second write kept the first key.
        FileSecureStore reopened(_path);
        QCOMPARE(awaitTask(reopened.read("korvex.account.refresh_token")), value);
        QCOMPARE(awaitTask(reopened.read("other")), QStringLiteral("x"));
        QCOMPARE(awaitTask(reopened.read("absent")), std::nullopt);
    }

    void theFileIsForItsOwnerOnly_data()
    {
        QTest::addColumn<int>("earlierMode"); // 0: no earlier file
        QTest::newRow("new file") << 0;
        QTest::newRow("earlier file readable by all") << 0644;
        QTest::newRow("earlier file writable by all") << 0666;
    }

    void theFileIsForItsOwnerOnly()
    {
        QFETCH(int, earlierMode);
        // The planted content is a valid JSON object, since a damaged file would make the write
        // below fail with Format.
        if (earlierMode != 0)
            writeRaw(_path, "{\"old\": \"v\"}", earlierMode);

        FileSecureStore store(_path);
        awaitTask(store.write("k", "secret"));
        // The mode must be exactly 0600 in every row, so an earlier file's wider mode is not
        // carried over.
        QCOMPARE(modeOf(_path), 0600);
        QCOMPARE(awaitTask(store.read("k")), QStringLiteral("secret"));
    }

    void theFileIsReplacedWhole()
    {
        FileSecureStore store(_path);
        awaitTask(store.write("a", "1"));
        // A new file moved over the old one has another inode number, while rewriting in place
        // would keep the number.
        const ino_t before = statOf(_path).st_ino;
        awaitTask(store.write("b", "2"));
        QVERIFY(statOf(_path).st_ino != before);
        // Hidden files are listed too, so a temporary file left beside the store would show up
        // here.
        QCOMPARE(QDir(QFileInfo(_path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"secure_store_v1.json"});
    }

    void removeTakesOneKeyAndTheLastTakesTheFile()
    {
        FileSecureStore store(_path);
        // Removing an absent key succeeds without a file and must not create one.
        awaitTask(store.remove("absent"));
        QVERIFY(!store.exists());

        awaitTask(store.write("a", "1"));
        awaitTask(store.write("b", "2"));
        awaitTask(store.remove("a"));
        QCOMPARE(awaitTask(store.read("a")), std::nullopt);
        QCOMPARE(awaitTask(store.read("b")), QStringLiteral("2"));

        // With "a" already gone this is the last key, so the file itself goes instead of staying
        // as an empty object.
        awaitTask(store.remove("b"));
        QVERIFY(!QFile::exists(_path));
        QCOMPARE(awaitTask(FileSecureStore(_path).read("b")), std::nullopt);
    }

    void aDamagedFileIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("token=abc");
        QTest::newRow("cut short") << QByteArray("{\"a\": \"b\"");
        QTest::newRow("array") << QByteArray("[\"a\"]");
        QTest::newRow("value not text") << QByteArray("{\"a\": 1}");
        // A file of zero bytes counts as damaged, unlike a missing file, which reads as having no
        // keys.
        QTest::newRow("empty") << QByteArray();
    }

    void aDamagedFileIsReportedAndLeftAlone()
    {
        QFETCH(QByteArray, content);
        writeRaw(_path, content, 0600);

        FileSecureStore store(_path);
        expectFailure(store.read("a"), StoreError::Code::Format);
        // Writing must fail too: starting afresh would destroy whatever could still be recovered
        // from the damaged file.
        expectFailure(store.write("a", "new"), StoreError::Code::Format);
        expectFailure(store.remove("a"), StoreError::Code::Format);
        QCOMPARE(contentOf(_path), content);
    }

    void aFullDiskFailsTheWriteAndKeepsTheOldFile()
    {
        FileSecureStore store(_path);
        awaitTask(store.write("a", "1"));
        const QByteArray before = contentOf(_path);
        {
            const DiskFull full(kDiskLimit);
            // The value alone is 4096 characters, so with its key and the JSON around it the new
            // file cannot fit in the limit.
            expectFailure(store.write("b", QString(kDiskLimit, u'x')), StoreError::Code::Access);
        }
        QCOMPARE(contentOf(_path), before);
        QCOMPARE(awaitTask(store.read("a")), QStringLiteral("1"));
        QCOMPARE(awaitTask(store.read("b")), std::nullopt);
    }

    void aFolderThatCannotBeMadeFailsTheWrite()
    {
        // A plain file takes the name the store needs for its folder. This blocks creation even
        // for root, which a folder without write permission would not.
        writeRaw(_home->dataDir() + "/korvex", "in the way", 0600);
        FileSecureStore store(_path);
        expectFailure(store.write("a", "1"), StoreError::Code::Access);
    }

private:
    // Awaits a task that must throw StoreError with the given code. It is a template because reads
    // yield a value and writes do not; any other exception passes through and is not taken for the
    // expected failure.
    template <typename T>
    void expectFailure(QCoro::Task<T> task, StoreError::Code code)
    {
        try {
            awaitTask(std::move(task));
            QFAIL("the operation should have failed");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), code);
        }
    }

    static constexpr qint64 kDiskLimit = 4096;

    std::unique_ptr<TempHome> _home;
    QString _path;
};

KORVEX_TEST_GUILESS_MAIN(FileSecureStoreTest)
#include "test_file_secure_store.moc"
