/*
 * Checks how the text with an account's passphrase is saved: the file's name, the folder chosen,
 * its permissions and what a failure leaves behind. The tests work on real files below one
 * temporary directory, which is emptied after each test and data row. Downloads and Documents are
 * only paths at first, so the save itself has to make the folder it uses. Failures are provoked
 * with a blocked folder, with no folder at all and with a limit on the space that can be written.
 */
#include "account/passphrase_file.h"
#include "support/disk_full.h"
#include "support/test_class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the comparison with the
// expected text.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dash is not ASCII, so comparing through fromUtf8() also shows that the file is written as
// UTF-8.
const QString body = QStringLiteral("Korvex — anonymous account\n\nAccount number: K7M3-X9YA\n"
                                    "Passphrase: fox-lamp-river-stone-cloud\n");

} // namespace

class PassphraseFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _downloads;
    QString _documents;

    // An empty name stays empty, which tells PassphraseFile that there is no such folder, instead
    // of becoming a path in the temporary directory.
    QString at(const QString &name) const { return name.isEmpty() ? QString() : _dir.filePath(name); }

    // A file left in Downloads by an earlier save of the same account.
    QString olderFile(const QByteArray &content) const
    {
        QDir().mkpath(_downloads);
        // The name has to equal what fileName() gives for K7M3-X9YA; otherwise save() would write
        // beside this file and not replace it.
        const QString path = _downloads + QStringLiteral("/korvex-account-K7M3-X9YA.txt");
        QFile old(path);
        // QVERIFY cannot be used in a function that returns a value, so a failed setup stops the
        // process.
        if (!old.open(QIODevice::WriteOnly) || old.write(content) != content.size())
            qFatal("cannot write the older file");
        return path;
    }

private slots:
    void init()
    {
        QVERIFY(_dir.isValid());
        _downloads = _dir.filePath(QStringLiteral("Downloads"));
        _documents = _dir.filePath(QStringLiteral("Documents"));
    }

    void cleanup()
    {
        // This removes the temporary directory itself as well, so the next line makes it again for
        // the following test.
        QDir(_dir.path()).removeRecursively();
        QDir().mkpath(_dir.path());
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("canonical") << "K7M3-X9YA" << "korvex-account-K7M3-X9YA.txt";
        QTest::newRow("lower case kept") << "k7m3-x9ya" << "korvex-account-k7m3-x9ya.txt";
        // Dots, slashes and the blank are dropped, so "../../etc/x y" shrinks to "etcxy" and
        // cannot lead into another folder.
        QTest::newRow("no way out of the folder") << "../../etc/x y" << "korvex-account-etcxy.txt";
        QTest::newRow("empty") << "" << "korvex-account-.txt";
    }

    void fileName()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(PassphraseFile::fileName(number), name);
    }

    // Which folder the file lands in: Downloads when the host names one
    // (made when missing), else Documents.
    void folderChoice_data()
    {
        QTest::addColumn<QString>("downloads");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<bool>("blockDownloads");
        QTest::addColumn<QString>("expectedFolder");
        QTest::newRow("Downloads") << "Downloads" << "Documents" << false << "Downloads";
        QTest::newRow("no Downloads: Documents") << "" << "Documents" << false << "Documents";
        QTest::newRow("Downloads cannot be made: Documents")
            << "Downloads" << "Documents" << true << "Documents";
    }

    // On Unix, Qt reports the current user's rights in the User bits besides the Owner bits. The
    // mode check masks the User bits out, so what remains must be read and write for the owner and
    // nothing for group or others.
    void folderChoice()
    {
        QFETCH(QString, downloads);
        QFETCH(QString, documents);
        QFETCH(bool, blockDownloads);
        QFETCH(QString, expectedFolder);
        if (blockDownloads) {
            // A plain file where the folder should be.
            QFile blocker(at(downloads));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        const PassphraseFile file(at(downloads), at(documents));
        const QString path = file.save(QStringLiteral("K7M3-X9YA"), body);

        QCOMPARE(path, at(expectedFolder) + QStringLiteral("/korvex-account-K7M3-X9YA.txt"));
        QCOMPARE(QString::fromUtf8(contentOf(path)), body);
        // Only the owner may read what holds the passphrase.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void noFolderAtAllFails()
    {
        // The braces matter: with round brackets this line would declare a function and not an
        // object.
        const PassphraseFile file{QString(), QString()};
        QVERIFY_THROWS_EXCEPTION(PassphraseFile::SaveError,
                                 file.save(QStringLiteral("K7M3-X9YA"), body));
    }

    void replacesAnOlderFileAndNarrowsItsMode()
    {
        const QString path = olderFile("an older, much longer text that must not survive at the end");
        // The old file is readable by others, so a save that kept its mode would expose the new
        // passphrase.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

        PassphraseFile(_downloads, _documents).save(QStringLiteral("K7M3-X9YA"), body);

        QCOMPARE(QString::fromUtf8(contentOf(path)), body);
        QVERIFY(!(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup)));
    }

    void failedWriteKeepsTheOldFileAndSaysWhy()
    {
        const QString path = olderFile("old");

        // The space limit lives inside the try block. Unwinding lifts it before the handler runs,
        // so the checks that follow work under normal conditions.
        try {
            // Room for a few bytes only: the new file cannot be completed.
            const DiskFull full(8);
            PassphraseFile(_downloads, _documents).save(QStringLiteral("K7M3-X9YA"), body);
            QFAIL("a truncated write was reported as saved");
        } catch (const PassphraseFile::SaveError &error) {
            const QString text = QString::fromUtf8(error.what());
            // The message must name the file that could not be written, but never quote the text
            // meant for it.
            QVERIFY2(text.contains(path), error.what());
            QVERIFY2(!text.contains(QStringLiteral("fox-lamp")), "the reason repeats the passphrase");
        }
        // The old content survives whole, which writing straight over the file would not allow.
        QCOMPARE(contentOf(path), QByteArray("old"));
    }
};

KORVEX_TEST_GUILESS_MAIN(PassphraseFileTest)
#include "test_passphrase_file.moc"
