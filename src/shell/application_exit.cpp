#include "shell/application_exit.h"

#include <QCoreApplication>
#include <QMetaObject>

void ApplicationExit::request(int exitCode)
{
    // A queued call waits for the loop if there is none yet.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}
