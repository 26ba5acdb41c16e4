#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QQuickWindow;

// Notes when the root window first shows the page the start settles on, for
// the start-up log and the benchmark, and optionally saves it to a PNG. The
// progress page that covers the loading of the stores does not count: a
// start is as quick as the first frame the user can act on.
class FirstFrameWatcher : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString screenshotPath;
        bool quitAfterScreenshot = false;
    };

    // settled: whether the window now shows that page; recheck() when it
    // may have changed.
    FirstFrameWatcher(QQuickWindow *window, const QElapsedTimer &sinceStart, Options options,
                      std::function<bool()> settled, QObject *parent = nullptr);

    void recheck();

private:
    void _onFrameSwapped();
    void _saveScreenshot();

    QPointer<QQuickWindow> _window;
    QElapsedTimer _sinceStart;
    Options _options;
    std::function<bool()> _settled;
    bool _seen = false;
};
