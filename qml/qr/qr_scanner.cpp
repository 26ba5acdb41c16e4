/*
 * Gathers texts from the clipboard, image files and camera frames and passes them through one
 * filter, _take, which emits the first text the mode accepts and then closes the scanner. Pictures
 * are decoded off the loop by _readInBackground, whose callback brings the result back, while
 * clipboard text and offered texts reach _take directly. Camera reads share the background path
 * but stay silent on a miss, where the other sources signal it.
 */
#include "qr_scanner.h"

#include "account/qr_login_link.h"
#include "async/off_loop.h"
#include "engine/config_link.h"
#include "platform/qr_image_decoder.h"

#include <QClipboard>
#include <QCoroTask>
#include <QDateTime>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>

namespace {

const QString configPrefix = QLatin1String(ConfigLink::scheme) + QStringLiteral("://");
const QString loginPrefix = QLatin1String(QrLoginLink::prefix);

// Parameters are taken by value so the coroutine keeps them while suspended. The weak pointer lets
// the scanner be destroyed during a decode; the result is then dropped.
QCoro::Task<> awaitDecoding(QPointer<QrScanner> scanner, QCoro::Task<std::optional<QStringList>> decoding,
                            std::function<void(QrScanner &, const std::optional<QStringList> &)> done)
{
    std::optional<QStringList> texts;
    try {
        texts = co_await std::move(decoding);
    } catch (const std::exception &) {
        // A decoder that throws is treated like one that gave no list: done still runs, so the
        // in-flight flag or reading count is released.
        texts.reset();
    }
    if (scanner)
        done(*scanner, texts);
}

} // namespace

QrScanner::QrScanner(QObject *parent)
    : QObject(parent)
{
}

QrScanner::~QrScanner() = default;

bool QrScanner::accepts(QrScanMode mode, const QString &text)
{
    switch (mode) {
    case ConfigLink:
        return text.startsWith(configPrefix);
    case LoginNonce:
        return text.startsWith(loginPrefix);
    case Either:
        return text.startsWith(configPrefix) || text.startsWith(loginPrefix);
    }
    return false;
}

std::optional<QString> QrScanner::firstAccepted(QrScanMode mode, const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty() && accepts(mode, text))
            return text;
    }
    return std::nullopt;
}

void QrScanner::setMode(QrScanMode mode)
{
    if (mode == _mode)
        return;
    _mode = mode;
    emit modeChanged();
}

QVideoSink *QrScanner::videoSink() const
{
    return _sink;
}

void QrScanner::setVideoSink(QVideoSink *sink)
{
    if (sink == _sink)
        return;
    disconnect(_frames);
    _sink = sink;
    if (sink)
        _frames = connect(sink, &QVideoSink::videoFrameChanged, this, &QrScanner::_onFrame);
    emit videoSinkChanged();
}

QUrl QrScanner::picturesFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void QrScanner::paste()
{
    if (_done)
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) {
        emit clipboardEmpty();
        return;
    }
    // A clipboard offering both a picture and text is read as a picture; the text is not tried.
    if (data->hasImage()) {
        readImage(qvariant_cast<QImage>(data->imageData()));
        return;
    }
    // A file copied in a file manager arrives as its address.
    const QList<QUrl> urls = data->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        openImageFile(urls.first());
        return;
    }
    const QString text = data->text().trimmed();
    if (text.isEmpty()) {
        emit clipboardEmpty();
        return;
    }
    if (!_take({text}))
        emit nothingFound();
}

void QrScanner::openImageFile(const QUrl &file)
{
    if (_done)
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    _readInBackground(runOffLoop([path] { return QrImageDecoder::decodeFile(path); }), false);
}

void QrScanner::readImage(const QImage &image)
{
    if (_done)
        return;
    if (image.isNull()) {
        emit unreadableImage();
        return;
    }
    _readInBackground(runOffLoop([image] { return std::optional(QrImageDecoder::decode(image)); }),
                      false);
}

void QrScanner::offerTexts(const QStringList &texts)
{
    if (!_done && !_take(texts))
        emit nothingFound();
}

void QrScanner::_onFrame(const QVideoFrame &frame)
{
    if (_done || _frameInFlight || !frame.isValid())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // With the default gap of 150 ms, after a frame taken at 1000 one at 1149 is skipped and one
    // at 1150 may be read.
    if (now - _lastFrameMs < _frameGapMs)
        return;
    _lastFrameMs = now;
    // The conversion stays here: a frame may live in the GPU's memory,
    // which only this thread may read.
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    // Set only once a usable image exists: the decode callback is what clears it, so setting it
    // before the null return above would stop the camera for good.
    _frameInFlight = true;
    _readInBackground(runOffLoop([image] { return std::optional(QrImageDecoder::decode(image)); }),
                      true);
}

void QrScanner::_readInBackground(QCoro::Task<std::optional<QStringList>> decoding, bool fromCamera)
{
    // The signal fires only when the count leaves or returns to zero: two overlapping pictures
    // take it 0, 1, 2, 1, 0 with two signals.
    if (!fromCamera && _reading++ == 0)
        emit readingChanged();
    awaitDecoding(QPointer(this), std::move(decoding),
                  [fromCamera](QrScanner &self, const std::optional<QStringList> &texts) {
                      if (fromCamera) {
                          self._frameInFlight = false;
                          if (texts)
                              self._take(*texts);
                          return;
                      }
                      if (--self._reading == 0)
                          emit self.readingChanged();
                      // Another source may have been accepted during the decode; the count is
                      // settled first, then the late result is dropped without a failure signal.
                      if (self._done)
                          return;
                      if (!texts)
                          emit self.unreadableImage();
                      else if (!self._take(*texts))
                          emit self.nothingFound();
                  });
}

bool QrScanner::_take(const QStringList &texts)
{
    // Counts as success so that callers do not emit nothingFound after an acceptance.
    if (_done)
        return true;
    const std::optional<QString> text = firstAccepted(_mode, texts);
    if (!text)
        return false;
    // Set before the signal so that a handler calling back into the scanner cannot cause a second
    // acceptance.
    _done = true;
    emit acceptedText(*text);
    return true;
}
