#include "shell/first_frame_watcher.h"

#include "util/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

namespace {

// Fonts, images and the busy indicator's first turns settle a moment after the
// first frame; a screenshot taken at once shows a half-built page.
constexpr int screenshotSettleMs = 700;

} // namespace

FirstFrameWatcher::FirstFrameWatcher(QQuickWindow *window, const QElapsedTimer &sinceStart,
                                     Options options, std::function<bool()> settled, QObject *parent)
    : QObject(parent)
    , _window(window)
    , _sinceStart(sinceStart)
    , _options(std::move(options))
    , _settled(std::move(settled))
{
    connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameWatcher::_onFrameSwapped);
}

// The settled page is built as the state changes, in the same turn; asking
// for a frame makes sure one follows even when nothing else moves.
void FirstFrameWatcher::recheck()
{
    if (!_seen && _window && _settled())
        _window->update();
}

void FirstFrameWatcher::_onFrameSwapped()
{
    if (_seen || !_settled())
        return;
    _seen = true;
    disconnect(_window, &QQuickWindow::frameSwapped, this, &FirstFrameWatcher::_onFrameSwapped);
    Log::line(QStringLiteral("[korvex] first frame after %1 ms").arg(_sinceStart.elapsed()));
    if (!_options.screenshotPath.isEmpty())
        QTimer::singleShot(screenshotSettleMs, this, &FirstFrameWatcher::_saveScreenshot);
}

void FirstFrameWatcher::_saveScreenshot()
{
    if (!_window)
        return;
    const QImage image = _window->grabWindow();
    const QString path = QFileInfo(_options.screenshotPath).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
    Log::line(saved ? QStringLiteral("[korvex] screenshot saved: ") + path
                    : QStringLiteral("[korvex] screenshot FAILED: ") + path);
    if (_options.quitAfterScreenshot)
        QCoreApplication::exit(saved ? 0 : 1);
}
