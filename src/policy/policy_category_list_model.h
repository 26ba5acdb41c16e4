#pragma once

#include "policy/policy_category.h"

#include <QAbstractListModel>
#include <QList>

// The policy's categories in the engine's order, for the policies view and
// the routing rules screen. A refresh that brings the same categories only
// updates the rows in place, so that the periodic poll does not rebuild the
// delegates (and take the keyboard focus from a switch).
class PolicyCategoryListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CodeRole = Qt::UserRole + 1,
        TitleRole, // the name, or the code without one
        DescriptionRole,
        EffectivelyOnRole,
        HasOverrideRole,
        EffectiveActionRole, // code
        EffectiveActionKindRole, // PolicyAction::Kind
        DefaultActionRole, // code
        DefaultActionKindRole, // PolicyAction::Kind
        RuleCountRole,
        IconRole, // CategoryIcon::forCode
    };
    Q_ENUM(Role)

    explicit PolicyCategoryListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_categories.size()); }
    const QList<PolicyCategory> &categories() const { return _categories; }
    void setCategories(const QList<PolicyCategory> &categories);

signals:
    void countChanged();

private:
    QList<PolicyCategory> _categories;
};
