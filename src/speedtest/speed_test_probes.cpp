// SpeedTestService: the connections to the test endpoint and the three
// measuring phases.

#include "speedtest/speed_test_service.h"

#include "speedtest/chunk_reader.h"
#include "speedtest/download_meter.h"
#include "speedtest/speed_test_error.h"
#include "speedtest/throughput_window.h"
#include "util/log.h"

#include <QCoroTimer>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

// Every co_await below awaits a named task: g++ 12 destroys a temporary
// created inside a co_await expression twice.

namespace {

using namespace std::chrono_literals;

constexpr auto kDirectConnectLimit = 10s;
constexpr auto kSocksConnectLimit = 5s;
constexpr auto kSocksGreetingLimit = 5s;
constexpr auto kSocksConnectReplyLimit = 10s;
constexpr auto kEchoLimit = 5s;
// A connection that accepts nothing for this long has stalled.
constexpr auto kSendStallLimit = 10s;

// The seconds announced to the endpoint in the mode header; 3 and 8 both lie inside the 1 to 30
// that modeHeader() allows.
constexpr int kPingSeconds = 3;
constexpr int kTransferSeconds = 8;
// The first round trip is discarded, so 13 probes give at most 12 figures to average.
constexpr int kPingProbes = 13;
constexpr qsizetype kProbeBytes = 8;
constexpr qsizetype kCountBytes = 8;
constexpr auto kDownloadDeadline = 12s;
// Matches the 8 seconds announced by kTransferSeconds; the two should change together.
constexpr auto kUploadDuration = 8s;
// Blocks queued before waiting for the connection to drain.
constexpr int kBlocksPerFlush = 8;

// SOCKS5 greeting: version 5, one method offered, method 0 (no authentication). The explicit
// lengths are needed because the literals contain a zero byte, at which a plain C string would
// end.
const QByteArray socksGreeting("\x05\x01\x00", 3);
const QByteArray socksNoAuth("\x05\x00", 2);

// The 4 bytes that open every test connection.
QByteArray modeHeader(int seconds)
{
    // A 1, the seconds, then two bytes left at zero. For 8 seconds the header is 01 08 00 00; a
    // request for 60 would be sent as 30.
    QByteArray header(4, '\0');
    header[0] = 1;
    header[1] = char(std::clamp(seconds, 1, 30));
    return header;
}

std::array<char, 4> ipv4Octets(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    std::array<char, 4> octets{};
    bool valid = parts.size() == 4;
    for (qsizetype i = 0; valid && i < 4; ++i) {
        const int value = parts[i].toInt(&valid);
        valid = valid && value >= 0 && value <= 255;
        octets[size_t(i)] = char(value);
    }
    if (!valid)
        throw SpeedTestError(QStringLiteral("expected IPv4 literal, got \"%1\"").arg(address));
    return octets;
}

// Builds the 10-byte SOCKS5 CONNECT request: version 5, command 1, a reserved zero, address type 1
// (IPv4), four address bytes, then the port with its high byte first. Port 8080 (0x1F90) ends the
// request with 1F 90.
QByteArray socksConnectRequest(const QString &address, quint16 port)
{
    const std::array<char, 4> octets = ipv4Octets(address);
    QByteArray request("\x05\x01\x00\x01", 4);
    request.append(octets.data(), octets.size());
    request.append(char(port >> 8));
    request.append(char(port & 0xff));
    return request;
}

// Fills a probe with the wall clock in microseconds, little-endian. The round trip is not worked
// out from this value: _runPing() takes both of its times from _timing.
QByteArray probeFrame()
{
    const qint64 wallMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    QByteArray frame(kProbeBytes, Qt::Uninitialized);
    qToLittleEndian<qint64>(wallMicros, frame.data());
    return frame;
}

// Divides as floating point so that fractions survive: 1500 microseconds give 1.5 ms.
double millisecondsBetween(std::chrono::microseconds from, std::chrono::microseconds to)
{
    return double((to - from).count()) / 1000;
}

} // namespace

// An empty `listen` means a direct connection to the endpoint; otherwise the text names a SOCKS5
// proxy to go through. The coroutines here take `listen` by value because their frames must still
// own it after a suspension.
QCoro::Task<TunnelSocket::Handle> SpeedTestService::_openTunnelSocket(QString listen, quint16 port)
{
    if (!listen.isEmpty()) {
        auto viaSocks = _openViaSocks5(listen, port);
        co_return co_await std::move(viaSocks);
    }
    auto direct = TunnelSocket::connectTo(endpointAddress, port, kDirectConnectLimit);
    co_return co_await std::move(direct);
}

// Performs the SOCKS5 handshake as strict question and answer: each reply is read in full before
// the next message is written. On return the socket carries the tunnelled stream, with the
// handshake replies already consumed.
QCoro::Task<TunnelSocket::Handle> SpeedTestService::_openViaSocks5(QString listen, quint16 port)
{
    const QStringList parts = listen.split(QLatin1Char(':'));
    if (parts.size() != 2)
        throw SpeedTestError(QStringLiteral("invalid SOCKS listen \"%1\"").arg(listen));
    bool numeric = false;
    const int socksPort = parts[1].toInt(&numeric);
    if (!numeric || socksPort <= 0 || socksPort > 65535)
        throw SpeedTestError(QStringLiteral("invalid SOCKS port \"%1\"").arg(listen));
    // Built before connecting, so an endpoint address that is not IPv4 throws without a socket
    // being opened.
    const QByteArray request = socksConnectRequest(endpointAddress, port);

    auto connecting = TunnelSocket::connectTo(parts[0], quint16(socksPort), kSocksConnectLimit);
    TunnelSocket::Handle socket = co_await std::move(connecting);
    socket->write(socksGreeting);
    auto choosing = socket->reader().readExact(2, kSocksGreetingLimit,
                                               QStringLiteral("SOCKS5 greeting reply"));
    const std::optional<QByteArray> method = co_await std::move(choosing);
    if (!method || *method != socksNoAuth)
        throw SpeedTestError(QStringLiteral("SOCKS5 no-auth not accepted"));

    socket->write(request);
    // Ten bytes are the length of a reply that carries an IPv4 address: four leading bytes, four
    // of address, two of port.
    auto replying = socket->reader().readExact(10, kSocksConnectReplyLimit,
                                               QStringLiteral("SOCKS5 CONNECT reply"));
    const std::optional<QByteArray> reply = co_await std::move(replying);
    // The second byte is the reply code, where 0 means success. An empty read becomes -1, which
    // takes the same error path and shows as "rep=-1".
    const int code = reply ? quint8(reply->at(1)) : -1;
    if (code != 0)
        throw SpeedTestError(QStringLiteral("SOCKS5 CONNECT failed (rep=%1)").arg(code));
    co_return socket;
}

// Shared start of the three phases: connect, send the mode header and wait until it is flushed.
// Since that wait ends before the caller gets the socket, the caller can start its clock and byte
// count with setup already behind it.
QCoro::Task<TunnelSocket::Handle> SpeedTestService::_openTestConnection(QString listen, quint16 port,
                                                                        int seconds)
{
    auto opening = _openTunnelSocket(listen, port);
    TunnelSocket::Handle socket = co_await std::move(opening);
    socket->write(modeHeader(seconds));
    auto sending = socket->flushed(kSendStallLimit);
    co_await std::move(sending);
    co_return socket;
}

// Sends probes one at a time, each waiting for its echo, so round trips never overlap. An empty
// read ends the loop early and the figures gathered so far are used; an exception from the read is
// not caught here and fails the run.
QCoro::Task<SpeedTestService::Latency> SpeedTestService::_runPing(QString listen)
{
    auto opening = _openTestConnection(listen, echoPort, kPingSeconds);
    TunnelSocket::Handle socket = co_await std::move(opening);

    QList<double> roundTrips;
    for (int probe = 0; probe < kPingProbes; ++probe) {
        const QByteArray frame = probeFrame();
        const auto sentAt = _timing.now();
        socket->write(frame);
        // Pushes the small frame out right after the time is taken, so that time spent in the
        // write queue does not add to the round trip.
        socket->flushNow();
        auto echoing = socket->reader().readExact(kProbeBytes, kEchoLimit,
                                                  QStringLiteral("latency probe"));
        const std::optional<QByteArray> echo = co_await std::move(echoing);
        if (!echo)
            break;
        // The first probe only warms the path up.
        if (probe > 0)
            roundTrips.append(millisecondsBetween(sentAt, _timing.now()));
        // The pause comes after the echo has been timed, so it spaces the probes without entering
        // a figure.
        auto pausing = QCoro::sleepFor(_timing.pingGap);
        co_await std::move(pausing);
    }
    auto closing = socket->close();
    co_await std::move(closing);
    co_return _summarise(roundTrips);
}

QCoro::Task<SpeedTestService::Throughput> SpeedTestService::_runDownload(QString listen,
                                                                        ProgressHandler onProgress)
{
    auto opening = _openTestConnection(listen, downloadPort, kTransferSeconds);
    TunnelSocket::Handle socket = co_await std::move(opening);

    // Taken once the connection is open and the header is out, which keeps connection setup out of
    // the average.
    const auto start = _timing.now();
    // A child of the connection, so it goes when the connection goes.
    auto *meter = new DownloadMeter(*_timing.clock, start, start + kDownloadDeadline,
                                    std::move(onProgress), socket.get());
    // The meter must be listening before the wait below begins, since it gathers the bytes that
    // the result is computed from.
    meter->listen(*socket->reader().takeStream());
    auto finishing = meter->finished(_timing.downloadCap);
    co_await std::move(finishing);
    meter->stopListening();
    if (meter->error())
        throw SpeedTestError(*meter->error());

    // The finish itself is the end: the loop's turn until this coroutine
    // resumed is not part of the download.
    const auto end = meter->finishedAt().value_or(_timing.now());
    // Copied out before the close, because the meter and its window belong to the socket.
    const Throughput result{meter->window().averageMbps(end), meter->window().peakMbps()};
    auto closing = socket->close();
    co_await std::move(closing);
    co_return result;
}

QCoro::Task<SpeedTestService::Throughput> SpeedTestService::_runUpload(QString listen,
                                                                      ProgressHandler onProgress)
{
    auto opening = _openTestConnection(listen, uploadPort, kTransferSeconds);
    TunnelSocket::Handle socket = co_await std::move(opening);

    // The window passes rates to `onProgress` while blocks go out; its byte total is corrected
    // twice below, first to everything sent and then to the endpoint's count.
    ThroughputWindow window(_timing.now(), std::move(onProgress));
    // The handshake and the header went out before: only payload counts.
    const qint64 sentBefore = socket->bytesSent();
    auto sending = _sendBlocks(*socket, window, sentBefore);
    co_await std::move(sending);
    // Blocks may still be queued when the sending time is over, so they are drained before the
    // total is taken.
    auto draining = socket->flushed(kSendStallLimit);
    co_await std::move(draining);
    socket->flushNow();
    if (!socket->isConnected())
        throw SpeedTestError(QStringLiteral("the upload connection closed before the phase ended"));
    window.setBytes(socket->bytesSent() - sentBefore);

    auto counting = _readCount(*socket);
    const std::optional<qint64> received = co_await std::move(counting);
    // The endpoint's count replaces the local one only if it is not larger. With 1,000,000 bytes
    // sent, a count of 900,000 is used, while 1,200,000 is logged and the local total stays.
    if (received && *received <= window.bytes())
        window.setBytes(*received);
    else if (received)
        Log::line(QStringLiteral("[speed_test] upload count %1 exceeds the %2 bytes sent; ignored")
                      .arg(*received).arg(window.bytes()));
    const Throughput result{window.averageMbps(_timing.now()), window.peakMbps()};
    auto closing = socket->close();
    co_await std::move(closing);
    co_return result;
}

// Writes the same block until the deadline, which is tested only between blocks, so a slow drain
// can carry the loop past it. Each turn adds just the growth since the last one: with 300,000
// payload bytes sent and 200,000 already in the window, 100,000 are added.
QCoro::Task<void> SpeedTestService::_sendBlocks(TunnelSocket &socket, ThroughputWindow &window,
                                               qint64 sentBefore)
{
    const auto deadline = _timing.now() + kUploadDuration;
    int sinceFlush = 0;
    while (_timing.now() < deadline) {
        // Bytes written into a closed connection go nowhere: counting them
        // would give a figure no link ever carried.
        if (!socket.isConnected())
            throw SpeedTestError(QStringLiteral("the upload connection closed before the phase ended"));
        socket.write(_uploadBlock);
        // Seven blocks in a row only yield to the event loop; the eighth waits for the drain and
        // restarts the count. This bounds what the loop can queue between drains to eight blocks.
        if (++sinceFlush < kBlocksPerFlush) {
            auto turn = socket.yieldToLoop();
            co_await std::move(turn);
        } else {
            auto draining = socket.flushed(kSendStallLimit);
            co_await std::move(draining);
            sinceFlush = 0;
        }
        // Only what the system took counts; the rest is still queued.
        window.add(socket.bytesSent() - sentBefore - window.bytes(), _timing.now());
    }
}

// Reads the endpoint's 8-byte total. A time-out or an empty read gives nullopt, and the caller
// keeps its own count; other errors pass through and fail the run.
QCoro::Task<std::optional<qint64>> SpeedTestService::_readCount(TunnelSocket &socket)
{
    std::optional<QByteArray> count;
    try {
        auto reading = socket.reader().readExact(kCountBytes, _timing.countWait,
                                                 QStringLiteral("upload count"));
        count = co_await std::move(reading);
    } catch (const SpeedTestError &error) {
        // No answer in time: the bytes this side queued stand.
        if (!error.isTimeout())
            throw;
    }
    if (!count)
        co_return std::nullopt;
    const quint64 received = qFromBigEndian<quint64>(count->constData());
    // The cap matters because a count of 2^63 or more would turn negative in a signed type and
    // then pass the caller's "not larger than sent" test.
    co_return qint64(std::min<quint64>(received, quint64(std::numeric_limits<qint64>::max())));
}
