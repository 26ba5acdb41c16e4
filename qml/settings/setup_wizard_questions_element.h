#pragma once

#include "tunnel/setup_wizard_questions.h"

#include <QtQml/qqml.h>

// The setup assistant's questions and answers, one list per opening.
struct SetupWizardQuestionsElement
{
    Q_GADGET
    QML_FOREIGN(SetupWizardQuestions)
    QML_NAMED_ELEMENT(SetupWizardQuestions)
};
