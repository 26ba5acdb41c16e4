#pragma once

#include "shell/renderer_memo.h"

#include <QCoroTask>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

// Which scene graph Qt Quick renders with. On hosts whose OpenGL is only a
// software rasteriser (virtual machines, remote desktops) the OpenGL path
// costs a whole core for a spinner; Qt Quick's software scene graph draws
// the same screens for a fraction of it. An explicit choice always wins.
class SceneGraphChoice
{
public:
    enum class Backend { Default, Software, Hardware };

    // commandLine: "software", "hardware" or "" (not given). Nothing when
    // neither the command line nor Qt's own environment switches choose.
    static std::optional<Backend> explicitChoice(const QString &commandLine, const QProcessEnvironment &environment);
    // The choice for the host's OpenGL renderer name (nothing: no OpenGL).
    static Backend fromRenderer(const std::optional<QString> &renderer);
    static bool isSoftwareRasteriser(const QString &renderer);
    // Makes a throw-away OpenGL context current and asks its renderer name.
    static std::optional<QString> probeOpenGlRenderer();
    // The same probe in a child process (program run with probeArgument),
    // so that the OpenGL driver, tens of MiB, never loads into a client that
    // ends up not using it. Nothing when the child fails or times out, which
    // is no answer to remember.
    static QCoro::Task<std::optional<RendererMemo::Renderer>> probeInChild(QString program);
    // The renderer the memo holds for key, or else the child's answer, then
    // remembered. Nothing: no OpenGL (or no answer).
    static QCoro::Task<std::optional<QString>> rendererOf(QString program, RendererMemo memo, QString key);
    // The child's side: prints the renderer name; exit code 1 without one.
    static int printOpenGlRenderer();
    static inline const QString probeArgument = QStringLiteral("--opengl-renderer");
    static constexpr int probeTimeoutMs = 5000;
    // Must run before the first window is created.
    static void apply(Backend backend);

private:
    static bool _environmentChooses(const QProcessEnvironment &environment);
};
