#pragma once

#include "state_file.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// Who is signing in, as the sign-in bodies and the request tell.
struct SignInRequest
{
    std::string deviceId;
    std::string deviceLabel;
    std::string platform;
    std::string ipAddress;
    std::string userAgent;
};

// The account and sign-in session an access token belongs to.
struct Caller
{
    std::string accountId;
    std::string sessionId;
};

// The server's accounts with their devices and sign-in sessions, and the
// tokens that stand for those sessions. Tokens are kept only as digests.
// Every method is safe to call from the server's worker threads; the whole
// state is written to the state file after each change.
class AccountDirectory
{
public:
    using Json = nlohmann::ordered_json;

    enum class Outcome { Ok, InvalidCredentials, DeviceLimitReached, EmailTaken };

    struct SignInResult
    {
        Outcome outcome = Outcome::Ok;
        Json session; // "access_token", "refresh_token", "token_type", "expires_in"
        std::string accountId;
    };

    AccountDirectory(StateFile file, Json seed, std::int64_t accessTtlSeconds,
                     std::int64_t refreshTtlSeconds);

    static int deviceLimitFor(const std::string &plan);

    SignInResult signInWithPassword(const std::string &email, const std::string &password,
                                    const SignInRequest &request);
    SignInResult signInWithPassphrase(const std::string &accountNumber,
                                      const std::string &passphrase, const SignInRequest &request);
    SignInResult registerEmail(const std::string &email, const std::string &password,
                               const std::string &referralCode, const SignInRequest &request);
    // The result's session also carries "account_number" and "passphrase".
    SignInResult passphraseSignup(const std::string &referralCode, const SignInRequest &request);
    // A session for an account whose signed-in device approved a QR sign-in.
    Json issueApprovedSession(const std::string &accountId, const SignInRequest &request);

    // Rotates: the old refresh token and its access token stop working.
    std::optional<Json> refresh(const std::string &refreshToken);
    void logout(const std::string &refreshToken);
    std::optional<Caller> authenticate(const std::string &accessToken);

    // Runs f(account) under the lock; update() writes the state afterwards.
    template<typename F>
    auto read(const std::string &accountId, F &&f)
    {
        std::lock_guard lock(_mutex);
        return f(_account(accountId));
    }
    template<typename F>
    auto update(const std::string &accountId, F &&f)
    {
        std::lock_guard lock(_mutex);
        struct Saver
        {
            AccountDirectory *self;
            ~Saver() { self->_save(); }
        } saver{this};
        return f(_account(accountId));
    }
    // Runs f(state) under the lock and writes the state afterwards.
    template<typename F>
    auto updateState(F &&f)
    {
        std::lock_guard lock(_mutex);
        struct Saver
        {
            AccountDirectory *self;
            ~Saver() { self->_save(); }
        } saver{this};
        return f(_state);
    }

    // For development controls: token lifetimes, forced expiry, a fresh seed.
    void setLifetimes(std::int64_t accessTtlSeconds, std::int64_t refreshTtlSeconds);
    Json lifetimes();
    int expireAccessTokens();
    void reset(Json seed);

private:
    Json &_account(const std::string &accountId);
    Json *_findBy(const char *key, const std::string &value);
    SignInResult _openSession(Json &account, const SignInRequest &request, bool withDevice);
    Json _issueTokens(Json &session);
    bool _admitDevice(Json &account, const SignInRequest &request);
    Json *_sessionByDigest(const char *key, const std::string &digest, Json **account);
    void _dropExpiredSessions(Json &account, std::int64_t now);
    void _save();

    std::mutex _mutex;
    StateFile _file;
    Json _state;
    std::int64_t _accessTtl;
    std::int64_t _refreshTtl;
};
