#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The third-party parts the client ships, with the licence each comes under
// and its full text (compiled in from the build host's packages).
class LicenseListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, LicenseRole };
    Q_ENUM(Role)

    struct Component
    {
        QString name;
        QString license;
        QString textId;
    };

    explicit LicenseListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static const QList<Component> &components();
    // The licence text of a row; empty for a row that does not exist.
    Q_INVOKABLE QString text(int row) const;
    Q_INVOKABLE QString name(int row) const;
    // The same text in paragraphs (split at blank lines and at the " ."
    // lines of the packages' copyright files), so that a screen lays out
    // only the paragraphs in view: the toolkit's text runs to 170 kB.
    Q_INVOKABLE QStringList paragraphs(int row) const;
};
