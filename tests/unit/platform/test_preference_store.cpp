/*
 * Tests the PreferenceStore contract on the JSON file behind SettingsPreferenceStore, and holds
 * MemoryPreferenceStore to the same round trip. Typed values go in through writeValue and come
 * back through readValue, from the writing store, from a second store and from a copy of the file
 * parsed anew. The other tests cover wrong types, damaged entries, refused keys and failing reads
 * or writes, where the StoreError or the value that survives is what counts. A fresh TempHome
 * around each test keeps one test's file from reaching the next.
 */
#include "platform/host_paths.h"
#include "platform/settings_preference_store.h"
#include "platform/store_error.h"
#include "support/disk_full.h"
#include "support/memory_preference_store.h"
#include "support/temp_home.h"
#include "support/test_class.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <limits>
#include <memory>
#include <sys/stat.h>

namespace {

// The runtime type of the QVariant picks the setter. An integer has to be a qint64 (LongLong); a
// plain int would fall through to the failure.
void writeValue(PreferenceStore &store, const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: store.setText(key, value.toString()); break;
    case QMetaType::LongLong: store.setInteger(key, value.toLongLong()); break;
    case QMetaType::Bool: store.setBoolean(key, value.toBool()); break;
    case QMetaType::QStringList: store.setTextList(key, value.toStringList()); break;
    default: QFAIL("unsupported value type in the table");
    }
}

// Keeps an absent value apart from an empty one: nullopt becomes an invalid QVariant, while an
// empty text or list stays a valid QVariant of its type.
template <typename T>
QVariant toVariant(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Reads the key as the given type; an invalid QVariant when it is absent.
QVariant readValue(const PreferenceStore &store, const QString &key, int typeId)
{
    switch (typeId) {
    case QMetaType::QString: return toVariant(store.text(key));
    case QMetaType::LongLong: return toVariant(store.integer(key));
    case QMetaType::Bool: return toVariant(store.boolean(key));
    case QMetaType::QStringList: return toVariant(store.textList(key));
    }
    return QVariant();
}

// QVariant(0) would hold an Int, which neither switch above handles; going through qint64 gives
// the LongLong they expect.
QVariant integer(qint64 value)
{
    return QVariant::fromValue(value);
}

// Returns 0 when stat fails, so a caller has to rule out 0 before it compares two results.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class PreferenceStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    }

    // Qt Test runs init and cleanup around every data row too, so each row starts with its own
    // home.
    void init() { _home = std::make_unique<TempHome>(); }
    void cleanup() { _home.reset(); }

    void valuesComeBackWithTheirType_data()
    {
        QTest::addColumn<QVariant>("value");

        // Has to come back as a present, empty text; a store that took it for absent would yield
        // an invalid QVariant and fail the comparison.
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("text") << QVariant(QStringLiteral("1.1.1.1:53"));
        QTest::newRow("unicode text") << QVariant(QStringLiteral("Привет, 世界 🌍 سلام"));
        QTest::newRow("text with quoting characters")
            << QVariant(QStringLiteral("a=b; c # \"q\" \\ [x]\nsecond line\ttab"));
        QTest::newRow("text with commas") << QVariant(QStringLiteral("one, two,three"));
        QTest::newRow("text that looks like a number") << QVariant(QStringLiteral("0"));
        QTest::newRow("text that looks like a boolean") << QVariant(QStringLiteral("true"));
        QTest::newRow("text that looks like a Qt variant") << QVariant(QStringLiteral("@Invalid()"));
        // Stored values carry a type tag, as in the damaged "i:12x" further down, so this text
        // must not come back as the integer 42.
        QTest::newRow("text that looks like a tag") << QVariant(QStringLiteral("i:42"));
        QTest::newRow("integer zero") << integer(0);
        QTest::newRow("negative integer") << integer(-1);
        // The two extremes show that integers do not pass through a double, which is exact only up
        // to 2^53: 9223372036854775807 would turn into 9223372036854775808.
        QTest::newRow("large integer") << integer(std::numeric_limits<qint64>::max());
        QTest::newRow("smallest integer") << integer(std::numeric_limits<qint64>::min());
        QTest::newRow("boolean false") << QVariant(false);
        QTest::newRow("boolean true") << QVariant(true);
        QTest::newRow("empty list") << QVariant(QStringList());
        // Joining items with a separator would make this list look the same as the empty one
        // above.
        QTest::newRow("list of one empty text") << QVariant(QStringList{QString()});
        // Commas inside the items would split the list in the wrong places if it were stored as
        // plain comma-separated text.
        QTest::newRow("list with commas") << QVariant(QStringList{"a,b", "c, d", ","});
        QTest::newRow("list with quotes and brackets")
            << QVariant(QStringList{"\"q\"", "[1]", "\\", "x=y;"});
        QTest::newRow("unicode list") << QVariant(QStringList{"ключ", "值", "🌍"});
    }

    void valuesComeBackWithTheirType()
    {
        QFETCH(QVariant, value);
        const QString key = QStringLiteral("some_key");

        SettingsPreferenceStore store;
        writeValue(store, key, value);
        QCOMPARE(readValue(store, key, value.typeId()), value);
        // A second store object must see the value without any explicit save or sync on the first.
        QCOMPARE(readValue(SettingsPreferenceStore(), key, value.typeId()), value);

        QCOMPARE(readValue(*readFromDisk(), key, value.typeId()), value);

        MemoryPreferenceStore memory;
        writeValue(memory, key, value);
        QCOMPARE(readValue(memory, key, value.typeId()), value);
    }

    void aValueOfAnotherTypeIsAnError_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("readAs");

        // Each row pairs a value with a type QVariant would convert to without complaint, such as
        // "0" to 0 or a list of one text to that text. The store has to refuse instead of
        // converting.
        QTest::newRow("integer 0 read as text") << integer(0) << int(QMetaType::QString);
        QTest::newRow("text \"0\" read as integer")
            << QVariant(QStringLiteral("0")) << int(QMetaType::LongLong);
        QTest::newRow("text \"true\" read as boolean")
            << QVariant(QStringLiteral("true")) << int(QMetaType::Bool);
        QTest::newRow("boolean read as integer") << QVariant(false) << int(QMetaType::LongLong);
        QTest::newRow("list read as text") << QVariant(QStringList{"a"}) << int(QMetaType::QString);
        QTest::newRow("text read as list")
            << QVariant(QStringLiteral("a")) << int(QMetaType::QStringList);
    }

    void aValueOfAnotherTypeIsAnError()
    {
        QFETCH(QVariant, written);
        QFETCH(int, readAs);

        SettingsPreferenceStore store;
        writeValue(store, QStringLiteral("k"), written);
        try {
            // The result is dropped because only the exception matters: a wrong type must not look
            // like an absent key, which reads as nullopt.
            readValue(store, QStringLiteral("k"), readAs);
            QFAIL("the read should have failed");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), StoreError::Code::Type);
        }
    }

    void damagedStoredValuesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("value"); // as it stands in the file
        QTest::addColumn<int>("readAs");

        QTest::newRow("untagged value") << QByteArray(R"("true")") << int(QMetaType::Bool);
        QTest::newRow("unknown tag") << QByteArray(R"("x:1")") << int(QMetaType::QString);
        QTest::newRow("integer with junk") << QByteArray(R"("i:12x")") << int(QMetaType::LongLong);
        // One more than the largest qint64, 9223372036854775807.
        QTest::newRow("integer out of range")
            << QByteArray(R"("i:9223372036854775808")") << int(QMetaType::LongLong);
        QTest::newRow("boolean word") << QByteArray(R"("b:yes")") << int(QMetaType::Bool);
        QTest::newRow("list that is not JSON") << QByteArray(R"("l:nope")") << int(QMetaType::QStringList);
        QTest::newRow("list of numbers") << QByteArray(R"("l:[1,2]")") << int(QMetaType::QStringList);
        // Valid JSON of a fitting type is still refused, because the store expects a tagged text
        // even for numbers and booleans.
        QTest::newRow("JSON number instead of text") << QByteArray("0") << int(QMetaType::LongLong);
        QTest::newRow("JSON boolean instead of text") << QByteArray("true") << int(QMetaType::Bool);
    }

    void damagedStoredValuesAreErrors()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, readAs);

        // The row's bytes go in unescaped as the JSON value, so the row with junk writes the file
        // {"k": "i:12x"}.
        writeFile(SettingsPreferenceStore::hostLocation(), R"({"k": )" + value + "}");
        try {
            readValue(SettingsPreferenceStore(), QStringLiteral("k"), readAs);
            QFAIL("the read should have failed");
        } catch (const StoreError &error) {
            // Damage is reported as Format, while an intact value of another type gives Type in
            // the test above.
            QCOMPARE(error.code(), StoreError::Code::Format);
        }
    }

    void removeAndContains()
    {
        SettingsPreferenceStore store;
        QVERIFY(!store.contains("k"));
        // False is stored on purpose: contains must answer for the presence of the key, not for
        // its value.
        store.setBoolean("k", false);
        QVERIFY(store.contains("k"));

        store.remove("k");
        QVERIFY(!store.contains("k"));
        // After removal the answer is nullopt, not the false that was stored before.
        QCOMPARE(store.boolean("k"), std::nullopt);
        // Removing an absent key must pass quietly; an exception here would fail the test.
        store.remove("k");
        QVERIFY(!SettingsPreferenceStore().contains("k"));
    }

    void keysThatWouldBecomeFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        // QSettings treats a slash as a group separator and turns a backslash into one, so such a
        // key would end up nested instead of flat.
        QTest::newRow("slash") << "group/key";
        QTest::newRow("leading slash") << "/key";
        QTest::newRow("backslash") << "group\\key";
    }

    void keysThatWouldBecomeFoldersAreRefused()
    {
        QFETCH(QString, key);
        SettingsPreferenceStore store;
        QVERIFY_THROWS_EXCEPTION(StoreError, store.setText(key, "v"));
        // Reading is refused as well, so a bad key cannot pass for one that merely has no value.
        QVERIFY_THROWS_EXCEPTION(StoreError, store.text(key));
        QVERIFY_THROWS_EXCEPTION(StoreError, store.remove(key));
    }

    void theFileIsReplacedWholeOnEveryWrite()
    {
        SettingsPreferenceStore store;
        store.setText("a", "1");
        // A new file renamed over the old one has another inode, whereas rewriting in place would
        // keep it. The two files exist side by side until the rename, so the numbers cannot
        // coincide.
        const ino_t first = inodeOf(store.location());
        store.setText("b", "2");
        // Without this check a failed stat would give 0 and let the comparison below pass for the
        // wrong reason.
        QVERIFY(first != 0);
        QVERIFY(inodeOf(store.location()) != first);
        // No temporary or lock file left behind.
        QCOMPARE(QDir(HostPaths::configDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"preferences.json"});
    }

    void aWriteThatCannotReachTheDiskFailsAndLeavesNothing()
    {
        blockConfigDir();
        SettingsPreferenceStore store;
        try {
            store.setText("token", "v");
            QFAIL("the write should have failed");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), StoreError::Code::Access);
        }
        // The store must also forget the value in memory; otherwise it would report a setting that
        // was never saved.
        QCOMPARE(store.text("token"), std::nullopt);

        // Once the folder can be made, a later write must not carry the
        // failed value along with it.
        QVERIFY(QFile::remove(HostPaths::configDir()));
        store.setText("other", "x");
        const std::unique_ptr<PreferenceStore> fromDisk = readFromDisk();
        QCOMPARE(fromDisk->text("token"), std::nullopt);
        QCOMPARE(fromDisk->text("other"), QStringLiteral("x"));
    }

    void aFailedWriteKeepsTheOldValue()
    {
        SettingsPreferenceStore store;
        // Bulk alone takes 4096 + 1024 = 5120 characters, already over the limit given to DiskFull
        // below. Since the file is rewritten whole, even changing one small number then needs more
        // room than there is.
        store.setText("bulk", QString(kDiskLimit + 1024, u'x'));
        store.setInteger("n", 1);
        {
            // The limit lasts only for this block; the write after it has room again.
            const DiskFull full(kDiskLimit);
            QVERIFY_THROWS_EXCEPTION(StoreError, store.setInteger("n", 2));
            QCOMPARE(store.integer("n"), 1);
            // Removing a key rewrites the file too, so it fails in the same way and must leave the
            // 1 readable.
            QVERIFY_THROWS_EXCEPTION(StoreError, store.remove("n"));
            QCOMPARE(store.integer("n"), 1);
        }
        // With room again, a later write must not bring the failed one along.
        store.setText("other", "x");
        QCOMPARE(readFromDisk()->integer("n"), 1);
    }

    void anUnreadableFileIsAnError()
    {
        // A folder where the file should be: unreadable even for root.
        QVERIFY(QDir().mkpath(SettingsPreferenceStore::hostLocation()));
        SettingsPreferenceStore store;
        try {
            store.text("k");
            QFAIL("the read should have failed");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), StoreError::Code::Access);
        }
        // Writing has to fail too, rather than treat the unreadable file as an empty store.
        QVERIFY_THROWS_EXCEPTION(StoreError, store.setText("k", "v"));
    }

private:
    // Sets both the limit for DiskFull and the size of the bulk text, so the text stays larger
    // than the limit if this changes.
    static constexpr qint64 kDiskLimit = 4096;

    // A copy of the preference file is one Qt has never seen, so reading it
    // parses what really reached the disk.
    std::unique_ptr<PreferenceStore> readFromDisk()
    {
        // The counter gives each copy a new name, which matters twice: QFile::copy refuses to
        // overwrite, and a path used before could be answered from Qt's cached settings.
        const QString copy = QStringLiteral("%1/copy-%2.json").arg(_home->path()).arg(++_copies);
        if (!QFile::copy(SettingsPreferenceStore::hostLocation(), copy))
            qFatal("cannot copy the preference file");
        return std::make_unique<SettingsPreferenceStore>(copy, SettingsPreferenceStore::hostFormat());
    }

    // A plain file where the config folder should be: no write can get
    // through, whoever runs the test.
    void blockConfigDir()
    {
        writeFile(HostPaths::configDir(), "in the way");
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        // Creates only the parent folder, so the path itself can be a name where a folder is
        // expected, as blockConfigDir needs.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<TempHome> _home;
    // Not reset between tests, so no two copies in a run share a number.
    int _copies = 0;
};

KORVEX_TEST_GUILESS_MAIN(PreferenceStoreTest)
#include "test_preference_store.moc"
