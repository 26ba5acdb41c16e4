/*
 * Holds one period's traffic figures; a default-made report means nothing used and no quota.
 */
#pragma once

#include "account/usage_point.h"

#include <QList>
#include <QString>

// Traffic of one period.
struct UsageReport
{
    // Differs from 0, which is a real remainder.
    static constexpr qint64 noQuota = -1;

    QString period = QStringLiteral("7d");
    qint64 totalBytes = 0;
    qint64 quotaRemaining = noQuota;
    QString plan;
    QList<UsagePoint> series;

    static UsageReport fromJson(const JsonReader::Json &object);
};
