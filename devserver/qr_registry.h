#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// QR sign-in: nonces waiting to be shown, approved on a signed-in device, and
// collected by polling. Nonces live in memory only and for a short time.
class QrRegistry
{
public:
    enum class Status { Pending, Approved, Rejected, Expired };
    enum class Approval { Ok, Used, Expired, RateLimited };

    static constexpr std::int64_t kTtlSeconds = 120;

    struct Started
    {
        std::string nonce;
        std::int64_t expiresAt = 0;
    };

    // None when too many nonces were started in the last minute.
    std::optional<Started> start(const std::string &deviceLabel);
    // Approval by a signed-in account; the session is handed out at the next poll.
    Approval approve(const std::string &nonce, const std::string &accountId,
                     const std::string &deviceLabel);
    bool reject(const std::string &nonce);
    // A poll of an approved nonce returns the approving account once; later
    // polls see the nonce as expired.
    Status poll(const std::string &nonce, std::string &approvedAccountId, std::string &deviceLabel);
    // Development control: the most recent pending nonce.
    std::string latestPending();

private:
    struct Entry
    {
        std::int64_t expiresAt = 0;
        std::string startLabel;
        std::string approvalLabel;
        std::string accountId;
        Status status = Status::Pending;
        bool collected = false;
    };

    static bool _withinRate(std::deque<std::int64_t> &window, int limit, std::int64_t now);
    void _forgetOld(std::int64_t now);

    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    std::string _latest;
    std::deque<std::int64_t> _starts;
    std::map<std::string, std::deque<std::int64_t>> _approvals;
};
