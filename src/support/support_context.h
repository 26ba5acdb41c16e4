#pragma once

#include "util/json_reader.h"

#include <QString>

// The diagnostic facts a new ticket carries, so that support can see the
// client's situation without asking. All optional except the platform.
struct SupportContext
{
    QString appVersion;
    QString platform;
    QString tunnelState;
    QString activeServer;
    QString activeStrategy;
    QString transport;
    QString email;
    QString plan;

    // The wire form: text values in a fixed key order, each key present only
    // with a non-empty value, except "platform", which is always there.
    JsonReader::Json toMap() const;
};
