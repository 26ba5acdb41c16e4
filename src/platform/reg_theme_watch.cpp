/*
 * Polls a setting by running an external command and emitting brightnessRead with what its output
 * says. start() queries at once and then on each timer tick; each query has its own QProcess,
 * which reports through signals, so the event loop is not blocked.
 */
#include "platform/reg_theme_watch.h"

#include "util/log.h"

#include <QProcess>
#include <QRegularExpression>

RegThemeWatch::RegThemeWatch(QString program, int intervalMs, QObject *parent)
    : SystemThemeWatch(parent)
    , _program(std::move(program))
{
    _timer.setInterval(intervalMs);
    connect(&_timer, &QTimer::timeout, this, &RegThemeWatch::_query);
}

QStringList RegThemeWatch::queryArguments()
{
    return {QStringLiteral("query"),
            QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
            QStringLiteral("/v"), QStringLiteral("AppsUseLightTheme")};
}

// The line "AppsUseLightTheme    REG_DWORD    0x0" captures "0", which gives Dark; the spacing
// between the columns may vary.
SystemBrightness RegThemeWatch::parseOutput(const QString &output)
{
    static const QRegularExpression value(QStringLiteral("AppsUseLightTheme\\s+REG_DWORD\\s+0x([0-9a-fA-F]+)"));
    const QRegularExpressionMatch match = value.match(output);
    if (!match.hasMatch())
        return SystemBrightness::Unknown;
    bool ok = false;
    const qulonglong number = match.captured(1).toULongLong(&ok, 16);
    // The pattern admits only hex digits, so this catches a number too large for 64 bits.
    if (!ok)
        return SystemBrightness::Unknown;
    if (number == 0)
        return SystemBrightness::Dark;
    if (number == 1)
        return SystemBrightness::Light;
    return SystemBrightness::Unknown;
}

void RegThemeWatch::start()
{
    // The timer first fires after a full interval, so without this call the brightness would stay
    // unknown until then.
    _query();
    _timer.start();
}

void RegThemeWatch::_query()
{
    auto *process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        // A non-zero exit (the value absent) changes nothing.
        if (status != QProcess::NormalExit || exitCode != 0)
            return;
        emit brightnessRead(parseOutput(QString::fromLocal8Bit(process->readAllStandardOutput())));
    });
    connect(process, &QProcess::errorOccurred, this, [process](QProcess::ProcessError error) {
        // A process that failed to start emits no finished signal, so it is logged and deleted
        // here. After a crash finished still follows, and its handler does the deleting.
        if (error != QProcess::FailedToStart)
            return;
        Log::line(QStringLiteral("ThemeProvider: reg query AppsUseLightTheme failed: ") + process->errorString());
        process->deleteLater();
    });
    // Started last, once both handlers are connected.
    process->start(_program, queryArguments());
}
