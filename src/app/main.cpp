// Process entry: the start-up sequence, strictly in order, each step finished
// before the next.

#include "app/korvex_app.h"
#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "korvex_qml_modules.h"
#include "shell/application_exit.h"
#include "shell/first_frame_watcher.h"
#include "shell/scene_graph_choice.h"
#include "shell/user_agent.h"

#include <QCommandLineParser>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QGuiApplication>
#include <QQuickStyle>

#include <memory>

namespace {

// The command line; sceneGraph receives "software", "hardware" or "".
FirstFrameWatcher::Options parseOptions(const QCoreApplication &app, QString &sceneGraph)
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
    parser.process(app);
    sceneGraph = parser.value(renderer);
    return {parser.value(screenshot), parser.isSet(quit)};
}

QCoro::Task<void> startUp(KorvexFFI &ffi, KorvexBridge &bridge, std::unique_ptr<KorvexApp> &root,
                          const QElapsedTimer &sinceStart, FirstFrameWatcher::Options options,
                          std::optional<SceneGraphChoice::Backend> sceneGraph)
{
    // Without an explicit choice the host's OpenGL is probed in a child
    // process while the engine starts; the answer is needed only before the
    // window is built.
    std::optional<QCoro::Task<std::optional<QString>>> probe;
    if (!sceneGraph)
        probe.emplace(SceneGraphChoice::probeInChild(QCoreApplication::applicationFilePath()));
    co_await UserAgent::init();
    ffi.init();
    co_await bridge.recoverNetworking();
    if (probe) {
        const std::optional<QString> renderer = co_await *probe;
        sceneGraph = SceneGraphChoice::fromRenderer(renderer);
    }
    SceneGraphChoice::apply(*sceneGraph);
    root = std::make_unique<KorvexApp>(bridge);
    if (!root->show()) {
        ApplicationExit::request(1);
        co_return;
    }
    new FirstFrameWatcher(root->window(), sinceStart, std::move(options), root.get());
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::appVersion));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (app.arguments().contains(SceneGraphChoice::probeArgument))
        return SceneGraphChoice::printOpenGlRenderer();
    QString sceneGraph;
    const FirstFrameWatcher::Options options = parseOptions(app, sceneGraph);

    KorvexFFI ffi;
    KorvexBridge bridge(ffi);
    std::unique_ptr<KorvexApp> root;
    QCoro::Task<void> startup =
        startUp(ffi, bridge, root, sinceStart, options,
                SceneGraphChoice::explicitChoice(sceneGraph, QProcessEnvironment::systemEnvironment()));
    return app.exec();
}
