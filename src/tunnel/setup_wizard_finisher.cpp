#include "tunnel/setup_wizard_finisher.h"

#include "platform/preference_store.h"
#include "tunnel/setup_wizard_questions.h"
#include "tunnel/tunnel_provider.h"

SetupWizardFinisher::SetupWizardFinisher(TunnelProvider &tunnel, PreferenceStore &prefs, QObject *parent)
    : QObject(parent)
    , _tunnel(tunnel)
    , _prefs(prefs)
{
}

AsyncOperation SetupWizardFinisher::finish(SetupWizardQuestions *questions)
{
    return finish(questions ? questions->answers() : SetupWizardAnswers{});
}

AsyncOperation SetupWizardFinisher::finish(SetupWizardAnswers answers)
{
    return _finish(std::move(answers));
}

namespace {

// One answered question: its setter, awaited. A skipped one changes nothing.
template <class Answer, class Setter>
QCoro::Task<> applyAnswer(TunnelProvider &tunnel, std::optional<Answer> answer, Setter setter)
{
    if (!answer)
        co_return;
    const AsyncOperation step = (tunnel.*setter)(*answer);
    co_await step;
}

} // namespace

QCoro::Task<> SetupWizardFinisher::_finish(SetupWizardAnswers answers)
{
    if (answers.restrictiveRegion) {
        QCoro::Task<> region = _applyRegion(*answers.restrictiveRegion);
        co_await std::move(region);
    }
    auto killSwitch = applyAnswer(_tunnel, answers.publicWifi, &TunnelProvider::setKillSwitch);
    co_await killSwitch;
    // A refusal of the engine is rolled back and shown by the model.
    auto autostart = applyAnswer(_tunnel, answers.autostart, &TunnelProvider::setAutostart);
    co_await autostart;
    auto dns = applyAnswer(_tunnel, answers.dnsUpstream, &TunnelProvider::setDnsUpstream);
    co_await dns;
    auto autoConnect = applyAnswer(_tunnel, answers.autoConnect, &TunnelProvider::setAutoConnect);
    co_await autoConnect;
    _prefs.setBoolean(seenKey, true);
}

// A restrictive region gets both leak guards; anywhere else only loses the
// firewall kill switch: the IPv6 choice stays the user's.
QCoro::Task<> SetupWizardFinisher::_applyRegion(bool restrictive)
{
    const AsyncOperation killSwitch = _tunnel.setSystemKillSwitch(restrictive);
    co_await killSwitch;
    if (restrictive) {
        const AsyncOperation ipv6 = _tunnel.setDisableIPv6(true);
        co_await ipv6;
    }
}
