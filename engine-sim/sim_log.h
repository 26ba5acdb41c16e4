#pragma once

#include <string>
#include <string_view>

// The engine's diagnostic log file, the one the client's log viewer shows.
// Each line is appended with its own open/write/close, so a viewer that
// empties the file in between loses nothing that comes later.
// Callers never pass a pre-shared key or a user id.
class SimLog
{
public:
    static void line(std::string_view text);

    // KORVEX_SIM_LOG_FILE, else $XDG_STATE_HOME (or ~/.local/state)/korvex/korvex.log.
    static std::string path();

private:
    static std::string _timestamp();
    static bool _makeParents(const std::string &file);
};
