#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// One release the account server offers for this platform.
struct UpdateInfo
{
    QString version;
    QString url; // the download page; may be empty

    // Reads the server's object: "version" and "url" are text or absent
    // (absent gives the empty text); "platform" and "display_name" are
    // checked and not kept. A member of the wrong kind raises
    // JsonReader::TypeError.
    static UpdateInfo fromJson(const nlohmann::ordered_json &object);

    bool operator==(const UpdateInfo &) const = default;
};
