/*
 * Runs changes to the account's sign-in methods one at a time. Each operation claims the busy flag
 * through _begin() and hands _run() a piece of work that yields a string; _run() awaits it, clears
 * the flag and emits the closing signal. An exception is kept until the flag is cleared, then
 * errorText() turns it into words for the screen.
 */
#include "account/auth_methods_controller.h"

#include "account/account_provider.h"
#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/state_error.h"
#include "util/failure_text.h"
#include "util/log.h"

namespace {

// A change, then the message that reports it once the server took it.
QCoro::Task<QString> reported(QCoro::Task<> change, QString message)
{
    // A change that throws leaves here, so its success message is never returned.
    co_await std::move(change);
    co_return message;
}

} // namespace

AuthMethodsController::AuthMethodsController(QObject *parent)
    : QObject(parent)
{
}

void AuthMethodsController::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    _account = account;
    emit accountChanged();
}

// After true the caller must go on to _run(), the only place that clears the flag; returning in
// between would leave the controller busy for good.
bool AuthMethodsController::_begin()
{
    if (_busy || !_account)
        return false;
    _setBusy(true);
    return true;
}

void AuthMethodsController::attachPassphrase()
{
    if (!_begin())
        return;
    _run(QPointer(this), [](AccountProvider &account) { return account.attachPassphrase(); }, true);
}

void AuthMethodsController::detachPassphrase()
{
    if (!_begin())
        return;
    _run(QPointer(this), [](AccountProvider &account) {
        return reported(account.detachPassphrase(), qtTrId("authMethodsPassphraseRemoved"));
    }, false);
}

void AuthMethodsController::attachEmail(const QString &email, const QString &password)
{
    if (!_begin())
        return;
    // Trimmed as in emailError(), so what was checked is what is sent; the password goes exactly
    // as typed.
    _run(QPointer(this), [email = email.trimmed(), password](AccountProvider &account) {
        return reported(account.attachEmail(email, password), qtTrId("authMethodsEmailAttached"));
    }, false);
}

void AuthMethodsController::detachEmail()
{
    if (!_begin())
        return;
    _run(QPointer(this), [](AccountProvider &account) {
        return reported(account.detachEmail(), qtTrId("authMethodsEmailRemoved"));
    }, false);
}

// Static with a guarded pointer because the callers drop the task: the controller may be destroyed
// during the await, and then neither the flag nor a signal is touched.
QCoro::Task<> AuthMethodsController::_run(QPointer<AuthMethodsController> self, Work work, bool givesPassphrase)
{
    std::exception_ptr failure;
    QString result;
    try {
        QCoro::Task<QString> working = work(*self->_account);
        result = co_await std::move(working);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before the closing signal, so that a slot connected to it can start the next
    // operation at once.
    self->_setBusy(false);
    if (failure) {
        // The failure's text names a code or a status, never a secret.
        Log::line(QStringLiteral("[account] sign-in method change failed: %1").arg(failureText(failure)));
        emit self->failed(errorText(failure));
    } else if (givesPassphrase) {
        emit self->passphraseAttached(result);
    } else {
        emit self->succeeded(result);
    }
}

void AuthMethodsController::_setBusy(bool busy)
{
    if (busy == _busy)
        return;
    _busy = busy;
    emit busyChanged();
}

QString AuthMethodsController::emailError(const QString &email)
{
    const QString trimmed = email.trimmed();
    // Just an empty text or a missing "@" is refused: "  " fails, while "a@" passes.
    return trimmed.isEmpty() || !trimmed.contains(QLatin1Char('@')) ? qtTrId("authMethodsInvalidEmail") : QString();
}

QString AuthMethodsController::passwordError(const QString &password)
{
    // Counts UTF-16 units, spaces included: 7 are refused, 8 pass.
    return password.size() < kShortestPassword ? qtTrId("authMethodsShortPassword") : QString();
}

// Rethrows the failure to sort it by type, so `failure` must not be null. Two server codes have
// their own texts; other types end in the generic text below the handlers.
QString AuthMethodsController::errorText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException &error) {
        if (error.message() == QLatin1String("last_auth_method"))
            return qtTrId("authMethodsErrLastMethod");
        if (error.message() == QLatin1String("email_taken"))
            return qtTrId("authMethodsErrEmailTaken");
        return qtTrId("authMethodsErrGeneric").arg(error.text());
    } catch (const AuthException &error) {
        return qtTrId("authMethodsErrAuth").arg(error.code());
    } catch (const StateError &error) {
        // The code itself is shown here, without a translated text around it.
        return error.code();
    } catch (...) {
    }
    return qtTrId("authMethodsErrGeneric").arg(failureText(failure));
}
