/*
 * Reads the saved state and replaces it by writing a temporary file that is then renamed over the
 * old one.
 */
#include "state_file.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <unistd.h>

std::optional<nlohmann::ordered_json> StateFile::load() const
{
    std::ifstream in(_path);
    if (!in)
        return std::nullopt;
    return nlohmann::ordered_json::parse(in);
}

bool StateFile::save(const nlohmann::ordered_json &state) const
{
    if (!enabled())
        return true;
    // Placed beside the target because rename is atomic only within one file system.
    const std::string temporary = _path + ".tmp";
    const std::string text = state.dump(2) + "\n";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cerr << "[devserver] cannot write " << temporary << "\n";
        return false;
    }
    std::size_t written = 0;
    // write may accept only part of the text, so the rest is offered again.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    bool complete = written == text.size() && ::fsync(fd) == 0;
    // close comes first in the expression, so the descriptor is released even after a failed
    // write.
    complete = ::close(fd) == 0 && complete;
    if (!complete || std::rename(temporary.c_str(), _path.c_str()) != 0) {
        std::cerr << "[devserver] cannot save the state to " << _path << "\n";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
