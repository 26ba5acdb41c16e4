#pragma once

#include "tunnel/setup_wizard_answers.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

// The setup assistant's questions in the order it asks them, each with its
// choices and the answer given so far. Texts come from the catalog in the
// display language and are renewed when it changes. Nothing is applied here:
// answers() hands the choices to the finisher.
class SetupWizardQuestions : public QAbstractListModel
{
    Q_OBJECT

    Q_PROPERTY(int count READ rowCount CONSTANT)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answersChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IconRole,
        TitleRole,
        BodyRole,
        // [{value, label, hint}] in the order the tiles show them.
        ChoicesRole,
        // The chosen value; undefined while unanswered.
        AnswerRole,
        AnswerLabelRole,
        AnsweredRole,
    };

    explicit SetupWizardQuestions(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A value that is not one of the question's choices is ignored.
    Q_INVOKABLE void choose(int row, const QVariant &value);
    Q_INVOKABLE bool isAnswered(int row) const;
    Q_INVOKABLE void clear();

    int answeredCount() const;
    SetupWizardAnswers answers() const;

signals:
    void answersChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Choice
    {
        QVariant value;
        const char *labelId;
        const char *hintId = nullptr;
    };
    struct Question
    {
        QString key;
        QString icon;
        const char *titleId;
        const char *bodyId;
        QList<Choice> choices;
    };

    static QList<Question> _questionsInOrder();
    QVariantList _choicesOf(const Question &question) const;
    QString _answerLabel(int row) const;
    QVariant _answerOf(QLatin1String key) const;

    const QList<Question> _questions;
    QList<QVariant> _answers;
};
