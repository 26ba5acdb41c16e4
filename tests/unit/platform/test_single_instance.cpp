#include "platform/local_peer.h"
#include "support/stop_process.h"
#include "support/test_class.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A unix socket bound at a path, listening or left behind as a crashed
// process leaves it; closed when the fixture goes.
class RawSocket
{
public:
    RawSocket(const QString &path, bool listening)
        : _fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        _bound = ::bind(_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                 && (!listening || ::listen(_fd, 4) == 0);
        if (!listening) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~RawSocket()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    bool bound() const { return _bound; }
    // Whether anybody has knocked since it was bound.
    bool hasPendingConnection() const
    {
        const int peer = ::accept(_fd, nullptr, nullptr);
        if (peer < 0)
            return false;
        ::close(peer);
        return true;
    }

private:
    int _fd;
    bool _bound = false;
};

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A second launch ends at once and the first hears its links, in order.
    void secondLaunchHandsOverItsLinks_data();
    void secondLaunchHandsOverItsLinks();
    // A crashed client's socket stays on disk with nobody behind it: the
    // next launch clears it and becomes the first.
    void leftoverSocketIsTakenOver();
    // A socket at the path that another user owns never gets a link, and is
    // left where it is.
    void anotherUsersSocketIsRefused();
    // The first client hears no launch of another user; the refused launch
    // runs on rather than losing its link silently.
    void anotherUsersLaunchIsRefused();
    // An endless message is dropped, and the first client keeps listening.
    void oversizedHandOverIsDropped();

private:
    void _startFirst(const QStringList &extraArguments = {});
    // Runs a later launch to its end; the last line it printed (its log
    // lines come first).
    QString _launch(const QStringList &arguments, int &exitCode);
    QString _firstOutput();

    std::unique_ptr<QTemporaryDir> _dir;
    QString _socket;
    std::unique_ptr<QProcess> _first;
    QByteArray _firstReceived;
};

void SingleInstanceTest::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _socket = _dir->filePath(QStringLiteral("instance.socket"));
    _firstReceived.clear();
}

void SingleInstanceTest::cleanup()
{
    if (_first)
        stopProcess(*_first);
    _first.reset();
}

void SingleInstanceTest::_startFirst(const QStringList &extraArguments)
{
    _first = std::make_unique<QProcess>();
    _first->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _first->start(QStringLiteral(KORVEX_INSTANCE_PEER), QStringList{_socket} + extraArguments);
    QVERIFY(_first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(_firstOutput().contains(QStringLiteral("first\n")), 10000);
}

QString SingleInstanceTest::_firstOutput()
{
    _firstReceived += _first->readAllStandardOutput();
    return QString::fromUtf8(_firstReceived);
}

QString SingleInstanceTest::_launch(const QStringList &arguments, int &exitCode)
{
    QProcess later;
    later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    later.start(QStringLiteral(KORVEX_INSTANCE_PEER), QStringList{_socket} + arguments);
    if (!later.waitForFinished(15000)) {
        stopProcess(later);
        exitCode = -1;
        return {};
    }
    exitCode = later.exitCode();
    return QString::fromUtf8(later.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
}

void SingleInstanceTest::secondLaunchHandsOverItsLinks_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("heard");
    QTest::newRow("no link: only the window") << QStringList{} << QStringLiteral("activated: \n");
    QTest::newRow("links in order")
        << QStringList{QStringLiteral("korvex://a?b=c"), QStringLiteral("korvex-login://?n=x%2By")}
        << QStringLiteral("activated: korvex://a?b=c korvex-login://?n=x%2By\n");
    QTest::newRow("non-ascii survives") << QStringList{QStringLiteral("korvex://h#Сервер")}
                                        << QStringLiteral("activated: korvex://h#Сервер\n");
    QTest::newRow("a link with a line break is left out")
        << QStringList{QStringLiteral("korvex://a\nkorvex://b"), QStringLiteral("korvex://c")}
        << QStringLiteral("activated: korvex://c\n");
}

void SingleInstanceTest::secondLaunchHandsOverItsLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, heard);
    _startFirst();
    int exitCode = -1;
    QCOMPARE(_launch(links, exitCode), QStringLiteral("handed over"));
    QCOMPARE(exitCode, 0);
    QTRY_VERIFY(_firstOutput().endsWith(heard));
    QCOMPARE(_first->state(), QProcess::Running);
}

void SingleInstanceTest::leftoverSocketIsTakenOver()
{
    QVERIFY(RawSocket(_socket, false).bound());
    QVERIFY(LocalPeer::ownerOf(_socket).has_value());
    _startFirst();
    int exitCode = -1;
    QCOMPARE(_launch({QStringLiteral("korvex://x")}, exitCode), QStringLiteral("handed over"));
    QTRY_VERIFY(_firstOutput().endsWith(QStringLiteral("activated: korvex://x\n")));
}

void SingleInstanceTest::anotherUsersSocketIsRefused()
{
    if (LocalPeer::currentUser() != 0)
        QSKIP("only root can give a socket to another user");
    RawSocket stranger(_socket, true);
    QVERIFY(stranger.bound());
    const uid_t nobody = 65534;
    QCOMPARE(::chown(QFile::encodeName(_socket).constData(), nobody, nobody), 0);
    int exitCode = -1;
    QCOMPARE(_launch({QStringLiteral("korvex://x")}, exitCode), QStringLiteral("alone"));
    QVERIFY(!stranger.hasPendingConnection());
    QCOMPARE(LocalPeer::ownerOf(_socket), std::optional<qint64>(nobody));
}

void SingleInstanceTest::anotherUsersLaunchIsRefused()
{
    const qint64 stranger = LocalPeer::currentUser() + 1;
    _startFirst({QStringLiteral("--accept-user"), QString::number(stranger)});
    int exitCode = -1;
    QCOMPARE(_launch({QStringLiteral("korvex://x")}, exitCode), QStringLiteral("alone"));
    QCOMPARE(exitCode, 3);
    QVERIFY(!_firstOutput().contains(QStringLiteral("activated")));
    QCOMPARE(_first->state(), QProcess::Running);
}

void SingleInstanceTest::oversizedHandOverIsDropped()
{
    _startFirst();
    int exitCode = -1;
    const QString endless = QStringLiteral("korvex://") + QString(70 * 1024, QLatin1Char('a'));
    QCOMPARE(_launch({endless}, exitCode), QStringLiteral("alone"));
    QCOMPARE(_launch({QStringLiteral("korvex://x")}, exitCode), QStringLiteral("handed over"));
    QTRY_VERIFY(_firstOutput().endsWith(QStringLiteral("activated: korvex://x\n")));
    QVERIFY(!_firstOutput().contains(QStringLiteral("aaaa")));
}

KORVEX_TEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
