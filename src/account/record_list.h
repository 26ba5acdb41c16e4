#pragma once

#include "util/json_reader.h"

#include <QList>

// The records under `key`: a missing key or null gives none, every element
// must be an object (TypeError otherwise) and parse as a Record; the server's
// order is kept.
template <typename Record>
QList<Record> recordList(const JsonReader &in, const char *key)
{
    const auto elements = in.objectList(key);
    QList<Record> records;
    records.reserve(qsizetype(elements.size()));
    for (const JsonReader::Json &element : elements)
        records.append(Record::fromJson(element));
    return records;
}

// The records under `key` of an answer object.
template <typename Record>
QList<Record> recordList(const JsonReader::Json &object, const char *key)
{
    return recordList<Record>(JsonReader(object), key);
}
