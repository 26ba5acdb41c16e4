/*
 * Builds an UpdateInfo from the server's JSON, reading two further members only for their type
 * check.
 */
#include "update/update_info.h"

#include "util/json_reader.h"

UpdateInfo UpdateInfo::fromJson(const nlohmann::ordered_json &object)
{
    const JsonReader reader(object);
    (void)reader.optionalString("platform");
    (void)reader.optionalString("display_name");
    return UpdateInfo{reader.string("version", QString()), reader.string("url", QString())};
}
