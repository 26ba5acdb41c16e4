/*
 * Carries a speed test from the request to the stored result. run() hands back an event stream and
 * starts the work on the next turn of the event loop; the latency, download and upload phases then
 * follow one another, on a thread of their own if the timing asks for it. Their progress returns
 * to the service's thread, where the result is delivered and, if the run succeeded, put at the
 * front of the stored history. The timing and the upload block are shared with the measuring
 * thread, so they must outlive it.
 */
#include "speedtest/speed_test_service.h"

#include "engine/korvex_bridge.h"
#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "speedtest/speed_test_error.h"
#include "speedtest/speed_test_run.h"
#include "speedtest/speed_test_thread.h"
#include "util/log.h"

#include <QRandomGenerator>
#include <QScopedPointer>
#include <QTimer>

#include <cmath>

// Every co_await below awaits a named task: g++ 12 destroys a temporary
// created inside a co_await expression twice.

namespace {

using Json = nlohmann::ordered_json;

constexpr qsizetype kUploadBlockBytes = 64 * 1024;
const QString logTag = QStringLiteral("[speed_test] ");

// Fills 64 KiB as 16,384 words of 32 bits. The seed is fixed, so each service sends the same
// bytes, and pseudo-random content hardly compresses, which keeps a compressing link from
// inflating the upload figure.
QByteArray pseudoRandomBlock()
{
    QByteArray block(kUploadBlockBytes, Qt::Uninitialized);
    QRandomGenerator generator(0x6b76786d);
    generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / sizeof(quint32));
    return block;
}

// Parses the stored text and throws if it is malformed or not an array. One unreadable element
// fails the whole list, since no exception is caught here.
QList<SpeedTestResult> readHistory(const QString &text)
{
    const Json array = Json::parse(text.toStdString());
    if (!array.is_array())
        throw std::runtime_error("the history is not a JSON array");
    // Taken once, so all entries that lack a usable time stamp get the same one.
    const QDateTime readTime = QDateTime::currentDateTime();
    QList<SpeedTestResult> results;
    for (const Json &element : array)
        results.append(SpeedTestResult::fromJson(element, readTime));
    return results;
}

QString historyText(const QList<SpeedTestResult> &results)
{
    Json array = Json::array();
    for (const SpeedTestResult &result : results)
        array.push_back(result.toJson());
    return QString::fromStdString(array.dump());
}

} // namespace

SpeedTestService::SpeedTestService(KorvexBridge &bridge, PreferenceStore &preferences,
                                   SpeedTestTiming timing, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _preferences(preferences)
    , _timing(std::move(timing))
    , _uploadBlock(pseudoRandomBlock())
{
}

SpeedTestService::~SpeedTestService()
{
    // Before the members go: a run's thread still reads the timing and the
    // upload block.
    for (SpeedTestThread *thread : findChildren<SpeedTestThread *>(Qt::FindDirectChildrenOnly))
        thread->stop();
}

QString SpeedTestService::resolveSocksListen()
{
    return _bridge.getListenAddr();
}

// The stream is a child of the service and also the timer's context: if it is destroyed before the
// timer fires, the run never starts. It deletes itself after closing, so callers must not keep the
// bare pointer beyond that.
SpeedTestRun *SpeedTestService::run(const QString &listen, const QString &serverLabel,
                                    const QString &serverAddress, ResultHandler onResult)
{
    auto *stream = new SpeedTestRun(this);
    // The caller connects to the stream after this returns; the first event
    // must not be emitted before that.
    QTimer::singleShot(0, stream, [=, this, onResult = std::move(onResult)] {
        _execute(stream, listen, serverLabel, serverAddress, onResult);
    });
    return stream;
}

// Runs the measurement and turns an exception from it into a failed sample. The order at the end
// is fixed: the result handler, the final event, the history, then close(). A listener that
// reloads the history should therefore wait for closed(), because at the `done` event the result
// is not stored yet.
QCoro::Task<void> SpeedTestService::_execute(SpeedTestRun *stream, QString listen, QString label,
                                             QString address, ResultHandler onResult)
{
    // Becomes null if the stream is destroyed during the run; the result is then still delivered
    // and stored, only without events.
    const QPointer<SpeedTestRun> events(stream);
    std::optional<QString> failure;
    SpeedTestSample sample;
    try {
        auto measuring = _measureAside(events, listen);
        sample = co_await std::move(measuring);
    } catch (const SpeedTestError &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure)
        sample = SpeedTestSample::failed(*failure);
    const SpeedTestResult result{QDateTime::currentDateTime(), label, address, sample};
    if (onResult)
        onResult(result);
    if (failure)
        Log::line(logTag + QStringLiteral("run against ") + address + QStringLiteral(" failed: ") + *failure);
    if (events)
        events->report({failure ? SpeedTestPhase::error : SpeedTestPhase::done, 0, 0});
    if (!failure)
        _persistResult(result);
    if (events)
        events->close();
}

// Runs _measure() directly or on a separate thread. The thread object is made a child of the
// service so that the destructor can find and stop it.
QCoro::Task<SpeedTestSample> SpeedTestService::_measureAside(QPointer<SpeedTestRun> events, QString listen)
{
    if (!_timing.ownThread) {
        auto measuring = _measure(events, listen);
        co_return co_await std::move(measuring);
    }
    // Deletion is left to the event loop, so the thread object is not destroyed while a call into
    // it may still be on the stack.
    const QScopedPointer<SpeedTestThread, QScopedPointerDeleteLater> thread(new SpeedTestThread(this));
    // The bound call holds copies, and _measure() takes its arguments by value, so the coroutine's
    // frame does not depend on the bound object staying alive.
    auto measuring = thread->measure(std::bind(&SpeedTestService::_measure, this, events, listen));
    co_return co_await std::move(measuring);
}

// Each phase is announced with a zero event before its connection is opened. An exception in one
// skips the rest, and the figures already gathered are lost with the local sample: _execute() then
// reports a failed one with all numbers at 0.
QCoro::Task<SpeedTestSample> SpeedTestService::_measure(QPointer<SpeedTestRun> events, QString listen)
{
    SpeedTestSample sample;

    _reporter(events, SpeedTestPhase::latency)(0, 0);
    auto pinging = _runPing(listen);
    const Latency latency = co_await std::move(pinging);
    sample.latencyMs = latency.latencyMs;
    sample.jitterMs = latency.jitterMs;

    _reporter(events, SpeedTestPhase::download)(0, 0);
    auto downloading = _runDownload(listen, _reporter(events, SpeedTestPhase::download));
    const Throughput download = co_await std::move(downloading);
    sample.downloadMbps = download.mbps;
    sample.downloadPeakMbps = download.peakMbps;

    _reporter(events, SpeedTestPhase::upload)(0, 0);
    auto uploading = _runUpload(listen, _reporter(events, SpeedTestPhase::upload));
    const Throughput upload = co_await std::move(uploading);
    sample.uploadMbps = upload.mbps;
    sample.uploadPeakMbps = upload.peakMbps;
    co_return sample;
}

SpeedTestService::ProgressHandler SpeedTestService::_reporter(QPointer<SpeedTestRun> events,
                                                             SpeedTestPhase phase)
{
    // Called on the run's thread: each event is queued to the service's
    // thread, which is the stream's, and the events of one run arrive there
    // in the order they were reported.
    return [this, events, phase](double rate, double fraction) {
        // The stream pointer is tested inside the invoked call, on the thread where the stream
        // lives, and not on the measuring thread. Without a separate thread the call runs at once.
        QMetaObject::invokeMethod(this, [events, event = SpeedTestProgress{phase, rate, fraction}] {
            if (events)
                events->report(event);
        });
    };
}

// For display any read problem counts as an empty list; the stored text itself is left untouched.
QList<SpeedTestResult> SpeedTestService::loadHistory() const
{
    try {
        return _storedHistory();
    } catch (const std::exception &error) {
        Log::line(logTag + QStringLiteral("history unreadable, showing none: ")
                  + QString::fromUtf8(error.what()));
        return {};
    }
}

// Absent or empty text is an empty history, not an error. Other problems are thrown, because the
// callers treat them differently: loadHistory() shows nothing, while _persistResult() must tell an
// unreachable store from malformed text.
QList<SpeedTestResult> SpeedTestService::_storedHistory() const
{
    const std::optional<QString> text = _preferences.text(historyKey);
    if (!text || text->isEmpty())
        return {};
    return readHistory(*text);
}

// Returns false if the store refuses, so the caller can tell that the history is still there.
bool SpeedTestService::clearHistory()
{
    try {
        _preferences.remove(historyKey);
        return true;
    } catch (const StoreError &error) {
        Log::line(logTag + QStringLiteral("could not clear the history: ") + error.message());
        return false;
    }
}

// Reads the whole history, adds the result and writes it all back. Storage errors are logged and
// go no further, so a run that was measured well still ends as `done`.
void SpeedTestService::_persistResult(const SpeedTestResult &result)
{
    if (result.failed())
        return;
    QList<SpeedTestResult> history;
    try {
        history = _storedHistory();
    } catch (const StoreError &error) {
        // Writing now would wipe a history that is only out of reach.
        Log::line(logTag + QStringLiteral("history out of reach, result not stored: ") + error.message());
        return;
    } catch (const std::exception &) {
        // Malformed history reads as empty; the new result starts it afresh.
    }
    // Newest first, so cutting the list to the limit below drops the oldest entries.
    history.prepend(result);
    if (history.size() > historyLimit)
        history.resize(historyLimit);
    try {
        _preferences.setText(historyKey, historyText(history));
    } catch (const StoreError &error) {
        Log::line(logTag + QStringLiteral("could not store the result: ") + error.message());
    }
}

// Latency is the mean round trip; jitter is the standard deviation of the steps between
// neighbouring round trips. For 10, 14 and 12 ms the mean is 12, the steps are 4 and 2 with mean
// 3, and the jitter is sqrt((1 + 1) / 2) = 1 ms. Equal steps give 0, even for 10, 20, 10. An empty
// list gives zeros.
SpeedTestService::Latency SpeedTestService::_summarise(const QList<double> &roundTripsMs)
{
    if (roundTripsMs.isEmpty())
        return {};
    double sum = 0;
    for (double rtt : roundTripsMs)
        sum += rtt;
    Latency figures{sum / double(roundTripsMs.size()), 0};
    // A single round trip has no steps, and going on would divide by zero.
    if (roundTripsMs.size() < 2)
        return figures;
    QList<double> steps;
    for (qsizetype i = 1; i < roundTripsMs.size(); ++i)
        steps.append(std::abs(roundTripsMs[i] - roundTripsMs[i - 1]));
    double stepSum = 0;
    for (double step : steps)
        stepSum += step;
    const double mean = stepSum / double(steps.size());
    double squares = 0;
    for (double step : steps)
        squares += (step - mean) * (step - mean);
    figures.jitterMs = std::sqrt(squares / double(steps.size()));
    return figures;
}
