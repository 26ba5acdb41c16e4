// Process entry: the start-up sequence, strictly in order, each step finished
// before the next.

#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "shell/first_frame_watcher.h"
#include "shell/korvex_app.h"
#include "shell/user_agent.h"

#include <QCommandLineParser>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Pulls in the statically linked QML plugin, which no other code here refers to. The macro belongs
// at global scope, outside the namespace below.
Q_IMPORT_QML_PLUGIN(KorvexPlugin)

namespace {

FirstFrameWatcher::Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Korvex desktop VPN client"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the first screen to <file> (PNG)."),
                                        QStringLiteral("file"));
    const QCommandLineOption quit(QStringLiteral("quit-after-screenshot"),
                                  QStringLiteral("Exit once the screenshot is saved."));
    parser.addOptions({screenshot, quit});
    // Ends the process itself after --help, --version or an unknown option, so the code after it
    // sees only a valid command line.
    parser.process(app);
    return {parser.value(screenshot), parser.isSet(quit)};
}

// A coroutine whose reference parameters must stay alive until it finishes; main's locals do, as
// they last until the event loop returns. The options come by value, so the coroutine frame owns
// its copy.
QCoro::Task<void> startUp(KorvexFFI &ffi, KorvexBridge &bridge, std::unique_ptr<KorvexApp> &root,
                          const QElapsedTimer &sinceStart, FirstFrameWatcher::Options options)
{
    co_await UserAgent::init();
    ffi.init();
    co_await bridge.recoverNetworking();
    root = std::make_unique<KorvexApp>(bridge);
    if (!root->show()) {
        QCoreApplication::exit(1);
        co_return;
    }
    new FirstFrameWatcher(root->window(), sinceStart, std::move(options), root.get());
}

} // namespace

int main(int argc, char *argv[])
{
    // Started before the application object is built, so that the time this takes is counted too.
    QElapsedTimer sinceStart;
    sinceStart.start();

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::appVersion));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Parsed after the name and version are set, since --version prints them.
    const FirstFrameWatcher::Options options = parseOptions(app);

    KorvexFFI ffi;
    KorvexBridge bridge(ffi);
    // Declared after the bridge, so it is destroyed before the bridge it was built on.
    std::unique_ptr<KorvexApp> root;
    // QCoro tasks start eagerly: startUp runs here up to its first real suspension, and the event
    // loop below carries it on from there.
    QCoro::Task<void> startup = startUp(ffi, bridge, root, sinceStart, options);
    return app.exec();
}
