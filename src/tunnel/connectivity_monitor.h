#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class NameResolver;

// Watches the network while a tunnel runs: every few seconds it resolves a
// fixed public host name. A failed lookup marks the network lost; the first
// lookup that succeeds afterwards clears the mark and reports recovered().
class ConnectivityMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultInterval{5000};

    ConnectivityMonitor(NameResolver &resolver, QString hostName,
                        std::chrono::milliseconds interval, QObject *parent = nullptr);

    // Restarts the watch with the network taken as present.
    void start();
    void stop();
    bool isRunning() const { return _timer.isActive(); }
    bool networkLost() const { return _networkLost; }

signals:
    void recovered();

private:
    void _tick();
    void _probe();
    void _onResult(bool resolved);

    NameResolver &_resolver;
    QString _hostName;
    QTimer _timer;
    bool _networkLost = false;
    bool _probing = false;
    quint64 _run = 0;
};
