/*
 * Builds a period's report from one JSON object, its series read as UsagePoint records.
 */
#include "account/usage_report.h"

#include "account/record_list.h"

UsageReport UsageReport::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    UsageReport report;
    report.period = in.string("period", report.period);
    report.totalBytes = in.truncatedNumber("total_bytes", 0);
    // The fallback is noQuota, since 0 would read as a quota used up.
    report.quotaRemaining = in.truncatedNumber("quota_remaining", noQuota);
    report.plan = in.string("plan", {});
    report.series = recordList<UsagePoint>(in, "series");
    return report;
}
