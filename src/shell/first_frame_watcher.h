#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class QQuickWindow;

// Notes when the root window first reaches the screen, for the start-up log
// and the benchmark, and optionally saves what it shows to a PNG.
class FirstFrameWatcher : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString screenshotPath;
        bool quitAfterScreenshot = false;
    };

    FirstFrameWatcher(QQuickWindow *window, const QElapsedTimer &sinceStart, Options options,
                      QObject *parent = nullptr);

private:
    void _onFrameSwapped();
    void _saveScreenshot();

    QPointer<QQuickWindow> _window;
    QElapsedTimer _sinceStart;
    Options _options;
    bool _seen = false;
};
