#pragma once

#include <QtGlobal>

// The plan-usage card's figures from a period's total and the quota left.
struct QuotaFigures
{
    // Above this share of the limit the bar and the remainder turn orange.
    static constexpr double nearShare = 0.9;

    bool unlimited = true;
    qint64 limit = 0;
    // Total over limit, 0 to 1; 0 when unlimited or the limit is 0.
    double usedFraction = 0;
    bool nearLimit = false;

    // A negative remainder means no quota.
    static QuotaFigures of(qint64 totalBytes, qint64 quotaRemaining);
};
