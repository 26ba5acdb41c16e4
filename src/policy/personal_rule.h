#pragma once

#include "util/json_reader.h"

#include <QList>
#include <QString>
#include <QStringList>

// One of the user's own per-domain routing rules, with its two stored forms:
// the device form (one JSON object text per rule, kept in the preferences)
// and the overlay form the account server and the engine take.
struct PersonalRule
{
    using Json = JsonReader::Json;

    static inline const QString defaultAction = QStringLiteral("bypass");

    QString domain;
    QString action = defaultAction;

    bool operator==(const PersonalRule &) const = default;

    // {"domain", "action"} per rule, in rule order.
    static QStringList toDeviceForm(const QList<PersonalRule> &rules);
    // Texts that are not JSON objects are passed over one by one.
    static QList<PersonalRule> fromDeviceForm(const QStringList &texts);

    // [{"type": "domain_suffix", "value", "action"}...], in rule order.
    static Json toOverlay(const QList<PersonalRule> &rules);
    // Elements that are not objects, or whose value is blank, are passed over.
    // Throws JsonReader::TypeError when `overlay` is not a list or an
    // element's value or action is not text.
    static QList<PersonalRule> fromOverlay(const Json &overlay);
};
