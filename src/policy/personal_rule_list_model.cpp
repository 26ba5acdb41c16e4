/*
 * Serves the rules to views by role and replaces them as a whole. An equal list is ignored; any
 * other goes through a model reset, followed by countChanged when the number of rows moved.
 */
#include "policy/personal_rule_list_model.h"

#include "policy/policy_action.h"

PersonalRuleListModel::PersonalRuleListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PersonalRuleListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows only under the invisible root; a valid parent is an item and has none.
    return parent.isValid() ? 0 : count();
}

QVariant PersonalRuleListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PersonalRule &rule = _rules.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DomainRole:
        return rule.domain;
    case ActionRole:
        return rule.action;
    case ActionKindRole:
        return int(PolicyAction::kindOf(rule.action));
    default:
        return {};
    }
}

QHash<int, QByteArray> PersonalRuleListModel::roleNames() const
{
    return {{DomainRole, "domain"}, {ActionRole, "action"}, {ActionKindRole, "actionKind"}};
}

void PersonalRuleListModel::setRules(const QList<PersonalRule> &rules)
{
    if (rules == _rules)
        return;
    // Taken before the assignment, after which both sizes would be equal.
    const bool countMoves = rules.size() != _rules.size();
    beginResetModel();
    _rules = rules;
    endResetModel();
    if (countMoves)
        emit countChanged();
}
