// The setup assistant's questions: which answers are taken, what they mean
// to the finisher, and the texts in the display language.
#include "support/test_class.h"
#include "marking_translator.h"

#include "tunnel/setup_wizard_questions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using Answers = QList<QVariant>;

// Tests the setup questions model through its rows and roles, finding rows by key instead of by
// position. An answer goes in through choose(), shows up again in the answer and label roles, and
// comes out typed from answers(). Each test makes its own model, so no answers carry over. No
// catalog is loaded by default, so a text lookup gives back its id.
int rowOf(const SetupWizardQuestions &questions, const QString &key)
{
    for (int row = 0; row < questions.rowCount(); ++row) {
        if (questions.index(row).data(SetupWizardQuestions::KeyRole) == key)
            return row;
    }
    return -1;
}

// An unknown key gives row -1, whose index is invalid, so the result is an empty QVariant and not
// a failure.
QVariant role(const SetupWizardQuestions &questions, const QString &key, int role)
{
    return questions.index(rowOf(questions, key)).data(role);
}

} // namespace

class SetupWizardQuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    void asksInItsOrderWithTheOfferedChoices();
    void takesOnlyOfferedAnswers_data();
    void takesOnlyOfferedAnswers();
    void answersReachTheFinisherTyped();
    void clearForgetsEveryAnswer();
    void textsFollowTheLanguage();
};

void SetupWizardQuestionsTest::asksInItsOrderWithTheOfferedChoices()
{
    SetupWizardQuestions questions;
    QStringList keys;
    for (int row = 0; row < questions.rowCount(); ++row)
        keys.append(questions.index(row).data(SetupWizardQuestions::KeyRole).toString());
    QCOMPARE(keys, QStringList({"region", "publicWifi", "autostart", "dns", "autoConnect"}));

    QStringList upstreams;
    for (const QVariant &choice : role(questions, "dns", SetupWizardQuestions::ChoicesRole).toList())
        upstreams.append(choice.toMap().value("value").toString());
    QCOMPARE(upstreams, QStringList({"1.1.1.1:53", "9.9.9.9:53", "94.140.14.14:53", "8.8.8.8:53"}));
    // Not answered yet means an invalid QVariant, which keeps it apart from a false.
    QVERIFY(!role(questions, "region", SetupWizardQuestions::AnswerRole).isValid());
    QCOMPARE(questions.answeredCount(), 0);
}

void SetupWizardQuestionsTest::takesOnlyOfferedAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("a yes") << "publicWifi" << QVariant(true) << QVariant(true);
    QTest::newRow("a no") << "autostart" << QVariant(false) << QVariant(false);
    QTest::newRow("a preset") << "dns" << QVariant("9.9.9.9:53") << QVariant("9.9.9.9:53");
    QTest::newRow("an address no preset names") << "dns" << QVariant("10.0.0.1:53") << QVariant();
    // Qt converts a text such as maybe to true, so the type has to be checked, not just converted.
    QTest::newRow("a text for a yes or no") << "region" << QVariant("maybe") << QVariant();
    QTest::newRow("nothing") << "autoConnect" << QVariant() << QVariant();
}

void SetupWizardQuestionsTest::takesOnlyOfferedAnswers()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    SetupWizardQuestions questions;
    QSignalSpy answersChanged(&questions, &SetupWizardQuestions::answersChanged);

    questions.choose(rowOf(questions, key), value);

    QCOMPARE(role(questions, key, SetupWizardQuestions::AnswerRole), stored);
    QCOMPARE(questions.isAnswered(rowOf(questions, key)), stored.isValid());
    // An invalid expected value stands for a refusal: a taken answer signals once, a refused one
    // not at all.
    QCOMPARE(answersChanged.count(), stored.isValid() ? 1 : 0);
    // Choosing the same value again must not signal, so a count of 1 stays 1.
    questions.choose(rowOf(questions, key), value);
    QCOMPARE(answersChanged.count(), stored.isValid() ? 1 : 0);
    // The rows just past the end and before the start are ignored, so the answered count does not
    // grow.
    questions.choose(questions.rowCount(), value);
    questions.choose(-1, value);
    QCOMPARE(questions.answeredCount(), stored.isValid() ? 1 : 0);
}

void SetupWizardQuestionsTest::answersReachTheFinisherTyped()
{
    SetupWizardQuestions questions;
    questions.choose(rowOf(questions, "region"), false);
    questions.choose(rowOf(questions, "autostart"), true);
    questions.choose(rowOf(questions, "dns"), "1.1.1.1:53");

    const SetupWizardAnswers answers = questions.answers();
    // A no is optional(false), while a question never answered is nullopt, so the two must not be
    // merged into a plain bool.
    QCOMPARE(answers.restrictiveRegion, std::optional(false));
    QCOMPARE(answers.publicWifi, std::nullopt);
    QCOMPARE(answers.autostart, std::optional(true));
    QCOMPARE(answers.dnsUpstream, std::optional(QStringLiteral("1.1.1.1:53")));
    QCOMPARE(answers.autoConnect, std::nullopt);
    // With no catalog installed qtTrId returns the id, so this checks which label was picked, not
    // its wording.
    QCOMPARE(role(questions, "region", SetupWizardQuestions::AnswerLabelRole).toString(),
             qtTrId("wizardRegionStandard"));
    // The no for region counts as an answer too: region, autostart and dns make 3.
    QCOMPARE(questions.answeredCount(), 3);
}

void SetupWizardQuestionsTest::clearForgetsEveryAnswer()
{
    SetupWizardQuestions questions;
    questions.choose(rowOf(questions, "publicWifi"), true);
    // Set up after choose(), so only the signal from clear() is counted.
    QSignalSpy rows(&questions, &QAbstractItemModel::dataChanged);

    questions.clear();

    QCOMPARE(rows.count(), 1);
    QCOMPARE(questions.answeredCount(), 0);
    QCOMPARE(questions.answers().publicWifi, std::nullopt);
    QCOMPARE(role(questions, "publicWifi", SetupWizardQuestions::AnswerLabelRole).toString(), QString());
}

void SetupWizardQuestionsTest::textsFollowTheLanguage()
{
    SetupWizardQuestions questions;
    questions.choose(rowOf(questions, "autoConnect"), true);
    QSignalSpy rows(&questions, &QAbstractItemModel::dataChanged);
    MarkingTranslator catalog;
    // Installing a translator that is not empty sends a language change event to the application
    // before it returns. No event loop runs before the next check, so the model must announce its
    // new texts during this call.
    QVERIFY(QCoreApplication::installTranslator(&catalog));

    QCOMPARE(rows.count(), 1);
    QCOMPARE(role(questions, "autoConnect", SetupWizardQuestions::TitleRole).toString(),
             QStringLiteral("«wizardAutoConnectTitle»"));
    QCOMPARE(role(questions, "autoConnect", SetupWizardQuestions::AnswerLabelRole).toString(),
             QStringLiteral("«wizardAutoConnectYes»"));
    const QVariantMap firstTile = role(questions, "region", SetupWizardQuestions::ChoicesRole).toList().first().toMap();
    // The hint inside the choice list is translated as well, so the list cannot be kept from
    // before the change.
    QCOMPARE(firstTile.value("hint").toString(), QStringLiteral("«wizardRegionRestrictiveHint»"));
    QVERIFY(QCoreApplication::removeTranslator(&catalog));
}

KORVEX_TEST_GUILESS_MAIN(SetupWizardQuestionsTest)
#include "setup_wizard_questions_test.moc"
