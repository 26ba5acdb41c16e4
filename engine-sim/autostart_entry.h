#pragma once

#include <string>

// Start with the user's session, the freedesktop way: a korvex.desktop entry
// in the autostart folder that runs the client executable. The folder is
// $KORVEX_SIM_AUTOSTART_DIR, else $XDG_CONFIG_HOME/autostart, else
// ~/.config/autostart.
class AutostartEntry
{
public:
    static std::string install();   // "" or the reason it failed
    static std::string uninstall(); // "" also when there was nothing to remove
    static bool installed();

    static std::string directory();
    static std::string filePath();

private:
    static std::string _contents();
    static std::string _executable();
    static std::string _quoteForExec(const std::string &argument);
    static std::string _writeAtomically(const std::string &path, const std::string &contents);
    static bool _makeFolders(const std::string &folder);
};
