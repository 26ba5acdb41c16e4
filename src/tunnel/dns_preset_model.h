#pragma once

#include <QAbstractListModel>

// The DNS presets as the pickers list them: key, upstream, shortName and
// label (in the display language, renewed when the catalog changes), with
// the rules for what a settings row shows and a custom entry stores.
class DnsPresetModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { KeyRole = Qt::UserRole + 1, UpstreamRole, ShortNameRole, LabelRole };

    explicit DnsPresetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString shortText(const QString &upstream) const;
    // The upstream to store, or null for an empty entry.
    Q_INVOKABLE QVariant customUpstream(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
