/*
 * Installs, removes and detects the desktop entry that starts the client with the session. The
 * location is worked out from the environment on every call, so an entry installed under one set
 * of variables is not found under another. Installing creates the folders, builds the text and
 * replaces the file by a rename, so a reader sees either the old entry or the complete new one.
 */
#include "autostart_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char *kFileName = "korvex.desktop";

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string failure(const std::string &what, int error)
{
    return what + ": " + std::strerror(error);
}

} // namespace

std::string AutostartEntry::directory()
{
    // An empty variable counts as unset and falls through to the next choice. The override is used
    // as it stands, without an autostart subfolder. An empty result means no folder is known, and
    // callers must check for it before building a path.
    if (auto overridden = environment("KORVEX_SIM_AUTOSTART_DIR"); !overridden.empty())
        return overridden;
    if (auto config = environment("XDG_CONFIG_HOME"); !config.empty())
        return config + "/autostart";
    const auto home = environment("HOME");
    return home.empty() ? std::string() : home + "/.config/autostart";
}

std::string AutostartEntry::filePath()
{
    const auto folder = directory();
    return folder.empty() ? std::string() : folder + "/" + kFileName;
}

std::string AutostartEntry::install()
{
    const auto folder = directory();
    if (folder.empty())
        return "cannot install autostart: no home folder";
    if (!_makeFolders(folder))
        return failure("cannot create " + folder, errno);
    return _writeAtomically(filePath(), _contents());
}

std::string AutostartEntry::uninstall()
{
    const auto path = filePath();
    // A missing file counts as removed, so the call can be repeated.
    if (path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT)
        return {};
    return failure("cannot remove " + path, errno);
}

bool AutostartEntry::installed()
{
    const auto path = filePath();
    struct stat info{};
    // stat follows symbolic links, so a link to a regular file counts as installed, while a folder
    // of that name does not.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string AutostartEntry::_contents()
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Korvex\n"
           "Comment=Korvex VPN client\n"
           "Exec=" + _quoteForExec(_executable()) + "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string AutostartEntry::_executable()
{
    std::vector<char> buffer(4096);
    // readlink adds no terminator, so the string is built from the returned length. If the link
    // cannot be read, the bare command name is used.
    const auto length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), std::size_t(length)) : std::string("korvex");
}

std::string AutostartEntry::_quoteForExec(const std::string &argument)
{
    // Two layers: inside a quoted Exec argument " ` $ \ take a backslash, and
    // the key file then wants every backslash doubled. A percent sign is doubled
    // so that it is not read as a field code.
    const std::string keyFileBackslash = "\\\\";
    std::string quoted = "\"";
    for (const char c : argument) {
        // A dollar sign is written as \\$: the key file layer reduces that to \$, and the Exec
        // layer to $. A backslash needs four, which shrink to two and then to one.
        if (c == '"' || c == '`' || c == '$')
            quoted += keyFileBackslash + c;
        else if (c == '\\')
            quoted += keyFileBackslash + keyFileBackslash;
        else if (c == '%')
            quoted += "%%";
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::string AutostartEntry::_writeAtomically(const std::string &path, const std::string &contents)
{
    // The temporary file sits beside its target because a rename is atomic only within one file
    // system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure("cannot write " + path, errno);

    // mkstemp creates the file with mode 0600, so the usual permissions of a readable file are set
    // here.
    bool ok = ::fchmod(fd, 0644) == 0;
    std::size_t written = 0;
    // A write may take only part of the data or be interrupted by a signal, so the loop resumes
    // from the bytes already written.
    while (ok && written < contents.size()) {
        const auto n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += std::size_t(n);
    }
    // The data is flushed before the rename, so that a crash does not leave the final name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // Saved before close, which may overwrite the cause of an earlier failure.
    const int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = ok ? errno : error;
        ::unlink(temporary.c_str());
        return failure("cannot write " + path, cause);
    }
    return {};
}

bool AutostartEntry::_makeFolders(const std::string &folder)
{
    // Starts after the leading slash and creates each parent in turn: for
    // /home/u/.config/autostart these are /home, /home/u and /home/u/.config. Folders that exist
    // already are accepted.
    for (auto slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (::mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}
