/*
 * Declares a flat list model that holds its own list of rules and takes a new one only through
 * setRules.
 */
#pragma once

#include "policy/personal_rule.h"

#include <QAbstractListModel>
#include <QList>

// The user's personal rules in rule order, for the routing rules screen.
class PersonalRuleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Starts above Qt::UserRole to keep clear of Qt's own roles. A role added here also needs
        // a case in data() and a name in roleNames().
        DomainRole = Qt::UserRole + 1,
        ActionRole, // code
        ActionKindRole, // PolicyAction::Kind
    };
    Q_ENUM(Role)

    explicit PersonalRuleListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_rules.size()); }
    void setRules(const QList<PersonalRule> &rules);

signals:
    void countChanged();

private:
    QList<PersonalRule> _rules;
};
