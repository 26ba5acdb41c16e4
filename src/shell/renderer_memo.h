#pragma once

#include <QString>

#include <optional>

// The OpenGL renderer a probe found, kept with the key of the host it was
// found on, so that later starts skip the probe (a child process that loads
// the GL driver, a sixth of a second) while nothing that could change the
// answer has changed. One small file in the cache folder, written atomically;
// a missing, unreadable or foreign file is simply a miss.
class RendererMemo
{
public:
    // Nothing: the host offered no OpenGL context.
    using Renderer = std::optional<QString>;

    explicit RendererMemo(QString filePath);
    // The memo in the client's cache folder.
    static RendererMemo inCacheFolder();
    // What the answer depends on: the Qt version, the windowing platform and
    // display, and the driver's identity. Hashed: the file keeps no paths.
    static QString hostKey(const QString &platformName, const QString &display, const QString &driverIdentity);
    // The key of the host this process runs on (after the application object
    // exists: it names the platform).
    static QString currentHostKey();

    // The renderer remembered for this key; nothing when none is.
    std::optional<Renderer> recall(const QString &key) const;
    bool remember(const QString &key, const Renderer &renderer) const;

private:
    QString _filePath;
};
