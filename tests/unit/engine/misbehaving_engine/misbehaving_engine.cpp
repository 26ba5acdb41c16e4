// A deliberately faulty engine library for the binding's tests. It exports
// most of the engine's functions, each misbehaving in one known way, plus a
// few test-only controls. KorvexStopTunnel is missing on purpose.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#define ENGINE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::atomic<int> issued{0};
std::atomic<int> freed{0};

std::mutex startMutex;
std::condition_variable startReleased;
bool released = false;
std::atomic<int> startsWaiting{0};

char *issue(const std::string &text)
{
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    issued.fetch_add(1);
    return copy;
}

} // namespace

// ---- the engine's exports ----

ENGINE_EXPORT void KorvexFreeString(char *text)
{
    freed.fetch_add(1);
    std::free(text);
}

// Never returns until the test releases it.
ENGINE_EXPORT char *KorvexStartTunnel(const char *)
{
    std::unique_lock lock(startMutex);
    startsWaiting.fetch_add(1);
    startReleased.wait(lock, [] { return released; });
    startsWaiting.fetch_sub(1);
    return issue("");
}

// Echoes the request so that the UTF-8 round trip can be checked.
ENGINE_EXPORT char *KorvexStartDesktopVPN(const char *request)
{
    return issue(request);
}

ENGINE_EXPORT char *KorvexGetStats()
{
    return issue(R"({"bytes_up":5,"bytes_down":7,"connected":true,"conn_state":"connected"})");
}

ENGINE_EXPORT char *KorvexGetConnectionState()
{
    return nullptr;
}

// An unpaired continuation byte and a truncated sequence.
ENGINE_EXPORT char *KorvexGetListenAddr()
{
    return issue("127.0.0.1:\x80\xC3");
}

// An encoded surrogate: looks like UTF-8, is not.
ENGINE_EXPORT char *KorvexGetPolicyStatus()
{
    return issue("{\"name\":\"\xED\xA0\x80\"}");
}

ENGINE_EXPORT char *KorvexSetKillSwitch(std::int32_t enabled)
{
    return issue(enabled == 1 ? "on" : enabled == 0 ? "off" : "bad flag");
}

ENGINE_EXPORT char *KorvexSetDNSUpstream(const char *upstream)
{
    return issue(upstream);
}

ENGINE_EXPORT char *KorvexTestConnection(const char *server, const char *sni, const char *fp)
{
    return issue(std::string(R"({"latency_ms":3,"error":")") + server + "|" + sni + "|" + fp
                 + "\"}");
}

ENGINE_EXPORT char *KorvexTestConnectionFull(const char *server, const char *sni, const char *fp,
                                             const char *transport, const char *psk)
{
    return issue(std::string(server) + "|" + sni + "|" + fp + "|" + transport + "|" + psk);
}

ENGINE_EXPORT char *KorvexRecoverNetworking()
{
    return issue("");
}

ENGINE_EXPORT char *KorvexRefreshPolicy()
{
    return issue("");
}

ENGINE_EXPORT char *KorvexSetPolicyCategoryEnabled(const char *code, std::int32_t enabled)
{
    return issue(std::string(code) + "=" + std::to_string(enabled));
}

ENGINE_EXPORT char *KorvexClearPolicyCategoryOverride(const char *code)
{
    return issue(code);
}

ENGINE_EXPORT char *KorvexSetUserPolicyOverlay(std::int32_t disabled, const char *overlay)
{
    return issue(std::to_string(disabled) + overlay);
}

ENGINE_EXPORT char *KorvexInstallAutostart(const char *argument)
{
    return issue(std::string("[") + argument + "]");
}

ENGINE_EXPORT char *KorvexUninstallAutostart()
{
    return issue("");
}

ENGINE_EXPORT std::int32_t KorvexIsAutostartInstalled()
{
    return 7;
}

// ---- test-only controls ----

ENGINE_EXPORT int KorvexTestIssuedCount()
{
    return issued.load();
}

ENGINE_EXPORT int KorvexTestFreedCount()
{
    return freed.load();
}

ENGINE_EXPORT int KorvexTestStartsWaiting()
{
    return startsWaiting.load();
}

ENGINE_EXPORT void KorvexTestReleaseStarts()
{
    {
        std::lock_guard lock(startMutex);
        released = true;
    }
    startReleased.notify_all();
}
