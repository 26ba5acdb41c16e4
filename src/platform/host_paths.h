#pragma once

#include <QString>

// Where the client keeps its files on this host. The application is named
// "korvex" with no organisation, so Qt's per-application locations are
// ~/.config/korvex and ~/.local/share/korvex on Linux and the korvex folders
// under AppData on Windows. Folders are not created here; writers create what
// they need.
class HostPaths
{
public:
    // Per-user configuration: the preference file on Linux.
    static QString configDir();
    // Per-user application support: the session file, the fallback secrets file.
    static QString dataDir();
    // Per-user state that is not worth backing up: the engine's log.
    static QString stateDir();
    static QString logFile();
    // Per-user cache that may be deleted at any time: what start-up learnt
    // about the host and need not learn again.
    static QString cacheDir();
    static QString downloadsDir();
    static QString documentsDir();
    // Where the running client listens for a second launch: a socket in the
    // user's runtime folder (which Qt checks is the user's own, mode 0700) on
    // Linux, a pipe named after the user on Windows.
    static QString instanceSocket();
};
