// The development account server (development infrastructure, never shipped).
#include "dev_options.h"
#include "dev_server.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

int main(int argc, char **argv)
{
    std::string error;
    bool help = false;
    const auto options = DevOptions::parse(argc, argv, error, help);
    if (!options) {
        (help ? std::cout : std::cerr) << (help ? "" : error + "\n") << DevOptions::usage();
        return help ? 0 : 2;
    }

    // Signals are taken by one thread, so stopping runs outside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevServer server(*options);
    const int port = server.bind();
    if (port < 0) {
        std::cerr << "devserver: cannot listen on 127.0.0.1:" << options->port << std::endl;
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    });
    stopper.detach();
    // Tests read this line to learn the port.
    std::cout << "devserver: listening on http://127.0.0.1:" << port << "/api" << std::endl;
    return server.run() ? 0 : 1;
}
