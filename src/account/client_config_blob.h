#pragma once

#include "util/json_reader.h"

#include <QString>

#include <optional>

// The answer of a client-config fetch. No config means the server answered
// 304: the caller's cached config is still current. The config carries the
// tunnel's pre-shared key: it is never logged and is stored only protected.
struct ClientConfigBlob
{
    std::optional<JsonReader::Json> config;
    std::optional<QString> entityTag;
};
