#pragma once

#include "util/json_reader.h"

#include <QUrl>

// A one-time link into the web cabinet, already signed in.
struct WebHandoff
{
    QUrl handoffUrl;

    // "handoff_url" (string, required; must be an absolute https URL, or http
    // on a loopback host, FormatError otherwise) and "ttl_seconds" (number,
    // required, not kept).
    static WebHandoff fromJson(const JsonReader::Json &object);
};
