/*
 * Serves a fixed table of components as a flat list model, and their licence texts by row number.
 * The model and the invokable methods all index the same table, so a row from the list can be
 * passed straight to text(), name() or paragraphs(). The texts are not cached: each request reads
 * the embedded file again.
 */
#include "shell/license_list_model.h"

#include <QFile>
#include <QRegularExpression>

LicenseListModel::LicenseListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

const QList<LicenseListModel::Component> &LicenseListModel::components()
{
    // Built on the first call and shared by all instances. The order here is the row order, and
    // the third value names the text file under :/licenses.
    static const QList<Component> parts{
        {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0-only"), QStringLiteral("qt6")},
        {QStringLiteral("QCoro"), QStringLiteral("MIT"), QStringLiteral("qcoro")},
        {QStringLiteral("JSON for Modern C++"), QStringLiteral("MIT"), QStringLiteral("nlohmann-json")},
        {QStringLiteral("QtKeychain"), QStringLiteral("BSD-3-Clause"), QStringLiteral("qtkeychain")},
        {QStringLiteral("libsecret"), QStringLiteral("LGPL-2.1-or-later"), QStringLiteral("libsecret")},
        {QStringLiteral("Inter"), QStringLiteral("OFL-1.1"), QStringLiteral("inter")},
        {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Apache-2.0 / GPL-3.0-or-later"),
         QStringLiteral("wqy-microhei")},
    };
    return parts;
}

int LicenseListModel::rowCount(const QModelIndex &parent) const
{
    // The entries of a flat list have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : int(components().size());
}

QVariant LicenseListModel::data(const QModelIndex &index, int role) const
{
    // Also refuses a row past the end, so at() below stays within the table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Component &part = components().at(index.row());
    switch (role) {
    case NameRole:
        return part.name;
    case LicenseRole:
        return part.license;
    default:
        return {};
    }
}

QHash<int, QByteArray> LicenseListModel::roleNames() const
{
    return {{NameRole, "name"}, {LicenseRole, "license"}};
}

QString LicenseListModel::text(int row) const
{
    if (row < 0 || row >= components().size())
        return {};
    QFile file(QStringLiteral(":/licenses/%1.txt").arg(components().at(row).textId));
    // Without a text file the short licence name stands in: row 1 would give "MIT".
    if (!file.open(QIODevice::ReadOnly))
        return components().at(row).license;
    return QString::fromUtf8(file.readAll());
}

QString LicenseListModel::name(int row) const
{
    return row >= 0 && row < components().size() ? components().at(row).name : QString();
}

QStringList LicenseListModel::paragraphs(int row) const
{
    // Matches two line ends with nothing between them but blanks and at most one dot. "a\n .\nb"
    // splits into "a" and "b", while "a\nb" stays one paragraph.
    static const QRegularExpression breaks(QStringLiteral("\\n[ \\t]*\\.?[ \\t]*\\n"));
    QStringList parts = text(row).split(breaks, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    // SkipEmptyParts drops only parts of zero length; a part made of blanks becomes empty through
    // the trimming above and goes here.
    parts.removeAll(QString());
    return parts;
}
