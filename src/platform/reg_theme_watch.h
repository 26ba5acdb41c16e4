#pragma once

#include "platform/system_theme_watch.h"

#include <QStringList>
#include <QTimer>

// The Windows setting "AppsUseLightTheme", read by running the "reg" query
// once at start and then every poll interval. Each poll starts its own query
// without waiting for the one before; the last answer to arrive wins.
class RegThemeWatch : public SystemThemeWatch
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMs = 4000;

    // program: the command to run, "reg" on Windows; tests pass a script
    // that prints captured output.
    explicit RegThemeWatch(QString program = QStringLiteral("reg"), int intervalMs = pollIntervalMs,
                           QObject *parent = nullptr);

    static QStringList queryArguments();
    // The brightness in the query's standard output: 0x0 dark, 0x1 light,
    // any other number or no value line unknown.
    static SystemBrightness parseOutput(const QString &output);

    void start() override;

private:
    void _query();

    QString _program;
    QTimer _timer;
};
