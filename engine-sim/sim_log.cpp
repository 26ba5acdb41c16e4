/*
 * Appends timestamped lines to a log file, working out the path and creating missing folders anew
 * for each line. One process-wide mutex serialises the writers. Logging is best effort: when a
 * step fails, the line is lost and the caller is not told.
 */
#include "sim_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

std::mutex &writeMutex()
{
    // Never destroyed: connection threads may still log while the process exits.
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

void SimLog::line(std::string_view text)
{
    // The timestamp is taken before the lock, so lines from competing threads can land slightly
    // out of time order.
    std::string entry = _timestamp() + " [korvex-engine] ";
    entry.append(text);
    entry.push_back('\n');

    const std::lock_guard lock(writeMutex());
    const auto file = path();
    if (file.empty() || !_makeParents(file))
        return;
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const auto written = ::write(fd, entry.data(), entry.size());
    ::close(fd);
}

// An empty result means that no location could be determined, and line() then writes nothing.
std::string SimLog::path()
{
    if (auto overridden = environment("KORVEX_SIM_LOG_FILE"); !overridden.empty())
        return overridden;
    auto stateHome = environment("XDG_STATE_HOME");
    if (stateHome.empty()) {
        const auto home = environment("HOME");
        if (home.empty())
            return {};
        stateHome = home + "/.local/state";
    }
    return stateHome + "/korvex/korvex.log";
}

std::string SimLog::_timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            now.time_since_epoch()).count() % 1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // Adding 1000 keeps the leading zeros: 7 becomes "1007" and then "007".
    const auto fraction = std::to_string(1000 + millis).substr(1); // zero-padded to 3 digits
    return std::string(text) + "." + fraction;
}

// For "/a/b/c.log" this creates "/a" and then "/a/b"; the last part is left to open(). The search
// starts at 1 to skip the root slash, and a folder that already exists counts as success.
bool SimLog::_makeParents(const std::string &file)
{
    for (auto slash = file.find('/', 1); slash != std::string::npos;
         slash = file.find('/', slash + 1)) {
        const auto folder = file.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}
