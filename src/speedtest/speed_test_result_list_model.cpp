/*
 * Presents a list of results to the view as one flat column of rows, with a role for each figure.
 * The list is replaced as a whole between the model reset calls, and rows are computed from it on
 * demand, so nothing else has to be kept in step.
 */
#include "speedtest/speed_test_result_list_model.h"

namespace {

const QString whenFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QString titleOf(const SpeedTestResult &result)
{
    return result.serverLabel.isEmpty() ? result.serverAddress : result.serverLabel;
}

} // namespace

void SpeedTestResultListModel::setResults(QList<SpeedTestResult> results)
{
    // Compared before the move, which gives up the old list; countChanged() follows only after the
    // reset, when count() already returns the new size.
    const bool countChanges = results.size() != _results.size();
    beginResetModel();
    _results = std::move(results);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int SpeedTestResultListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : count();
}

QVariant SpeedTestResultListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, so the row below can be used
    // unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpeedTestResult &result = _results[index.row()];
    const SpeedTestSample &sample = result.sample;
    switch (role) {
    case TitleRole:
        return titleOf(result);
    case RankRole:
        return index.row() + 1;
    case DownloadRole:
        return sample.downloadMbps;
    case UploadRole:
        return sample.uploadMbps;
    case LatencyRole:
        return sample.latencyMs;
    case JitterRole:
        return sample.jitterMs;
    case ErrorRole:
        return sample.error.value_or(QString());
    case FailedRole:
        return result.failed();
    case WhenRole:
        return result.timestamp.toLocalTime().toString(whenFormat);
    default:
        return {};
    }
}

QHash<int, QByteArray> SpeedTestResultListModel::roleNames() const
{
    return {
        {TitleRole, "title"},     {RankRole, "rank"},     {DownloadRole, "download"},
        {UploadRole, "upload"},   {LatencyRole, "latency"}, {JitterRole, "jitter"},
        {ErrorRole, "error"},     {FailedRole, "failed"}, {WhenRole, "when"},
    };
}
