/*
 * Lets QSettings keep its values in a JSON file holding one flat object. format registers the
 * _read and _write callbacks, which QSettings then calls to load and store its map.
 */
#include "platform/json_settings_format.h"

#include <QFileDevice>

#include <nlohmann/json.hpp>

QSettings::Format JsonSettingsFormat::format()
{
    // A static local, so registration happens once per process and each call returns the same
    // format.
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("json"), &_read, &_write, Qt::CaseSensitive);
    return registered;
}

bool JsonSettingsFormat::_read(QIODevice &device, QSettings::SettingsMap &map)
{
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // check below.
    const nlohmann::ordered_json object =
        nlohmann::ordered_json::parse(device.readAll().toStdString(), nullptr, false);
    if (!object.is_object())
        return false;
    for (const auto &[key, value] : object.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_string())
            map.insert(name, QString::fromStdString(value.get<std::string>()));
        else
            map.insert(name, QByteArray::fromStdString(value.dump()));
    }
    return true;
}

bool JsonSettingsFormat::_write(QIODevice &device, const QSettings::SettingsMap &map)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object[it.key().toStdString()] = it.value().toString().toStdString();
    const QByteArray bytes = QByteArray::fromStdString(object.dump(2) + '\n');
    if (device.write(bytes) != bytes.size())
        return false;
    // Flushing brings out write errors that buffering would hide, such as a full disk; other
    // devices have no flush to check.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return file == nullptr || file->flush();
}
