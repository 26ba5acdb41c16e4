// Process entry: the start-up sequence, strictly in order, each step finished
// before the next.

#include "app/korvex_app.h"
#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "korvex_qml_modules.h"
#include "platform/host_paths.h"
#include "platform/single_instance.h"
#include "shell/application_exit.h"
#include "shell/first_frame_watcher.h"
#include "shell/link_inbox.h"
#include "shell/scene_graph_choice.h"
#include "shell/user_agent.h"
#include "util/log.h"

#include <QCommandLineParser>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QApplication>
#include <QGuiApplication>
#include <QQuickStyle>

#include <memory>

namespace {

// The command line; sceneGraph receives "software", "hardware" or "", links
// the links the desktop opened the client with.
FirstFrameWatcher::Options parseOptions(const QCoreApplication &app, QString &sceneGraph, QStringList &links)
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
    const QCommandLineOption renderer(
        QStringLiteral("scene-graph"),
        QStringLiteral("Render with the \"software\" or the \"hardware\" scene graph (default: software "
                       "when the host's OpenGL is only a software rasteriser)."),
        QStringLiteral("kind"));
    parser.addOptions({screenshot, quit, renderer});
    parser.addPositionalArgument(QStringLiteral("link"),
                                 QStringLiteral("A korvex:// server link or korvex-login:// sign-in link to open."),
                                 QStringLiteral("[link...]"));
    parser.process(app);
    sceneGraph = parser.value(renderer);
    links = parser.positionalArguments();
    return {parser.value(screenshot), parser.isSet(quit)};
}

bool isProbe(int argc, char *argv[])
{
    const QByteArray probe = SceneGraphChoice::probeArgument.toLatin1();
    for (int i = 1; i < argc; ++i) {
        if (probe == argv[i])
            return true;
    }
    return false;
}

QCoro::Task<void> startUp(KorvexFFI &ffi, KorvexBridge &bridge, LinkInbox &links, std::unique_ptr<KorvexApp> &root,
                          const QElapsedTimer &sinceStart, FirstFrameWatcher::Options options,
                          std::optional<SceneGraphChoice::Backend> sceneGraph)
{
    // Without an explicit choice the host's OpenGL renderer is recalled, or
    // probed in a child process while the engine starts; the answer is needed
    // only before the window is built.
    std::optional<QCoro::Task<std::optional<QString>>> probe;
    if (!sceneGraph)
        probe.emplace(SceneGraphChoice::rendererOf(QCoreApplication::applicationFilePath(),
                                                   RendererMemo::inCacheFolder(), RendererMemo::currentHostKey()));
    co_await UserAgent::init();
    ffi.init();
    co_await bridge.recoverNetworking();
    if (probe) {
        const std::optional<QString> renderer = co_await *probe;
        sceneGraph = SceneGraphChoice::fromRenderer(renderer);
    }
    SceneGraphChoice::apply(*sceneGraph);
    root = std::make_unique<KorvexApp>(bridge, links);
    if (!root->show()) {
        ApplicationExit::request(1);
        co_return;
    }
    auto *watcher = new FirstFrameWatcher(root->window(), sinceStart, std::move(options),
                                          [app = root.get()] { return app->startSettled(); }, root.get());
    QObject::connect(root.get(), &KorvexApp::startSettledChanged, watcher, &FirstFrameWatcher::recheck);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    // The OpenGL probe runs in a child while the client starts, and the
    // window waits for its answer: it needs no widgets.
    if (isProbe(argc, argv)) {
        QGuiApplication probe(argc, argv);
        return SceneGraphChoice::printOpenGlRenderer();
    }
    // The widget application: the tray icon and its menu are widgets.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::appVersion));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QString sceneGraph;
    QStringList links;
    const FirstFrameWatcher::Options options = parseOptions(app, sceneGraph, links);

    // A client of this user runs already: it takes the links and shows
    // itself, and this launch has nothing left to do.
    SingleInstance instance({HostPaths::instanceSocket()});
    if (instance.start(links) == SingleInstance::Start::HandedOver) {
        Log::line(QStringLiteral("[korvex] handed over to the client already running"));
        return 0;
    }
    LinkInbox inbox;
    inbox.receive(links);

    KorvexFFI ffi;
    KorvexBridge bridge(ffi);
    std::unique_ptr<KorvexApp> root;
    // Launches during the start-up leave their links to wait for the window.
    QObject::connect(&instance, &SingleInstance::activated, &inbox, [&inbox, &root](const QStringList &handed) {
        inbox.receive(handed);
        if (root)
            root->raise();
    });
    QCoro::Task<void> startup =
        startUp(ffi, bridge, inbox, root, sinceStart, options,
                SceneGraphChoice::explicitChoice(sceneGraph, QProcessEnvironment::systemEnvironment()));
    return app.exec();
}
