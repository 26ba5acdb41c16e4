// Scrolling the locations view over a catalog of 10,000 servers (40
// countries of 250, every country expanded on a paid plan): the time the
// window takes to produce each frame while the list moves 60 pixels a frame,
// from the update request to the swapped frame (delegate creation and
// reuse, polish, sync and render). Needs a display (tools/bench.sh runs it
// under Xvfb). The scene's own work (update request to the end of the
// render pass: everything this view costs) is reported beside the whole
// frame, whose remainder is the swap, which on a machine without a GPU is
// the software rasteriser drawing every pixel.
//
//   bench_locations_scroll [frames] [pixels per frame]
//
// A step of 0 measures drawing alone, the floor under every scrolled frame.

#include "korvex_qml_modules.h"
#include "bench_screen_host.h"
#include "../tests/qml/screen_rig.h"
#include "locations/locations_controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int defaultFrames = 1500;
constexpr int countries = 40;
constexpr int serversPerCountry = 250;
constexpr qreal defaultStep = 60;
constexpr double budgetMs = 16.0;

// Starts the clock when the window begins a frame.
class FrameStart : public QObject
{
public:
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            clock.start();
        return QObject::eventFilter(watched, event);
    }
};

double percentile(std::vector<double> sorted, double p)
{
    const size_t at = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[at];
}

const char *apiName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return "Qt Quick software renderer";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    default:
        return "another graphics API";
    }
}

void report(const char *what, std::vector<double> sorted)
{
    std::sort(sorted.begin(), sorted.end());
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double t) { return t > budgetMs; });
    std::printf("bench: %s median %.2f ms, p99 %.2f ms, worst %.2f ms; %ld over %.0f ms\n", what,
                percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back(), long(over), budgetMs);
}

} // namespace

int main(int argc, char **argv)
{
    // Frames are produced on this thread, so the clock sees all their work.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    BenchScreenHost::loadFonts();
    const int frames = argc > 1 ? std::max(10, atoi(argv[1])) : defaultFrames;
    const qreal stepPerFrame = argc > 2 ? std::max(0.0, atof(argv[2])) : defaultStep;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ScreenRig rig;
    rig.attach(engine);
    rig.answerLargeCatalog(countries, serversPerCountry);
    if (!rig.signIn(QStringLiteral(R"({"account_id":"bench","plan":"pro"})"))) {
        std::fprintf(stderr, "bench: sign-in failed\n");
        return 1;
    }
    QQmlComponent component(&engine);
    component.setData(BenchScreenHost::windowQml("import Korvex.Routes\n", "LocationsView"), QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *controller = window->findChild<LocationsController *>();
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("locationList"));
    if (!controller || !list
        || !QTest::qWaitFor([controller] { return controller->catalogState() == QLatin1String("ready"); }, 20000)) {
        std::fprintf(stderr, "bench: the catalog did not show\n");
        return 1;
    }
    for (int c = 0; c < controller->countries()->rowCount(); ++c) {
        const QString code = controller->countries()->countryCodeAt(c);
        if (controller->countries()->data(controller->countries()->index(c), LocationListModel::KindRole)
            == QStringLiteral("country"))
            controller->countries()->toggle(code);
    }
    std::printf("bench: %d rows (%d countries of %d servers, all expanded)\n",
                controller->countries()->rowCount(), countries, serversPerCountry);
    QTest::qWait(300);

    FrameStart start;
    window->installEventFilter(&start);
    std::vector<double> times;
    std::vector<double> sceneTimes;
    times.reserve(size_t(frames));
    sceneTimes.reserve(size_t(frames));
    QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        if (start.clock.isValid())
            sceneTimes.push_back(double(start.clock.nsecsElapsed()) / 1e6);
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!start.clock.isValid())
            return;
        times.push_back(double(start.clock.nsecsElapsed()) / 1e6);
        start.clock.invalidate();
        if (int(times.size()) < frames) {
            list->setProperty("contentY", list->property("contentY").toReal() + stepPerFrame);
            window->update();
        }
    });
    window->update();
    if (!QTest::qWaitFor([&] { return int(times.size()) >= frames; }, 600000)) {
        std::fprintf(stderr, "bench: only %zu frames\n", times.size());
        return 1;
    }
    std::printf("bench: %d frames scrolling %.0f px each, %.0f px in all (%s)\n", frames, stepPerFrame,
                stepPerFrame * frames, apiName(window->rendererInterface()->graphicsApi()));
    report("frame time", times);
    report("scene work", sceneTimes);
    return 0;
}
