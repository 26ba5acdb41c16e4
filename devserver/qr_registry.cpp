/*
 * Keeps the state of QR sign-ins from creation to collection. start() issues a nonce with a
 * lifetime, approve() or reject() settles it while it is pending, and poll() hands the approving
 * account out once. The public methods take _mutex, and the private helpers rely on the caller
 * holding it. Old entries are removed only when start() runs.
 */
#include "qr_registry.h"

#include "dev_clock.h"
#include "secrets.h"

namespace {

constexpr int kStartsPerMinute = 30;
constexpr int kApprovalsPerMinute = 10;
constexpr std::int64_t kMinute = 60;
// Expired nonces are remembered a while so that late polls read "expired".
constexpr std::int64_t kForgetAfterSeconds = 600;

} // namespace

std::optional<QrRegistry::Started> QrRegistry::start(const std::string &deviceLabel)
{
    std::lock_guard lock(_mutex);
    const auto now = DevClock::nowSeconds();
    _forgetOld(now);
    if (!_withinRate(_starts, kStartsPerMinute, now))
        return std::nullopt;
    // 16 random bytes give 32 hex digits, so a nonce has 35 characters with its prefix.
    Started started{Secrets::randomToken("qr_", 16), now + kTtlSeconds};
    _entries[started.nonce] = Entry{started.expiresAt, deviceLabel, {}, {}, Status::Pending, false};
    _latest = started.nonce;
    return started;
}

QrRegistry::Approval QrRegistry::approve(const std::string &nonce, const std::string &accountId,
                                         const std::string &deviceLabel)
{
    std::lock_guard lock(_mutex);
    const auto now = DevClock::nowSeconds();
    // Counted before the lookup, so attempts with unknown or used nonces also use up the account's
    // allowance.
    if (!_withinRate(_approvals[accountId], kApprovalsPerMinute, now))
        return Approval::RateLimited;
    const auto it = _entries.find(nonce);
    if (it == _entries.end() || it->second.expiresAt <= now)
        return Approval::Expired;
    if (it->second.status != Status::Pending)
        return Approval::Used;
    it->second.status = Status::Approved;
    it->second.accountId = accountId;
    it->second.approvalLabel = deviceLabel;
    return Approval::Ok;
}

bool QrRegistry::reject(const std::string &nonce)
{
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(nonce);
    if (it == _entries.end() || it->second.status != Status::Pending)
        return false;
    it->second.status = Status::Rejected;
    return true;
}

QrRegistry::Status QrRegistry::poll(const std::string &nonce, std::string &approvedAccountId,
                                    std::string &deviceLabel)
{
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(nonce);
    if (it == _entries.end())
        return Status::Expired;
    Entry &entry = it->second;
    // Checked before the expiry, so an approval given in time can still be collected after the
    // nonce runs out, until start() forgets the entry. collected makes the second poll read
    // Expired.
    if (entry.status == Status::Approved && !entry.collected) {
        entry.collected = true;
        approvedAccountId = entry.accountId;
        deviceLabel = entry.approvalLabel.empty() ? entry.startLabel : entry.approvalLabel;
        return Status::Approved;
    }
    if (entry.collected || entry.expiresAt <= DevClock::nowSeconds())
        return Status::Expired;
    return entry.status;
}

std::string QrRegistry::latestPending()
{
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(_latest);
    const bool pending = it != _entries.end() && it->second.status == Status::Pending
                         && it->second.expiresAt > DevClock::nowSeconds();
    return pending ? _latest : std::string();
}

// Sliding window of the last 60 seconds: at now = 100 a stamp of 40 is dropped and 41 stays.
// Refused calls are not recorded, so they do not prolong the wait.
bool QrRegistry::_withinRate(std::deque<std::int64_t> &window, int limit, std::int64_t now)
{
    while (!window.empty() && window.front() <= now - kMinute)
        window.pop_front();
    if (static_cast<int>(window.size()) >= limit)
        return false;
    window.push_back(now);
    return true;
}

void QrRegistry::_forgetOld(std::int64_t now)
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A nonce started at 1000 expires at 1120 and is kept through 1720.
        if (it->second.expiresAt + kForgetAfterSeconds < now)
            it = _entries.erase(it);
        else
            ++it;
    }
}
