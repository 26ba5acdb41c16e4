/*
 * Keeps the result of an OpenGL probe in a small JSON file, next to a hash of the host's traits.
 * recall gives the result back only while the key passed in equals the stored one; remember
 * replaces the whole file, so the memo holds one host key at a time.
 */
#include "shell/renderer_memo.h"

#include "platform/graphics_driver_identity.h"
#include "platform/host_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString kFileName = QStringLiteral("opengl-renderer.json");
const QString kKey = QStringLiteral("key");
const QString kOpenGl = QStringLiteral("openGl");
const QString kRenderer = QStringLiteral("renderer");
// Far above any real file: a larger one is not ours and is not read.
constexpr qint64 kMaxFileBytes = 4096;

} // namespace

RendererMemo::RendererMemo(QString filePath)
    : _filePath(std::move(filePath))
{
}

RendererMemo RendererMemo::inCacheFolder()
{
    return RendererMemo(HostPaths::cacheDir() + QLatin1Char('/') + kFileName);
}

QString RendererMemo::hostKey(const QString &platformName, const QString &display, const QString &driverIdentity)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The zero byte after each part keeps the boundaries in the hash: without it "ab" and "c"
    // would give the same key as "a" and "bc".
    for (const QString &part : {QStringLiteral(QT_VERSION_STR), platformName, display, driverIdentity}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString RendererMemo::currentHostKey()
{
    const QString display = qEnvironmentVariable("DISPLAY") + QLatin1Char(' ') + qEnvironmentVariable("WAYLAND_DISPLAY");
    return hostKey(QGuiApplication::platformName(), display, GraphicsDriverIdentity::read());
}

std::optional<RendererMemo::Renderer> RendererMemo::recall(const QString &key) const
{
    QFile file(_filePath);
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject memo = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue openGl = memo.value(kOpenGl);
    const QJsonValue renderer = memo.value(kRenderer);
    if (memo.value(kKey).toString() != key || !openGl.isBool())
        return std::nullopt;
    // The outer optional is filled here and the inner one empty: a remembered "no OpenGL" is a
    // hit, while nullopt means a miss.
    if (!openGl.toBool())
        return Renderer();
    if (!renderer.isString())
        return std::nullopt;
    return Renderer(renderer.toString());
}

bool RendererMemo::remember(const QString &key, const Renderer &renderer) const
{
    QJsonObject memo{{kKey, key}, {kOpenGl, renderer.has_value()}};
    if (renderer)
        memo.insert(kRenderer, *renderer);
    QDir().mkpath(QFileInfo(_filePath).absolutePath());
    QSaveFile file(_filePath);
    // QSaveFile replaces the old file only at commit, so a failed open or write leaves the
    // previous memo in place.
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(memo).toJson(QJsonDocument::Compact)) >= 0
           && file.commit();
}
