#pragma once

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QVideoFrame;

// The scanner screen's page state: it reads QR codes from three sources —
// the camera's frames, the clipboard (a link as text or a picture of a
// code) and an image file — and hands back the first text the mode
// accepts, once. Every source goes through the same filter. Pictures are
// decoded on a worker; camera frames are taken one at a time, so a slow
// machine skips frames instead of queueing them.
class QrScanner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QrScanMode mode READ mode WRITE setMode NOTIFY modeChanged)
    // The camera's frames arrive here (a VideoOutput's videoSink).
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // A pasted picture or an image file is being read.
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
    // Where a screenshot is most likely to be: the host's pictures folder.
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)
    // A text was accepted; nothing more is taken.
    Q_PROPERTY(bool done READ done NOTIFY acceptedText)

public:
    // Which texts the caller wants: configuration links ("korvex://"), QR
    // sign-in links ("korvex-login://"), or both.
    enum QrScanMode { ConfigLink, LoginNonce, Either };
    Q_ENUM(QrScanMode)

    static constexpr int defaultFrameGapMs = 150;

    explicit QrScanner(QObject *parent = nullptr);
    ~QrScanner() override;

    static bool accepts(QrScanMode mode, const QString &text);
    // The first of `texts` the mode accepts.
    static std::optional<QString> firstAccepted(QrScanMode mode, const QStringList &texts);

    QrScanMode mode() const { return _mode; }
    void setMode(QrScanMode mode);
    QVideoSink *videoSink() const;
    void setVideoSink(QVideoSink *sink);
    bool reading() const { return _reading > 0; }
    bool done() const { return _done; }
    static QUrl picturesFolder();

    // The clipboard: a picture is searched for codes, a copied image file
    // is opened, a text is taken as it is (surrounding white space aside).
    Q_INVOKABLE void paste();
    Q_INVOKABLE void openImageFile(const QUrl &file);
    // A picture from any source, searched for codes.
    void readImage(const QImage &image);
    // Texts already read, from any source.
    Q_INVOKABLE void offerTexts(const QStringList &texts);
    // The shortest gap between two camera frames read (tests shorten it).
    void setFrameGap(int milliseconds) { _frameGapMs = milliseconds; }

signals:
    void modeChanged();
    void videoSinkChanged();
    void readingChanged();
    void acceptedText(const QString &text);
    // A paste or a file held no code this mode accepts (the camera keeps
    // looking instead).
    void nothingFound();
    // The file is missing or not a picture.
    void unreadableImage();
    // The clipboard holds neither text nor a picture.
    void clipboardEmpty();

private:
    void _onFrame(const QVideoFrame &frame);
    void _readInBackground(QCoro::Task<std::optional<QStringList>> decoding, bool fromCamera);
    // True when a text was accepted.
    bool _take(const QStringList &texts);

    QrScanMode _mode = Either;
    QPointer<QVideoSink> _sink;
    QMetaObject::Connection _frames;
    int _reading = 0;
    bool _frameInFlight = false;
    qint64 _lastFrameMs = 0;
    int _frameGapMs = defaultFrameGapMs;
    bool _done = false;
};
