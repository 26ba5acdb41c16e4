#pragma once

#include "async/async_operation.h"
#include "tunnel/setup_wizard_answers.h"

#include <QCoroTask>
#include <QObject>

class PreferenceStore;
class SetupWizardQuestions;
class TunnelProvider;

// Applies the setup assistant's answers to the tunnel settings in one go,
// each step awaited in a fixed order, and records that the assistant ran.
class SetupWizardFinisher : public QObject
{
    Q_OBJECT

public:
    static inline const QString seenKey = QStringLiteral("setup_wizard_seen");

    // The model and the store must outlive this object.
    SetupWizardFinisher(TunnelProvider &tunnel, PreferenceStore &prefs, QObject *parent = nullptr);

    // Skipped questions change nothing; a failing step ends the operation
    // with its error and leaves the "seen" flag unwritten.
    // The wizard's answers as it holds them; a null list answers nothing.
    Q_INVOKABLE AsyncOperation finish(SetupWizardQuestions *questions);
    AsyncOperation finish(SetupWizardAnswers answers);

private:
    QCoro::Task<> _finish(SetupWizardAnswers answers);
    QCoro::Task<> _applyRegion(bool restrictive);

    TunnelProvider &_tunnel;
    PreferenceStore &_prefs;
};
