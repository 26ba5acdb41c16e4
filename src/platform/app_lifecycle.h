#pragma once

#include <QObject>

// The application's lifecycle as the app lock follows it. On the desktop the
// application turns inactive as soon as none of its windows has the focus
// (also on the way to being minimised), and resumed when one gets it back.
class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    enum State { Resumed, Inactive, Paused, Hidden, Detached };
    Q_ENUM(State)

    // A lifecycle that changes only when report() is called.
    explicit AppLifecycle(QObject *parent = nullptr);

    // Follows the running GUI application's activation; without one (a
    // console test) it never changes.
    static AppLifecycle *followApplication(QObject *parent);

    void report(AppLifecycle::State state);

signals:
    void changed(AppLifecycle::State state);
};
