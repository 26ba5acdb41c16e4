// A launch of the client as far as the single-instance hand-over goes: the
// tests run two of these as real processes.
//   instance_peer <socket> [--accept-user N] [links...]
// Prints "first", "handed over" or "alone"; the first then prints
// "activated: <links>" for each later launch until it is killed.

#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    SingleInstance::Options options{arguments.takeFirst()};
    if (arguments.value(0) == QLatin1String("--accept-user")) {
        arguments.removeFirst();
        options.acceptedUser = arguments.takeFirst().toLongLong();
    }
    QTextStream out(stdout);
    SingleInstance instance(options);
    QObject::connect(&instance, &SingleInstance::activated, [&out](const QStringList &links) {
        out << "activated: " << links.join(QLatin1Char(' ')) << Qt::endl;
    });
    switch (instance.start(arguments)) {
    case SingleInstance::Start::HandedOver:
        out << "handed over" << Qt::endl;
        return 0;
    case SingleInstance::Start::Alone:
        out << "alone" << Qt::endl;
        return 3;
    case SingleInstance::Start::First:
        out << "first" << Qt::endl;
        break;
    }
    return app.exec();
}
