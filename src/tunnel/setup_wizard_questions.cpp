/*
 * Presents a fixed series of setup questions as a list model, one row each, and keeps the chosen
 * answers in a parallel list under the same row numbers. A view reads texts and choices through
 * data and reports a choice through choose, which accepts only offered values and signals the
 * change. At the end, answers looks the rows up by key and builds the typed result. Texts are kept
 * as translation ids and translated on each read, so a language change only needs the views to
 * read again.
 */
#include "tunnel/setup_wizard_questions.h"

#include "tunnel/dns_presets.h"

#include <QCoreApplication>
#include <QEvent>

// The answers start as one invalid QVariant per question, which is how an unanswered row is
// recognised. Without an application object no filter is installed, and a language change then
// goes unnoticed here.
SetupWizardQuestions::SetupWizardQuestions(QObject *parent)
    : QAbstractListModel(parent)
    , _questions(_questionsInOrder())
    , _answers(_questions.size())
{
    // Installing a catalog sends the application a LanguageChange.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

// The order here is the row order. The keys must match those that answers looks up, or a choice
// would be shown but missing from the result.
QList<SetupWizardQuestions::Question> SetupWizardQuestions::_questionsInOrder()
{
    QList<Choice> dns;
    for (const DnsPreset &preset : DnsPresets::wizardOrder())
        dns.append({preset.upstream, preset.wizardLabelId});
    return {
        {QStringLiteral("region"), QStringLiteral("shield"), "wizardRegionTitle", "wizardRegionBody",
         {{true, "wizardRegionRestrictive", "wizardRegionRestrictiveHint"},
          {false, "wizardRegionStandard", "wizardRegionStandardHint"}}},
        {QStringLiteral("publicWifi"), QStringLiteral("wifi"), "wizardWifiTitle", "wizardWifiBody",
         {{true, "wizardWifiYes"}, {false, "wizardWifiNo"}}},
        {QStringLiteral("autostart"), QStringLiteral("rocket"), "wizardAutostartTitle", "wizardAutostartBody",
         {{true, "wizardAutostartYes"}, {false, "wizardAutostartNo"}}},
        {QStringLiteral("dns"), QStringLiteral("dns"), "wizardDnsTitle", "wizardDnsBody", dns},
        {QStringLiteral("autoConnect"), QStringLiteral("power"), "wizardAutoConnectTitle",
         "wizardAutoConnectBody", {{true, "wizardAutoConnectYes"}, {false, "wizardAutoConnectNo"}}},
    };
}

int SetupWizardQuestions::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(_questions.size());
}

QVariant SetupWizardQuestions::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, so the row can be used on both lists
    // below without another check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Question &question = _questions.at(index.row());
    switch (role) {
    case KeyRole: return question.key;
    case IconRole: return question.icon;
    case Qt::DisplayRole:
    case TitleRole: return qtTrId(question.titleId);
    case BodyRole: return qtTrId(question.bodyId);
    case ChoicesRole: return _choicesOf(question);
    case AnswerRole: return _answers.at(index.row());
    case AnswerLabelRole: return _answerLabel(index.row());
    case AnsweredRole: return isAnswered(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> SetupWizardQuestions::roleNames() const
{
    return {{KeyRole, "key"},         {IconRole, "icon"},     {TitleRole, "title"},
            {BodyRole, "body"},       {ChoicesRole, "choices"}, {AnswerRole, "answer"},
            {AnswerLabelRole, "answerLabel"}, {AnsweredRole, "answered"}};
}

QVariantList SetupWizardQuestions::_choicesOf(const Question &question) const
{
    QVariantList choices;
    for (const Choice &choice : question.choices) {
        QVariantMap tile{{QStringLiteral("value"), choice.value},
                         {QStringLiteral("label"), qtTrId(choice.labelId)}};
        // The key is present even for a choice without a hint, so a delegate can read it as an
        // empty string.
        tile.insert(QStringLiteral("hint"), choice.hintId ? qtTrId(choice.hintId) : QString());
        choices.append(tile);
    }
    return choices;
}

// Finds the label by comparing values, since the row stores the chosen value and not its position
// among the choices.
QString SetupWizardQuestions::_answerLabel(int row) const
{
    if (!isAnswered(row))
        return {};
    for (const Choice &choice : _questions.at(row).choices) {
        if (choice.value == _answers.at(row))
            return qtTrId(choice.labelId);
    }
    return {};
}

void SetupWizardQuestions::choose(int row, const QVariant &value)
{
    if (row < 0 || row >= rowCount())
        return;
    const auto &choices = _questions.at(row).choices;
    const auto offered = std::find_if(choices.cbegin(), choices.cend(),
                                      [&](const Choice &choice) { return choice.value == value; });
    // A value that was not offered is ignored, and choosing the same one again emits nothing.
    if (offered == choices.cend() || _answers.at(row) == offered->value)
        return;
    // The stored value is the offered one, so a JavaScript number or string
    // that compares equal never reaches the finisher in its own type.
    _answers[row] = offered->value;
    emit dataChanged(index(row), index(row), {AnswerRole, AnswerLabelRole, AnsweredRole});
    emit answersChanged();
}

bool SetupWizardQuestions::isAnswered(int row) const
{
    return row >= 0 && row < rowCount() && _answers.at(row).isValid();
}

void SetupWizardQuestions::clear()
{
    // Besides sparing needless signals, this guards the range below: with no rows, rowCount() - 1
    // would be -1.
    if (answeredCount() == 0)
        return;
    _answers.fill(QVariant());
    emit dataChanged(index(0), index(rowCount() - 1), {AnswerRole, AnswerLabelRole, AnsweredRole});
    emit answersChanged();
}

int SetupWizardQuestions::answeredCount() const
{
    return int(std::count_if(_answers.cbegin(), _answers.cend(),
                             [](const QVariant &answer) { return answer.isValid(); }));
}

// An unknown key gives the same invalid QVariant as an unanswered question.
QVariant SetupWizardQuestions::_answerOf(QLatin1String key) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (_questions.at(row).key == key)
            return _answers.at(row);
    }
    return {};
}

SetupWizardAnswers SetupWizardQuestions::answers() const
{
    // Keeps "no" apart from "not answered": a chosen false becomes an optional holding false,
    // while an invalid answer becomes an empty one. A plain toBool would give false for both.
    const auto flag = [this](const char *key) -> std::optional<bool> {
        const QVariant answer = _answerOf(QLatin1String(key));
        return answer.isValid() ? std::optional<bool>(answer.toBool()) : std::nullopt;
    };
    SetupWizardAnswers result;
    result.restrictiveRegion = flag("region");
    result.publicWifi = flag("publicWifi");
    result.autostart = flag("autostart");
    if (const QVariant dns = _answerOf(QLatin1String("dns")); dns.isValid())
        result.dnsUpstream = dns.toString();
    result.autoConnect = flag("autoConnect");
    return result;
}

bool SetupWizardQuestions::eventFilter(QObject *watched, QEvent *event)
{
    // Only the roles that carry translated text are announced; keys, icons and chosen values do
    // not depend on the language. The event is passed on to the base class, so the application
    // still handles it.
    if (event->type() == QEvent::LanguageChange && rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1),
                         {Qt::DisplayRole, TitleRole, BodyRole, ChoicesRole, AnswerLabelRole});
    }
    return QAbstractListModel::eventFilter(watched, event);
}
