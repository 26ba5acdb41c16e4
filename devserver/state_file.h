#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The optional file the server keeps its state in, so that accounts, devices
// and sign-in sessions survive a restart. Written whole, atomically, mode 0600.
class StateFile
{
public:
    explicit StateFile(std::string path) : _path(std::move(path)) {}

    bool enabled() const { return !_path.empty(); }
    const std::string &path() const { return _path; }
    // None when there is no file yet; throws when the file is unreadable JSON.
    std::optional<nlohmann::ordered_json> load() const;
    // False (with a message on stderr) when the file could not be written.
    bool save(const nlohmann::ordered_json &state) const;

private:
    std::string _path;
};
