/*
 * Keeps accounts, their devices and their sessions in one JSON document, guarded by a mutex and
 * written out through the state file. A sign-in finds the account, checks the secret, admits the
 * device and opens a session, whose tokens go back to the client while only their digests are
 * stored. Later calls hash the token they are given and search for the session with that digest.
 * Public methods that touch the state take the lock; the underscored helpers expect it to be held
 * already and must not lock again.
 */
#include "account_directory.h"

#include "dev_clock.h"
#include "secrets.h"
#include "seed_data.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kFreeDeviceLimit = 2;
constexpr int kProDeviceLimit = 5;
constexpr int kDedicatedDeviceLimit = 10;

// This is where the plain tokens leave the directory; expires_in is the access token's lifetime in
// seconds, not a point in time.
Json publicSession(const std::string &access, const std::string &refresh, std::int64_t expiresIn)
{
    Json session;
    session["access_token"] = access;
    session["refresh_token"] = refresh;
    session["token_type"] = "Bearer";
    session["expires_in"] = expiresIn;
    return session;
}

} // namespace

// A stored document wins over the seed, which is used only when nothing loads or the loaded value
// is not an object. Saving at once puts the chosen state on disk before the first request.
AccountDirectory::AccountDirectory(StateFile file, Json seed, std::int64_t accessTtlSeconds,
                                   std::int64_t refreshTtlSeconds)
    : _file(std::move(file))
    , _accessTtl(accessTtlSeconds)
    , _refreshTtl(refreshTtlSeconds)
{
    auto stored = _file.load();
    _state = stored && stored->is_object() ? std::move(*stored) : std::move(seed);
    _save();
}

// Any plan name other than the two tested, including an unknown one, gets the free limit of 2.
int AccountDirectory::deviceLimitFor(const std::string &plan)
{
    if (plan == "dedicated")
        return kDedicatedDeviceLimit;
    if (plan == "pro")
        return kProDeviceLimit;
    return kFreeDeviceLimit;
}

AccountDirectory::SignInResult AccountDirectory::signInWithPassword(
    const std::string &email, const std::string &password, const SignInRequest &request)
{
    std::lock_guard lock(_mutex);
    Json *account = _findBy("email", SeedData::normalEmail(email));
    // The order matters: the account must exist and have a password hash before the hash is read.
    // All three failures give the same outcome, so the reply does not reveal whether the address
    // is registered.
    if (!account || !account->contains("password_hash")
        || !Secrets::verifyPassword(password, (*account)["password_hash"].get<std::string>()))
        return {Outcome::InvalidCredentials, {}, {}};
    return _openSession(*account, request, true);
}

AccountDirectory::SignInResult AccountDirectory::signInWithPassphrase(
    const std::string &accountNumber, const std::string &passphrase, const SignInRequest &request)
{
    std::lock_guard lock(_mutex);
    // The number and the passphrase are normalised before comparison, so spelling variants that
    // normalise alike are accepted.
    Json *account = _findBy("account_number", SeedData::normalAccountNumber(accountNumber));
    if (!account || !account->contains("passphrase_hash")
        || !Secrets::verifyPassword(SeedData::normalPassphrase(passphrase),
                                    (*account)["passphrase_hash"].get<std::string>()))
        return {Outcome::InvalidCredentials, {}, {}};
    return _openSession(*account, request, true);
}

AccountDirectory::SignInResult AccountDirectory::registerEmail(const std::string &email,
                                                               const std::string &password,
                                                               const std::string &referralCode,
                                                               const SignInRequest &request)
{
    std::lock_guard lock(_mutex);
    // The normalised form is used for both the duplicate check and the stored value, which is what
    // lets signInWithPassword find the account later.
    const std::string normal = SeedData::normalEmail(email);
    if (_findBy("email", normal))
        return {Outcome::EmailTaken, {}, {}};
    Json account = SeedData::newAccount(DevClock::nowSeconds());
    account["email"] = normal;
    account["password_hash"] = Secrets::hashPassword(password);
    account["referred_by"] = referralCode;
    _state["accounts"].push_back(std::move(account));
    // The local account has been moved from, so the session must be opened on the element now in
    // the array. A new session added to a local copy would be lost.
    auto result = _openSession(_state["accounts"].back(), request, true);
    _save();
    return result;
}

AccountDirectory::SignInResult AccountDirectory::passphraseSignup(const std::string &referralCode,
                                                                  const SignInRequest &request)
{
    std::lock_guard lock(_mutex);
    Json account = SeedData::newAccount(DevClock::nowSeconds());
    std::string number;
    // Draws again until no account has the number, which keeps account numbers unique. The lock is
    // held from this check to the insertion, so no other signup can take the number in between.
    do {
        number = SeedData::newAccountNumber();
    } while (_findBy("account_number", number));
    const std::string passphrase = SeedData::newPassphrase();
    account["account_number"] = number;
    account["passphrase_hash"] = Secrets::hashPassword(passphrase);
    account["referred_by"] = referralCode;
    _state["accounts"].push_back(std::move(account));
    auto result = _openSession(_state["accounts"].back(), request, true);
    // The passphrase is returned in clear here, while the state keeps only its hash; it cannot be
    // read back later.
    result.session["account_number"] = number;
    result.session["passphrase"] = passphrase;
    _save();
    return result;
}

Json AccountDirectory::issueApprovedSession(const std::string &accountId,
                                            const SignInRequest &request)
{
    std::lock_guard lock(_mutex);
    // Opened without a device, so the device limit is not checked and the session can be returned
    // without looking at the outcome. An unknown account id throws std::out_of_range.
    auto result = _openSession(_account(accountId), request, false);
    _save();
    return result.session;
}

std::optional<Json> AccountDirectory::refresh(const std::string &refreshToken)
{
    std::lock_guard lock(_mutex);
    Json *account = nullptr;
    Json *session = _sessionByDigest("refresh_hash", Secrets::sha256Hex(refreshToken), &account);
    if (!session || (*session)["refresh_expires"].get<std::int64_t>() <= DevClock::nowSeconds())
        return std::nullopt;
    // Issuing overwrites both digests in the same session, so the old refresh token and the old
    // access token stop matching while the session keeps its id.
    Json issued = _issueTokens(*session);
    _save();
    return issued;
}

void AccountDirectory::logout(const std::string &refreshToken)
{
    std::lock_guard lock(_mutex);
    Json *account = nullptr;
    Json *session = _sessionByDigest("refresh_hash", Secrets::sha256Hex(refreshToken), &account);
    if (!session)
        return;
    // Copied out before the erase, because removal shifts the array elements that the session
    // pointer refers to.
    const std::string id = (*session)["id"].get<std::string>();
    auto &sessions = (*account)["sessions"];
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                  [&](const Json &s) { return s["id"] == id; }),
                   sessions.end());
    _save();
}

std::optional<Caller> AccountDirectory::authenticate(const std::string &accessToken)
{
    if (accessToken.empty())
        return std::nullopt;
    std::lock_guard lock(_mutex);
    Json *account = nullptr;
    Json *session = _sessionByDigest("access_hash", Secrets::sha256Hex(accessToken), &account);
    const auto now = DevClock::nowSeconds();
    if (!session || (*session)["access_expires"].get<std::int64_t>() <= now)
        return std::nullopt;
    (*session)["last_used_at"] = DevClock::iso(now);
    // Returns copies of the ids, not pointers into the state, so the result stays valid after the
    // lock is released. The new last_used_at is changed in memory and reaches the file with the
    // next save.
    return Caller{(*account)["account_id"].get<std::string>(), (*session)["id"].get<std::string>()};
}

// Affects tokens issued from now on; expiry times already written into sessions stay as they are.
// The values are not part of the saved state.
void AccountDirectory::setLifetimes(std::int64_t accessTtlSeconds, std::int64_t refreshTtlSeconds)
{
    std::lock_guard lock(_mutex);
    _accessTtl = accessTtlSeconds;
    _refreshTtl = refreshTtlSeconds;
}

Json AccountDirectory::lifetimes()
{
    std::lock_guard lock(_mutex);
    Json body;
    body["access_ttl_seconds"] = _accessTtl;
    body["refresh_ttl_seconds"] = _refreshTtl;
    return body;
}

int AccountDirectory::expireAccessTokens()
{
    std::lock_guard lock(_mutex);
    int expired = 0;
    // One second back is enough, since authenticate treats an expiry at or before now as over.
    // Refresh expiries are untouched, so clients can still obtain new tokens. The count covers all
    // sessions, including those that had already expired.
    const auto past = DevClock::nowSeconds() - 1;
    for (auto &account : _state["accounts"]) {
        for (auto &session : account["sessions"]) {
            session["access_expires"] = past;
            ++expired;
        }
    }
    _save();
    return expired;
}

// Replaces the whole document, sessions included, but keeps the current token lifetimes.
void AccountDirectory::reset(Json seed)
{
    std::lock_guard lock(_mutex);
    _state = std::move(seed);
    _save();
}

Json &AccountDirectory::_account(const std::string &accountId)
{
    Json *account = _findBy("account_id", accountId);
    if (!account)
        throw std::out_of_range("no account " + accountId);
    return *account;
}

Json *AccountDirectory::_findBy(const char *key, const std::string &value)
{
    // An empty value finds nothing, so an account holding an empty string in this field cannot be
    // matched by blank input. The returned pointer goes stale once the accounts array changes.
    if (value.empty())
        return nullptr;
    for (auto &account : _state["accounts"]) {
        const auto it = account.find(key);
        if (it != account.end() && it->is_string() && it->get<std::string>() == value)
            return &account;
    }
    return nullptr;
}

// Expired sessions go first, then the device is admitted, and only then is a session created, so a
// refused device leaves no session behind. Saves on success, so the sign-in methods need not.
AccountDirectory::SignInResult AccountDirectory::_openSession(Json &account,
                                                              const SignInRequest &request,
                                                              bool withDevice)
{
    const auto now = DevClock::nowSeconds();
    _dropExpiredSessions(account, now);
    if (withDevice && !_admitDevice(account, request))
        return {Outcome::DeviceLimitReached, {}, {}};
    Json session;
    session["id"] = Secrets::randomToken("ses_", 8);
    session["device_key"] = withDevice ? request.deviceId : std::string();
    session["device_label"] = request.deviceLabel;
    session["ip_address"] = request.ipAddress;
    session["user_agent"] = request.userAgent;
    session["created_at"] = DevClock::iso(now);
    session["last_used_at"] = DevClock::iso(now);
    account["sessions"].push_back(std::move(session));
    // Tokens are issued on the stored element because the digests and expiry times are written
    // into the session passed in.
    Json issued = _issueTokens(account["sessions"].back());
    _save();
    return {Outcome::Ok, std::move(issued), account["account_id"].get<std::string>()};
}

Json AccountDirectory::_issueTokens(Json &session)
{
    const auto now = DevClock::nowSeconds();
    const std::string access = Secrets::randomToken("kvx_at_");
    const std::string refresh = Secrets::randomToken("kvx_rt_");
    session["access_hash"] = Secrets::sha256Hex(access);
    session["refresh_hash"] = Secrets::sha256Hex(refresh);
    // With now at 1000, an access lifetime of 60 and a refresh lifetime of 600, these become 1060
    // and 1600. The expires_at text below follows the refresh time, as that is when the session
    // itself ends.
    session["access_expires"] = now + _accessTtl;
    session["refresh_expires"] = now + _refreshTtl;
    session["expires_at"] = DevClock::iso(now + _refreshTtl);
    session["last_used_at"] = DevClock::iso(now);
    return publicSession(access, refresh, _accessTtl);
}

// A device already known by its key is let in without a limit check, so a full account can still
// sign in from its existing devices. Its name and last_seen are refreshed.
bool AccountDirectory::_admitDevice(Json &account, const SignInRequest &request)
{
    const std::string now = DevClock::nowIso();
    for (auto &device : account["devices"]) {
        if (device["device_key"] == request.deviceId) {
            device["last_seen"] = now;
            device["name"] = request.deviceLabel;
            return true;
        }
    }
    const auto limit = deviceLimitFor(account["plan"].get<std::string>());
    // Compared before adding: a free account with 1 device may add a second, and with 2 the next
    // is refused.
    if (static_cast<int>(account["devices"].size()) >= limit)
        return false;
    Json device;
    device["id"] = Secrets::randomToken("dev_", 8);
    device["device_key"] = request.deviceId;
    device["name"] = request.deviceLabel;
    device["platform"] = request.platform;
    device["created_at"] = now;
    device["last_seen"] = now;
    account["devices"].push_back(std::move(device));
    return true;
}

// Scans the sessions of each account and sets the account pointer only on a match, so callers must
// test the returned session before using it.
Json *AccountDirectory::_sessionByDigest(const char *key, const std::string &digest, Json **account)
{
    for (auto &candidate : _state["accounts"]) {
        for (auto &session : candidate["sessions"]) {
            if (session[key] == digest) {
                *account = &candidate;
                return &session;
            }
        }
    }
    return nullptr;
}

void AccountDirectory::_dropExpiredSessions(Json &account, std::int64_t now)
{
    auto &sessions = account["sessions"];
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                  [&](const Json &s) {
                                      // Judged by the refresh expiry: a session whose access token
                                      // has run out can still be renewed and must stay.
                                      return s["refresh_expires"].get<std::int64_t>() <= now;
                                  }),
                   sessions.end());
}

void AccountDirectory::_save()
{
    _file.save(_state);
}
