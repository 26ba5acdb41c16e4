/*
 * Chooses between Qt Quick's software scene graph and its default from the command line, Qt's
 * environment switches or the name of the OpenGL renderer. rendererOf gets that name from the memo
 * or from a child process, where printOpenGlRenderer runs the probe and answers through its output
 * and exit code; fromRenderer turns the name into a backend and apply sets it. Parent and child
 * share probeArgument and noOpenGlExitCode, so both sides have to change together.
 */
#include "shell/scene_graph_choice.h"

#include "util/log.h"

#include <cstdio>

#include <QCoroProcess>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The probing child's exit code when the host has no OpenGL context at all.
constexpr int noOpenGlExitCode = 1;

// GL_RENDERER names of rasterisers that run on the CPU: Mesa's three and the
// one Windows falls back to without a driver.
const QStringList softwareRenderers{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                    QStringLiteral("swrast"), QStringLiteral("software rasterizer"),
                                    QStringLiteral("gdi generic")};

} // namespace

std::optional<SceneGraphChoice::Backend> SceneGraphChoice::explicitChoice(const QString &commandLine,
                                                                         const QProcessEnvironment &environment)
{
    if (commandLine == QLatin1String("software"))
        return Backend::Software;
    if (commandLine == QLatin1String("hardware"))
        return Backend::Hardware;
    // Default still counts as a choice here: apply then leaves the graphics API alone and Qt
    // follows its own variables.
    if (_environmentChooses(environment))
        return Backend::Default;
    return std::nullopt;
}

SceneGraphChoice::Backend SceneGraphChoice::fromRenderer(const std::optional<QString> &renderer)
{
    if (!renderer) {
        Log::line(QStringLiteral("[korvex] no OpenGL context; using the software scene graph"));
        return Backend::Software;
    }
    if (isSoftwareRasteriser(*renderer)) {
        Log::line(QStringLiteral("[korvex] OpenGL renderer is a software rasteriser (") + *renderer
                  + QStringLiteral("); using the software scene graph"));
        return Backend::Software;
    }
    return Backend::Default;
}

bool SceneGraphChoice::isSoftwareRasteriser(const QString &renderer)
{
    const QString name = renderer.toLower();
    // Matched as a substring because a driver can add details to the name: "llvmpipe (LLVM, 256
    // bits)" contains "llvmpipe". The list is lower case, hence toLower above.
    return std::any_of(softwareRenderers.cbegin(), softwareRenderers.cend(),
                       [&name](const QString &software) { return name.contains(software); });
}

std::optional<QString> SceneGraphChoice::probeOpenGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    // A context without a name gives an empty string, not nullopt: OpenGL exists, and fromRenderer
    // answers Default. The copy is taken while the context is still current.
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

// The outer optional says whether the child answered, the inner one whether it found OpenGL. The
// program is taken by value because the coroutine can outlive the caller's own string.
QCoro::Task<std::optional<RendererMemo::Renderer>> SceneGraphChoice::probeInChild(QString program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    auto coProcess = qCoro(process);
    const QStringList arguments{probeArgument};
    QCoro::Task<bool> starting = coProcess.start(program, arguments);
    const bool started = co_await starting;
    if (!started)
        co_return std::nullopt;
    QCoro::Task<bool> finishing = coProcess.waitForFinished(probeTimeoutMs);
    const bool finished = co_await finishing;
    if (!finished) {
        process.kill();
        // This wait blocks, for up to probeTimeoutMs more, so that the killed child can end before
        // process is destroyed.
        process.waitForFinished(probeTimeoutMs);
        co_return std::nullopt;
    }
    // Exit codes 0 and 1 are answers; a crash or a higher code is a failed probe.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() > noOpenGlExitCode)
        co_return std::nullopt;
    if (process.exitCode() == noOpenGlExitCode)
        co_return RendererMemo::Renderer();
    const QString renderer = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    co_return RendererMemo::Renderer(renderer);
}

QCoro::Task<std::optional<QString>> SceneGraphChoice::rendererOf(QString program, RendererMemo memo, QString key)
{
    if (const std::optional<RendererMemo::Renderer> remembered = memo.recall(key))
        co_return *remembered;
    QCoro::Task<std::optional<RendererMemo::Renderer>> probing = probeInChild(std::move(program));
    const std::optional<RendererMemo::Renderer> probed = co_await probing;
    // A failed probe is not remembered, so the next start tries again; the caller sees it the same
    // as no OpenGL, for which fromRenderer picks Software.
    if (!probed)
        co_return std::nullopt;
    if (!memo.remember(key, *probed))
        Log::line(QStringLiteral("[korvex] could not keep the OpenGL renderer for the next start"));
    co_return *probed;
}

int SceneGraphChoice::printOpenGlRenderer()
{
    const std::optional<QString> renderer = probeOpenGlRenderer();
    if (!renderer)
        return noOpenGlExitCode;
    fprintf(stdout, "%s\n", renderer->toUtf8().constData());
    return 0;
}

void SceneGraphChoice::apply(Backend backend)
{
    switch (backend) {
    case Backend::Software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    case Backend::Hardware: // the platform's own accelerated default
    case Backend::Default:
        break;
    }
}

bool SceneGraphChoice::_environmentChooses(const QProcessEnvironment &environment)
{
    // Qt's own switches: the scene graph backend and the RHI backend.
    return !environment.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty()
           || !environment.value(QStringLiteral("QSG_RHI_BACKEND")).isEmpty();
}
