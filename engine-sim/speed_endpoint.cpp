/*
 * Plays the server side of a speed test on a connection that the SOCKS session has already
 * accepted. A short header gives the test time, and the port then selects a paced download, a
 * paced upload or an echo. The download and upload loops ask a pacer how much may move, wait for
 * the socket, move that much and report it back. Bytes are added to the shared traffic counters as
 * they pass. The socket is borrowed and must outlive run().
 */
#include "speed_endpoint.h"

#include "endpoint_pace.h"
#include "socket_io.h"
#include "stop_signal.h"
#include "throughput_pacer.h"
#include "traffic_counters.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHeaderBytes = 4;
constexpr std::uint8_t kHeaderVersion = 1;
constexpr int kMaxTestSeconds = 30;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr auto kHeaderTimeLimit = 5s;
// How long to wait before asking the pacer again when it allows nothing.
constexpr auto kPaceStep = 5ms;
// After the announced upload time the client still flushes what it queued,
// and what the buffers hold still crosses the line at its pace. The count
// goes out once the data has been quiet this long (short: the quiet time
// counts against the client's figure)...
constexpr auto kUploadQuietTime = 50ms;
// ...or at the latest this long after the announced end, inside the three
// seconds the client waits for it.
constexpr auto kUploadGraceTime = 2500ms;
// Applies to each probe anew, not to the whole echo test.
constexpr auto kEchoIdleLimit = 10s;
constexpr auto kReplyTimeLimit = 5s;
constexpr auto kLingerLimit = 3s;

// Fills the block from a fixed seed, so it is the same each time. The unsigned arithmetic wraps by
// design, and the top byte is used because the low bits of such a generator repeat soonest.
std::vector<char> patternBlock()
{
    std::vector<char> block(kChunkBytes);
    std::uint32_t state = 0x9e3779b9u;
    for (auto &byte : block) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return block;
}

} // namespace

// Compares addresses as numbers without any lookup: inet_pton turns down names and IPv6 text,
// which then go to the relay. The port test relies on the three ports being consecutive.
bool SpeedEndpoint::answers(const std::string &host, std::uint16_t port)
{
    in_addr target{};
    in_addr endpoint{};
    if (::inet_pton(AF_INET, host.c_str(), &target) != 1)
        return false;
    ::inet_pton(AF_INET, address, &endpoint);
    return target.s_addr == endpoint.s_addr && port >= downloadPort && port <= echoPort;
}

SpeedEndpoint::SpeedEndpoint(int client, std::uint16_t port, const StopSignal &stop,
                             TrafficCounters &counters)
    : _client(client), _port(port), _stop(stop), _counters(counters)
{
}

void SpeedEndpoint::run()
{
    const auto duration = _readHeader();
    if (!duration)
        return;
    switch (_port) {
    case downloadPort:
        _download(*duration);
        break;
    case uploadPort:
        _upload(*duration);
        break;
    // answers() lets through only the three known ports, so this is the echo port.
    default:
        _echo();
        break;
    }
}

std::optional<std::chrono::seconds> SpeedEndpoint::_readHeader()
{
    std::array<std::uint8_t, kHeaderBytes> header{};
    if (!SocketIo::readExact(_client, header.data(), header.size(), &_stop,
                             Clock::now() + kHeaderTimeLimit))
        return std::nullopt;
    // The header counts as traffic even when its version is then refused.
    _counters.bytesUp += header.size();
    if (header[0] != kHeaderVersion)
        return std::nullopt;
    // Keeps the time usable whatever was asked: 0 becomes 1 second, 200 becomes 30.
    return std::chrono::seconds(std::clamp<int>(header[1], 1, kMaxTestSeconds));
}

void SpeedEndpoint::_download(std::chrono::seconds duration)
{
    const auto block = patternBlock();
    ThroughputPacer pacer(EndpointPace::fromEnvironment().download(), kChunkBytes);
    const auto deadline = Clock::now() + duration;

    while (Clock::now() < deadline) {
        const auto allowed = std::min<std::uint64_t>(pacer.allowance(), block.size());
        // Without allowance POLLOUT is left out, because a writable socket would end the wait at
        // once and the loop would spin. POLLIN stays in to notice a client that hangs up.
        const short events = allowed > 0 ? (POLLIN | POLLOUT) : POLLIN;
        const auto until = allowed > 0 ? deadline : std::min(deadline, Clock::now() + kPaceStep);
        short revents = 0;
        const auto wait = SocketIo::waitFor(_client, events, &_stop, until, &revents);
        if (wait == SocketIo::Wait::Stopped || wait == SocketIo::Wait::Failed)
            return;
        if (wait == SocketIo::Wait::TimedOut)
            continue;
        if ((revents & (POLLIN | POLLHUP | POLLERR)) && !_discardIncoming())
            return; // the client hung up: the test is over for it
        if (!(revents & POLLOUT))
            continue;
        // The kernel may take less than offered, so only n is counted and charged to the pacer.
        // The next send starts at the top of the block again. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE.
        const auto n = ::send(_client, block.data(), allowed, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return;
        if (n > 0) {
            _counters.bytesDown += std::uint64_t(n);
            pacer.consumed(std::uint64_t(n));
        }
    }
    // Reached only when the time has run out; the other exits leave at once.
    SocketIo::closeGracefully(_client, &_stop, kLingerLimit);
}

// Sends the count when the client half-closes, when data has been quiet after the announced time,
// or at hardEnd. For a 10 second test with the last data at 10.02 s, the count goes out at about
// 10.07 s; steady data would be cut at 12.5 s. A stop or a socket error ends it without a count.
void SpeedEndpoint::_upload(std::chrono::seconds duration)
{
    ThroughputPacer pacer(EndpointPace::fromEnvironment().upload(), kChunkBytes);
    const auto phaseEnd = Clock::now() + duration;
    const auto hardEnd = phaseEnd + kUploadGraceTime;
    auto lastData = Clock::now();
    std::uint64_t received = 0;

    for (;;) {
        const auto now = Clock::now();
        const bool phaseOver = now >= phaseEnd;
        if (now >= hardEnd || (phaseOver && now - lastData >= kUploadQuietTime))
            break;
        // The pace holds after the announced time too: a link does not speed
        // up because the sender has stopped queueing.
        const auto allowed = std::min<std::uint64_t>(pacer.allowance(), kChunkBytes);
        // Wakes up for whatever comes first: a new allowance, the end of the quiet time, or the
        // end of the announced time.
        const auto until = allowed == 0 ? now + kPaceStep
                           : phaseOver  ? std::min(hardEnd, lastData + kUploadQuietTime)
                                        : phaseEnd;
        const auto wait = SocketIo::waitFor(_client, allowed > 0 ? POLLIN : 0, &_stop, until);
        if (wait == SocketIo::Wait::Stopped || wait == SocketIo::Wait::Failed)
            return;
        // Data beyond the allowance stays unread in the kernel, so TCP flow control slows the
        // sender to the pace.
        if (wait == SocketIo::Wait::TimedOut || allowed == 0)
            continue;
        bool ended = false;
        const auto before = received;
        if (!_readUploadChunk(allowed, received, ended))
            return;
        if (ended)
            break; // the client half-closed: it has sent everything
        // A read that found nothing also succeeds, and it must not restart the quiet time.
        if (received != before) {
            pacer.consumed(received - before);
            lastData = Clock::now();
        }
    }
    _sendCount(received);
}

// Returns false only for a real receive error. limit must be above 0, as recv with a zero size
// returns 0 and would look like the end of the data.
bool SpeedEndpoint::_readUploadChunk(std::uint64_t limit, std::uint64_t &received, bool &ended)
{
    std::array<char, kChunkBytes> buffer;
    const auto n = ::recv(_client, buffer.data(), std::min<std::uint64_t>(limit, buffer.size()), 0);
    if (n > 0) {
        received += std::uint64_t(n);
        _counters.bytesUp += std::uint64_t(n);
        return true;
    }
    if (n == 0) {
        ended = true;
        return true;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void SpeedEndpoint::_sendCount(std::uint64_t received)
{
    std::array<std::uint8_t, 8> count{};
    // Writes the count high byte first: 1000 is 0x3e8, so the last two bytes are 0x03 and 0xe8.
    for (int i = 7; i >= 0; --i) {
        count[std::size_t(i)] = std::uint8_t(received & 0xff);
        received >>= 8;
    }
    if (!SocketIo::writeAll(_client, count.data(), count.size(), &_stop,
                            Clock::now() + kReplyTimeLimit))
        return;
    _counters.bytesDown += count.size();
    SocketIo::closeGracefully(_client, &_stop, kLingerLimit);
}

void SpeedEndpoint::_echo()
{
    std::array<char, 8> probe{};
    for (;;) {
        // Only complete probes are echoed; a close or a silence in the middle of one ends the
        // test.
        if (!SocketIo::readExact(_client, probe.data(), probe.size(), &_stop,
                                 Clock::now() + kEchoIdleLimit))
            return;
        _counters.bytesUp += probe.size();
        if (!SocketIo::writeAll(_client, probe.data(), probe.size(), &_stop,
                                Clock::now() + kReplyTimeLimit))
            return;
        _counters.bytesDown += probe.size();
    }
}

// Reads once, up to 4096 bytes; the download loop comes back while more is waiting. False means
// that the client closed its side or the socket failed.
bool SpeedEndpoint::_discardIncoming()
{
    std::array<char, 4096> sink;
    const auto n = ::recv(_client, sink.data(), sink.size(), 0);
    if (n > 0) {
        _counters.bytesUp += std::uint64_t(n);
        return true;
    }
    if (n == 0)
        return false;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}
