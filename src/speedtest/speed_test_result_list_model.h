#pragma once

#include "speedtest/speed_test_result.h"

#include <QAbstractListModel>
#include <QList>

// Results as the speed test screen lists them: the leaderboard of a visit
// (ranked) and the stored history (in stored order). Read-only; the screen
// state replaces the whole list when it changes. Numbers stay numbers, so
// the screen formats them in the current language.
class SpeedTestResultListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1, // "title": the server label, or the address when it is empty
        RankRole,                     // "rank": 1, 2, ... in list order
        DownloadRole,                 // "download": Mbps
        UploadRole,                   // "upload": Mbps
        LatencyRole,                  // "latency": ms
        JitterRole,                   // "jitter": ms
        ErrorRole,                    // "error": the failure's text, empty when it succeeded
        FailedRole,                   // "failed"
        WhenRole,                     // "when": local time as YYYY-MM-DD HH:MM
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    void setResults(QList<SpeedTestResult> results);
    const QList<SpeedTestResult> &results() const { return _results; }
    int count() const { return int(_results.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<SpeedTestResult> _results;
};
