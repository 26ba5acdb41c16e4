// The yardstick for the client's start-up: the smallest Qt Quick Controls
// window there is, with the client's style and window size and a busy
// indicator turning. Prints one line at its first frame, as the client does,
// so the start-up benchmark times both the same way.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace {

const char *const windowQml = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1000
    height: 720
    visible: true
    BusyIndicator { anchors.centerIn: parent; running: true }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(windowQml);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    bool seen = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&sinceStart, &seen] {
        if (seen)
            return;
        seen = true;
        std::printf("first frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stdout);
    });
    return app.exec();
}
