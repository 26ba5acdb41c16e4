/*
 * Runs speed tests one server after another in a coroutine and turns their progress into page
 * state. _runTest() picks the servers, switches the tunnel when all are to be tested, starts each
 * run through the service and waits in _follow() until that run closes, reports an error or is
 * stopped. Progress arrives by signal in _onProgress(), results by callback in _onResult().
 * Because the page can be stopped or destroyed during a wait, _runTest() checks a guarded pointer
 * and a generation number after each co_await before it touches a member.
 */
#include "speedtest/speed_test_controller.h"

#include "speedtest/speed_test_run.h"
#include "speedtest/speed_test_service.h"
#include "tunnel/tunnel_provider.h"

#include <QCoroTimer>

#include <algorithm>

// Every co_await below awaits a named task: g++ 12 destroys a temporary
// created inside a co_await expression twice.

namespace {

using namespace std::chrono_literals;

const QString notConnectedKey = QStringLiteral("speedTestNotConnected");
const QString noServerKey = QStringLiteral("speedTestNoServer");
// The run's stream always closes; this only bounds a wait nobody ends.
constexpr auto kFollowLimit = 24h;

// Latency fills the first fifth of the bar, download and upload two fifths each: a download at
// fraction 0.5 gives 0.2 + 0.4 * 0.5 = 0.4.
double phaseProgress(SpeedTestPhase phase, double fraction)
{
    switch (phase) {
    case SpeedTestPhase::latency:
        return 0.2 * fraction;
    case SpeedTestPhase::download:
        return 0.2 + 0.4 * fraction;
    case SpeedTestPhase::upload:
        return 0.6 + 0.4 * fraction;
    case SpeedTestPhase::done:
        return 1;
    default:
        return 0;
    }
}

// The position of a measuring phase among latency, download, upload.
int chipPosition(SpeedTestPhase phase)
{
    switch (phase) {
    case SpeedTestPhase::latency:
        return 0;
    case SpeedTestPhase::download:
        return 1;
    case SpeedTestPhase::upload:
        return 2;
    case SpeedTestPhase::done:
        // One past the last chip, so that chipStates() finds all three below it and marks them
        // done.
        return 3;
    default:
        return -1;
    }
}

} // namespace

SpeedTestController::SpeedTestController(QObject *parent)
    : QObject(parent)
{
}

SpeedTestController::SpeedTestController(TunnelProvider *tunnel, SpeedTestService *service,
                                         Timing timing, QObject *parent)
    : QObject(parent)
    , _timing(timing)
{
    _attach(tunnel, service);
}

SpeedTestController::~SpeedTestController()
{
    // Leaving the screen ends the subscription; the run goes on without it.
    if (_following)
        disconnect(_following, nullptr, this, nullptr);
}

TunnelProvider *SpeedTestController::tunnel() const
{
    return _tunnel;
}

SpeedTestService *SpeedTestController::service() const
{
    return _service;
}

void SpeedTestController::setTunnel(TunnelProvider *tunnel)
{
    if (_tunnel == tunnel)
        return;
    _tunnel = tunnel;
    emit modelsChanged();
}

void SpeedTestController::setService(SpeedTestService *service)
{
    if (_service == service)
        return;
    _service = service;
    emit modelsChanged();
}

void SpeedTestController::componentComplete()
{
    // The setters only store the pointers; the tunnel's signals are connected and the history is
    // loaded here.
    _attach(_tunnel, _service);
}

void SpeedTestController::_attach(TunnelProvider *tunnel, SpeedTestService *service)
{
    _tunnel = tunnel;
    _service = service;
    if (_tunnel) {
        connect(_tunnel, &TunnelProvider::stateChanged, this, &SpeedTestController::tunnelChanged);
        connect(_tunnel, &TunnelProvider::configsChanged, this, &SpeedTestController::tunnelChanged);
        connect(_tunnel, &TunnelProvider::activeIndexChanged, this, &SpeedTestController::tunnelChanged);
    }
    emit tunnelChanged();
    reloadHistory();
}

double SpeedTestController::progress() const
{
    if (!_running)
        return _phase == SpeedTestPhase::done ? 1 : 0;
    const double within = phaseProgress(_phase, _fraction);
    if (_total <= 1)
        return within;
    // _index counts from 1, so _index - 1 servers are behind. Halfway through the download of the
    // second of four servers this gives (1 + 0.4) / 4 = 0.35. The clamp covers _index 0, before
    // the first server.
    return (std::clamp(_index - 1, 0, _total) + within) / _total;
}

QStringList SpeedTestController::chipStates() const
{
    const QString idle = QStringLiteral("idle");
    if (!_running)
        return {idle, idle, idle};
    const int position = chipPosition(_phase);
    QStringList states;
    for (int chip = 0; chip < 3; ++chip) {
        // During the download (position 1) the chips read done, active, idle. Position -1 leaves
        // all three idle.
        if (position < 0 || chip > position)
            states.append(idle);
        else
            states.append(chip < position ? QStringLiteral("done") : QStringLiteral("active"));
    }
    return states;
}

double SpeedTestController::latestDownload() const
{
    return _visitResults.isEmpty() ? 0 : _visitResults.last().sample.downloadMbps;
}

bool SpeedTestController::tunnelConnected() const
{
    return _tunnel && _tunnel->state() == TunnelState::Connected;
}

bool SpeedTestController::canStart() const
{
    return tunnelConnected();
}

bool SpeedTestController::canRunAll() const
{
    return !_running && _tunnel && _tunnel->configs().size() >= 2;
}

void SpeedTestController::start()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner.
    _runTest(false);
}

void SpeedTestController::runAll()
{
    _runTest(true);
}

void SpeedTestController::stop()
{
    // Makes the number held by a waiting _runTest() stale, so that it returns at its next check
    // instead of moving on to another server.
    ++_generation;
    if (_following)
        disconnect(_following, &SpeedTestRun::progress, this, nullptr);
    _following = nullptr;
    _running = false;
    _phase = SpeedTestPhase::idle;
    _rate = 0;
    _fraction = 0;
    _index = 0;
    _total = 0;
    // Ends the wait for the stopped run only: its own end, later, reaches
    // nothing but the history.
    if (_followWait)
        _followWait->release();
    emit stateChanged();
    // canRunAll() depends on _running but is notified through tunnelChanged, so a change of
    // _running needs both signals.
    emit tunnelChanged();
}

void SpeedTestController::clearHistory()
{
    if (_service)
        _service->clearHistory();
    reloadHistory();
}

void SpeedTestController::reloadHistory()
{
    // Without a service the list and historyLoading stay as they are.
    if (!_service)
        return;
    _history.setResults(_service->loadHistory());
    _historyLoading = false;
    emit historyChanged();
}

QCoro::Task<void> SpeedTestController::_runTest(bool allServers)
{
    if (_running || !_tunnel || !_service)
        co_return;
    if (!tunnelConnected()) {
        emit notice(notConnectedKey);
        co_return;
    }
    // Read before the tunnel is switched; it stands in when the service later reports an empty
    // address.
    const QString firstListen = _service->resolveSocksListen();
    // A copy, so the loop keeps its set of servers even if the provider's list changes during a
    // wait.
    QList<TunnelConfig> configs = _tunnel->configs();
    if (!allServers) {
        const std::optional<TunnelConfig> selected = _tunnel->activeConfig();
        configs = selected ? QList<TunnelConfig>{*selected} : QList<TunnelConfig>{};
    }
    if (configs.isEmpty()) {
        emit notice(noServerKey);
        co_return;
    }

    // Both are locals of the coroutine and stay readable after the controller is gone. Test alive
    // first: comparing the generation reads a member.
    const quint64 generation = ++_generation;
    const QPointer<SpeedTestController> alive(this);
    _running = true;
    _visitResults.clear();
    _leaderboard.setResults({});
    _total = int(configs.size());
    _index = 0;
    _setPhase(SpeedTestPhase::idle, 0, 0);
    emit resultsChanged();
    emit tunnelChanged();

    for (const TunnelConfig &config : std::as_const(configs)) {
        ++_index;
        emit stateChanged();
        if (allServers) {
            // By the server itself: an account sync may have reordered the
            // list, or taken the server away, since the run began.
            auto switching = _switchTo(config.server);
            const bool connected = co_await std::move(switching);
            if (!alive || generation != _generation)
                co_return;
            // A server that could not be reached is skipped without a result. _index has already
            // moved on, so the overall progress still counts it.
            if (!connected)
                continue;
        }
        // The listener may have moved with a reconnect.
        const QString listen = _service->resolveSocksListen();
        _currentLabel = TunnelProvider::configLabel(config);
        emit stateChanged();
        SpeedTestRun *run = _service->run(listen.isEmpty() ? firstListen : listen, TunnelProvider::configLabel(config),
                                          config.server, [alive](const SpeedTestResult &result) {
                                              // The run can outlive the page, hence the guarded
                                              // pointer. The generation is not compared, so the
                                              // result of a stopped run still joins the ranking.
                                              if (alive)
                                                  alive->_onResult(result);
                                          });
        auto following = _follow(run);
        co_await std::move(following);
        if (!alive || generation != _generation)
            co_return;
    }
    _running = false;
    // Keeps the last rate on display. With _running false, progress() returns 1 for this phase.
    _setPhase(SpeedTestPhase::done, _rate, _fraction);
    emit tunnelChanged();
    reloadHistory();
}

// Returns the first match, or -1 when no saved entry has this server. It dereferences _tunnel, so
// callers check that first.
int SpeedTestController::_indexOf(const QString &server) const
{
    const QList<TunnelConfig> configs = _tunnel->configs();
    for (qsizetype i = 0; i < configs.size(); ++i) {
        if (configs.at(i).server == server)
            return int(i);
    }
    return -1;
}

// Stops the tunnel, selects the server and connects, awaiting each step, then polls for the
// connected state. The server is taken by value so that the coroutine owns the text across its
// waits. False makes the caller skip this server.
QCoro::Task<bool> SpeedTestController::_switchTo(QString server)
{
    const QPointer<SpeedTestController> alive(this);
    const QPointer<TunnelProvider> tunnel(_tunnel);
    if (!tunnel || _indexOf(server) < 0)
        co_return false;
    if (_indexOf(server) == tunnel->activeIndex() && tunnel->state() == TunnelState::Connected)
        co_return true;
    auto disconnecting = tunnel->disconnect();
    co_await disconnecting;
    // Either object may have been destroyed during the wait, and the next steps use both.
    if (!alive || !tunnel)
        co_return false;
    // Looked up again: the list may have changed during the stop.
    const int configIndex = _indexOf(server);
    if (configIndex < 0)
        co_return false;
    auto selecting = tunnel->selectConfig(configIndex);
    co_await selecting;
    if (!alive || !tunnel)
        co_return false;
    auto connecting = tunnel->connect();
    co_await connecting;
    // Adds up the pauses instead of reading a clock. With the default timing the state is checked
    // at 0, 250, 500 and so on up to 20000 ms, at most 81 times.
    for (auto waited = 0ms; alive && tunnel && waited <= _timing.connectLimit; waited += _timing.connectPoll) {
        // Being connected is not enough: the answer is false when the active server is not the
        // requested one.
        if (tunnel->state() == TunnelState::Connected)
            co_return tunnel->activeServer() == server;
        auto pausing = QCoro::sleepFor(_timing.connectPoll);
        co_await std::move(pausing);
    }
    co_return false;
}

QCoro::Task<void> SpeedTestController::_follow(SpeedTestRun *run)
{
    // A wait of this run's own: the end of a run left behind by a stop must
    // never end the wait of a later one. A child of the page state, so that
    // it goes (and never wakes this) when the screen goes.
    auto *ended = new Latch(this);
    _following = run;
    _followWait = ended;
    connect(run, &SpeedTestRun::progress, this, &SpeedTestController::_onProgress);
    connect(run, &SpeedTestRun::closed, ended, &Latch::release);
    // A run left behind by a stop still stores its result: show it.
    connect(run, &SpeedTestRun::closed, this, &SpeedTestController::reloadHistory);
    auto ending = ended->wait(kFollowLimit);
    co_await ending;
    // After a stop and a new start, _followWait may already belong to the later run; only the wait
    // that is still current may clear the two pointers.
    if (_followWait == ended) {
        _followWait = nullptr;
        _following = nullptr;
    }
    ended->deleteLater();
}

void SpeedTestController::_onProgress(const SpeedTestProgress &event)
{
    _setPhase(event.phase, event.rate, event.fraction);
    // An error ends the wait without the run's closed signal, so the loop can go on to the next
    // server.
    if (event.phase == SpeedTestPhase::error && _followWait)
        _followWait->release();
}

void SpeedTestController::_onResult(const SpeedTestResult &result)
{
    _visitResults.append(result);
    // Sorts a copy: _visitResults must stay in order of arrival, because latestDownload() takes
    // its last entry. The stable sort keeps equal speeds in that order too.
    QList<SpeedTestResult> ranked = _visitResults;
    std::stable_sort(ranked.begin(), ranked.end(), [](const SpeedTestResult &a, const SpeedTestResult &b) {
        return a.sample.downloadMbps > b.sample.downloadMbps;
    });
    _leaderboard.setResults(ranked);
    emit resultsChanged();
}

void SpeedTestController::_setPhase(SpeedTestPhase phase, double rate, double fraction)
{
    // All three fields are written before the one signal, so a listener does not see a new phase
    // with an old fraction.
    _phase = phase;
    _rate = rate;
    _fraction = fraction;
    emit stateChanged();
}
