#pragma once

#include "policy/policy_category.h"

#include <QList>
#include <QString>

// The engine's routing-policy status as the client mirrors it. read() turns
// the engine's status text into one; a text it cannot read gives the
// "parse_error" status instead, with the failure's text beside it.
struct PolicyStatus
{
    static inline const QString parseErrorReason = QStringLiteral("parse_error");

    bool active = false;
    QString reason;
    qint64 bundleRevision = 0;
    qint64 activeRuleCount = 0;
    QList<PolicyCategory> categories;

    struct Reading;
    // Keys it does not know are passed over; a value of the wrong kind
    // anywhere (a fractional count included) makes the whole text unreadable.
    static Reading read(const QString &statusText);

    bool operator==(const PolicyStatus &) const = default;
};

struct PolicyStatus::Reading
{
    PolicyStatus status;
    // "parse: " and what went wrong, when the text could not be read.
    std::optional<QString> error;
};
