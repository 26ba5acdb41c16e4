// The start-up's first frame is the first one that shows the page the start
// settles on: frames of the progress page before it do not count, and the
// line is written once.

#include "shell/first_frame_watcher.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

class TestFirstFrameWatcher : public QObject
{
    Q_OBJECT

private slots:
    void countsOnlyTheSettledPage();
};

void TestFirstFrameWatcher::countsOnlyTheSettledPage()
{
    QQuickWindow window;
    window.resize(200, 100);
    QElapsedTimer sinceStart;
    sinceStart.start();
    bool settled = false;
    Log::Tap tap;
    FirstFrameWatcher watcher(&window, sinceStart, {}, [&settled] { return settled; });
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.show();

    // The progress page reaches the screen, and is not the start's frame.
    QVERIFY(frames.wait());
    window.update();
    QVERIFY(frames.wait());
    QVERIFY(!tap.contains(QStringLiteral("first frame after")));

    // Settling asks for a frame of its own: nothing else in the window moves.
    settled = true;
    watcher.recheck();
    QTRY_VERIFY(tap.contains(QStringLiteral("first frame after")));

    window.update();
    QVERIFY(frames.wait());
    QCOMPARE(tap.lines().filter(QStringLiteral("first frame after")).size(), 1);
}

KORVEX_TEST_MAIN(TestFirstFrameWatcher)
#include "test_first_frame_watcher.moc"
