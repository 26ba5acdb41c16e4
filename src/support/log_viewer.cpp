/*
 * Reads the end of a log file on a thread-pool worker and publishes text and error together once
 * back on the caller's thread. Each load takes a number from a counter, and a result is kept only
 * if no later load has begun meanwhile. Emptying the file and copying text act at once, on the
 * calling thread.
 */
#include "support/log_viewer.h"

#include "platform/host_paths.h"
#include "support/log_tail.h"

#include <QClipboard>
#include <QCoroFuture>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QtConcurrent>

namespace {

// What a read on a worker hands back: exceptions stay on the worker.
struct ReadOutcome
{
    QString text;
    QString error;
};

// A missing log gives empty text and no error, the same as an empty one.
ReadOutcome readShownTail(const QString &path)
{
    try {
        return {LogTail::read(path, LogViewer::kShownLines).value_or(QString()), {}};
    } catch (const LogTail::ReadError &error) {
        return {{}, error.text()};
    } catch (const std::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

} // namespace

LogViewer::LogViewer(QObject *parent)
    : QObject(parent)
    , _path(HostPaths::logFile())
{
}

// Only the path changes here: the text shown stays until the next load.
void LogViewer::setPath(const QString &path)
{
    if (path == _path)
        return;
    _path = path;
    emit pathChanged();
}

void LogViewer::reload()
{
    load();
}

QCoro::Task<> LogViewer::load()
{
    const QPointer<LogViewer> self(this);
    const quint64 generation = ++_generation;
    _loading = true;
    emit changed();
    const QString path = _path;
    const QFuture<ReadOutcome> reading = QtConcurrent::run(readShownTail, path);
    const ReadOutcome outcome = co_await reading;
    // `self` is tested first because the viewer may be gone after the wait. With two reloads
    // running, the first holds 1 while the counter says 2, so it ends here and `loading` stays
    // true until the second is done.
    if (!self || generation != _generation)
        co_return;
    _text = outcome.text;
    _error = outcome.error;
    _loading = false;
    emit changed();
}

bool LogViewer::clear()
{
    if (_path.isEmpty())
        return false;
    if (QFile::exists(_path)) {
        // Truncated in place rather than replaced: a new file would leave
        // the engine appending to the old, unlinked one.
        QFile file(_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    }
    _text.clear();
    _error.clear();
    emit changed();
    emit cleared();
    return true;
}

void LogViewer::copy(const QString &shown) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(shown);
}
