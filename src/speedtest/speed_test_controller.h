#pragma once

#include "async/latch.h"
#include "speedtest/speed_test_phase.h"
#include "speedtest/speed_test_progress.h"
#include "speedtest/speed_test_result_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>

#include <chrono>

class SpeedTestRun;
class SpeedTestService;
class TunnelProvider;

Q_MOC_INCLUDE("speedtest/speed_test_service.h")
Q_MOC_INCLUDE("tunnel/tunnel_provider.h")

// The waits of an all-servers run while each server connects: the product's
// values by default; tests pass shorter ones.
struct SpeedTestControllerTiming
{
    std::chrono::milliseconds connectPoll{250};
    std::chrono::milliseconds connectLimit{20'000};
};

// The page state of one visit of the speed test screen: runs the test on the
// selected server or, one after another, on every saved server; follows the
// running test's progress; ranks this visit's results; lists the stored
// history. Created by the screen, which hands it the models it works over:
//     SpeedTestController { tunnel: TunnelProvider; service: SpeedTestService }
class SpeedTestController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Both set once, before the component completes.
    Q_PROPERTY(TunnelProvider *tunnel READ tunnel WRITE setTunnel NOTIFY modelsChanged)
    Q_PROPERTY(SpeedTestService *service READ service WRITE setService NOTIFY modelsChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    // "idle", "latency", "download", "upload", "done" or "error".
    Q_PROPERTY(QString phase READ phaseName NOTIFY stateChanged)
    Q_PROPERTY(double rate READ rate NOTIFY stateChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY stateChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    // The bar: overall progress of the run, 0..1.
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    // Latency, download, upload chips: "idle", "active" or "done" each.
    Q_PROPERTY(QStringList chipStates READ chipStates NOTIFY stateChanged)
    // The download of the latest result of this visit, when there is one.
    Q_PROPERTY(bool hasLatest READ hasLatest NOTIFY resultsChanged)
    Q_PROPERTY(double latestDownload READ latestDownload NOTIFY resultsChanged)
    Q_PROPERTY(SpeedTestResultListModel *leaderboard READ leaderboard CONSTANT)
    Q_PROPERTY(SpeedTestResultListModel *history READ history CONSTANT)
    Q_PROPERTY(bool historyLoading READ historyLoading NOTIFY historyChanged)
    Q_PROPERTY(bool tunnelConnected READ tunnelConnected NOTIFY tunnelChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY tunnelChanged)
    Q_PROPERTY(bool canRunAll READ canRunAll NOTIFY tunnelChanged)

public:
    using Timing = SpeedTestControllerTiming;

    explicit SpeedTestController(QObject *parent = nullptr);
    SpeedTestController(TunnelProvider *tunnel, SpeedTestService *service, Timing timing = {},
                        QObject *parent = nullptr);
    ~SpeedTestController() override;

    TunnelProvider *tunnel() const;
    SpeedTestService *service() const;
    void setTunnel(TunnelProvider *tunnel);
    void setService(SpeedTestService *service);

    void classBegin() override {}
    void componentComplete() override;

    bool running() const { return _running; }
    SpeedTestPhase phase() const { return _phase; }
    QString phaseName() const { return speedTestPhaseName(_phase); }
    double rate() const { return _rate; }
    double fraction() const { return _fraction; }
    QString currentLabel() const { return _currentLabel; }
    int index() const { return _index; }
    int total() const { return _total; }
    double progress() const;
    QStringList chipStates() const;
    bool hasLatest() const { return !_visitResults.isEmpty(); }
    double latestDownload() const;
    SpeedTestResultListModel *leaderboard() { return &_leaderboard; }
    SpeedTestResultListModel *history() { return &_history; }
    bool historyLoading() const { return _historyLoading; }
    bool tunnelConnected() const;
    bool canStart() const;
    bool canRunAll() const;

    // "Start": the selected server. "All servers": every saved one.
    Q_INVOKABLE void start();
    Q_INVOKABLE void runAll();
    // Stops following the run at once; the test under way finishes in the
    // background and its result still arrives.
    Q_INVOKABLE void stop();
    // Clears the stored history, then reloads it.
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void reloadHistory();

signals:
    void stateChanged();
    void resultsChanged();
    void historyChanged();
    void tunnelChanged();
    void modelsChanged();
    // A transient message for the user, by catalog key.
    void notice(const QString &key);

private:
    QCoro::Task<void> _runTest(bool allServers);
    int _indexOf(const QString &server) const;
    QCoro::Task<bool> _switchTo(QString server);
    QCoro::Task<void> _follow(SpeedTestRun *run);
    void _attach(TunnelProvider *tunnel, SpeedTestService *service);
    void _onProgress(const SpeedTestProgress &event);
    void _onResult(const SpeedTestResult &result);
    void _setPhase(SpeedTestPhase phase, double rate, double fraction);

    QPointer<TunnelProvider> _tunnel;
    QPointer<SpeedTestService> _service;
    Timing _timing;

    bool _running = false;
    SpeedTestPhase _phase = SpeedTestPhase::idle;
    double _rate = 0;
    double _fraction = 0;
    QString _currentLabel;
    int _index = 0;
    int _total = 0;
    // Bumped by every start and stop: a run whose number is stale has been
    // stopped (or replaced) and leaves the page state alone.
    quint64 _generation = 0;
    QList<SpeedTestResult> _visitResults;
    SpeedTestResultListModel _leaderboard;
    SpeedTestResultListModel _history;
    bool _historyLoading = true;
    QPointer<SpeedTestRun> _following;
    // The wait for the followed run's end, while there is one.
    QPointer<Latch> _followWait;
};
