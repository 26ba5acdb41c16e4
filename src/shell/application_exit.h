#pragma once

// Ends the application's event loop with an exit code, whether that loop
// runs already or has yet to start: QCoreApplication::exit() called before
// exec() is lost, and the process would then live on without a window.
class ApplicationExit
{
public:
    static void request(int exitCode);
};
