// A writer for the crash tests to kill at a chosen system call:
//   platform_store_writer preferences|secrets <path> <value>
// writes <value> under one key through the store at <path>.
#include "platform/file_secure_store.h"
#include "platform/settings_preference_store.h"
#include "support/await_task.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    const QString &path = args.at(2);
    const QString &value = args.at(3);
    try {
        if (args.at(1) == QStringLiteral("preferences")) {
            SettingsPreferenceStore store(path, SettingsPreferenceStore::hostFormat());
            store.setText(QStringLiteral("written"), value);
        } else {
            FileSecureStore store(path);
            awaitTask(store.write(QStringLiteral("written"), value));
        }
    } catch (const std::exception &) {
        return 1;
    }
    return 0;
}
