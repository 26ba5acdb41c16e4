/*
 * Translates Qt's application states into the app's own and passes them on as a signal, without
 * filtering repeats or keeping the current state.
 */
#include "platform/app_lifecycle.h"

#include <QGuiApplication>

namespace {

AppLifecycle::State fromApplication(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycle::Resumed;
    case Qt::ApplicationInactive:
        return AppLifecycle::Inactive;
    case Qt::ApplicationSuspended:
        return AppLifecycle::Paused;
    case Qt::ApplicationHidden:
        // Leaves the switch to share the final return, which also covers a value outside the
        // enumeration.
        break;
    }
    return AppLifecycle::Hidden;
}

} // namespace

AppLifecycle::AppLifecycle(QObject *parent)
    : QObject(parent)
{
}

AppLifecycle *AppLifecycle::followApplication(QObject *parent)
{
    auto *lifecycle = new AppLifecycle(parent);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // With lifecycle as context object, Qt drops the connection when it is destroyed, so the
        // lambda never runs with a dangling pointer.
        QObject::connect(app, &QGuiApplication::applicationStateChanged, lifecycle,
                         [lifecycle](Qt::ApplicationState state) { lifecycle->report(fromApplication(state)); });
    }
    return lifecycle;
}

void AppLifecycle::report(AppLifecycle::State state)
{
    emit changed(state);
}
