/*
 * Serves the policy's categories to views by role, computing titles, effective values, action
 * kinds and icons when they are asked for. A new list takes one of two paths: a full reset when
 * the sequence of codes differs, or single-row updates when it is the same.
 */
#include "policy/policy_category_list_model.h"

#include "policy/category_icon.h"
#include "policy/policy_action.h"

#include <algorithm>

namespace {

// Given both ends of both lists, std::equal also compares their lengths, so a category added,
// removed or moved gives false.
bool sameCodes(const QList<PolicyCategory> &a, const QList<PolicyCategory> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const PolicyCategory &x, const PolicyCategory &y) { return x.code == y.code; });
}

} // namespace

PolicyCategoryListModel::PolicyCategoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PolicyCategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PolicyCategoryListModel::data(const QModelIndex &index, int role) const
{
    // An invalid, nested or out-of-range index gets an empty value, which keeps at() below within
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PolicyCategory &category = _categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return category.title();
    case CodeRole:
        return category.code;
    case DescriptionRole:
        return category.description;
    case EffectivelyOnRole:
        return category.effectivelyOn();
    case HasOverrideRole:
        return category.userOverride.has_value();
    case EffectiveActionRole:
        return category.effectiveAction();
    case EffectiveActionKindRole:
        // Follows the user's override: with default "tunnel" and override "block" this is Block,
        // while DefaultActionKindRole stays Tunnel.
        return int(PolicyAction::kindOf(category.effectiveAction()));
    case DefaultActionRole:
        return category.defaultAction;
    case DefaultActionKindRole:
        return int(PolicyAction::kindOf(category.defaultAction));
    case RuleCountRole:
        return category.ruleCount;
    case IconRole:
        return CategoryIcon::forCode(category.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> PolicyCategoryListModel::roleNames() const
{
    return {
        {CodeRole, "code"},
        {TitleRole, "title"},
        {DescriptionRole, "description"},
        {EffectivelyOnRole, "effectivelyOn"},
        {HasOverrideRole, "hasOverride"},
        {EffectiveActionRole, "effectiveAction"},
        {EffectiveActionKindRole, "effectiveActionKind"},
        {DefaultActionRole, "defaultAction"},
        {DefaultActionKindRole, "defaultActionKind"},
        {RuleCountRole, "ruleCount"},
        {IconRole, "icon"},
    };
}

void PolicyCategoryListModel::setCategories(const QList<PolicyCategory> &categories)
{
    if (categories == _categories)
        return;
    if (!sameCodes(categories, _categories)) {
        const bool countMoves = categories.size() != _categories.size();
        beginResetModel();
        _categories = categories;
        endResetModel();
        if (countMoves)
            emit countChanged();
        return;
    }
    // The codes matched, so both lists have the same length and one row number serves both.
    for (int row = 0; row < _categories.size(); ++row) {
        // Unchanged rows send nothing: if only the second of three categories was switched, one
        // dataChanged goes out, for row 1.
        if (_categories.at(row) == categories.at(row))
            continue;
        _categories[row] = categories.at(row);
        // No roles are named, so views reread them all; one field can feed several, as
        // actionOverride does with the effective action and its kind.
        emit dataChanged(index(row), index(row));
    }
}
