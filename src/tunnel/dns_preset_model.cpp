/*
 * Presents the preset table as list rows and forwards the text rules for upstreams to DnsPresets.
 * The table is fixed, so the model never resets; a language change, noticed by filtering the
 * application's events, is announced as new label data.
 */
#include "tunnel/dns_preset_model.h"

#include "tunnel/dns_presets.h"

#include <QCoreApplication>
#include <QEvent>

DnsPresetModel::DnsPresetModel(QObject *parent) : QAbstractListModel(parent)
{
    // Installing a catalog sends the application a LanguageChange.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

int DnsPresetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(DnsPresets::all().size());
}

QVariant DnsPresetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DnsPreset &preset = DnsPresets::all().at(index.row());
    switch (role) {
    case KeyRole: return preset.key;
    case UpstreamRole: return preset.upstream;
    case ShortNameRole: return preset.shortName;
    // The label is looked up on each read, so a view that reads it again after a language change
    // gets the new words.
    case Qt::DisplayRole:
    case LabelRole: return qtTrId(preset.labelId);
    default: return {};
    }
}

QHash<int, QByteArray> DnsPresetModel::roleNames() const
{
    // Replaces the base class's names, so QML delegates reach the label as "label" and not as
    // "display".
    return {{KeyRole, "key"}, {UpstreamRole, "upstream"}, {ShortNameRole, "shortName"}, {LabelRole, "label"}};
}

QString DnsPresetModel::shortText(const QString &upstream) const
{
    return DnsPresets::shortText(upstream);
}

QVariant DnsPresetModel::customUpstream(const QString &text) const
{
    const auto upstream = DnsPresets::customUpstream(text);
    // A QVariant holding nullptr reaches QML as null, whereas an empty QVariant would arrive as
    // undefined.
    return upstream ? QVariant(*upstream) : QVariant::fromValue(nullptr);
}

bool DnsPresetModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {LabelRole, Qt::DisplayRole});
    return QAbstractListModel::eventFilter(watched, event);
}
