/*
 * Derives the limit as used plus remaining bytes: 90 used and 10 left give a limit of 100, a
 * fraction of 0.9 and nearLimit set.
 */
#include "account/quota_figures.h"

#include <algorithm>

QuotaFigures QuotaFigures::of(qint64 totalBytes, qint64 quotaRemaining)
{
    QuotaFigures figures;
    figures.unlimited = quotaRemaining < 0;
    if (figures.unlimited)
        return figures;
    figures.limit = totalBytes + quotaRemaining;
    // Keeps a limit of 0 out of the division.
    if (figures.limit >= 1) {
        figures.usedFraction = std::clamp(double(totalBytes) / double(figures.limit), 0.0, 1.0);
        figures.nearLimit = figures.usedFraction >= nearShare;
    }
    return figures;
}
