#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

#include "account/account_provider.h"

// The sign-in methods screen's page state: attaching and removing the
// passphrase and the e-mail sign-in through the account model, one
// operation at a time. Each operation ends in exactly one of
// passphraseAttached, succeeded (a message) or failed (the error text); the
// account model's profile refresh shows the new state.
class AuthMethodsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // A password shorter than this is refused by the attach dialog.
    static constexpr int kShortestPassword = 8;

    explicit AuthMethodsController(QObject *parent = nullptr);

    AccountProvider *account() const { return _account; }
    void setAccount(AccountProvider *account);
    bool busy() const { return _busy; }

    // Each does nothing while another operation runs.
    Q_INVOKABLE void attachPassphrase();
    Q_INVOKABLE void detachPassphrase();
    Q_INVOKABLE void attachEmail(const QString &email, const QString &password);
    Q_INVOKABLE void detachEmail();

    // The attach dialog's checks: the error under the field, empty when it
    // passes.
    Q_INVOKABLE static QString emailError(const QString &email);
    Q_INVOKABLE static QString passwordError(const QString &password);

    // What the screen says about a failed operation.
    static QString errorText(const std::exception_ptr &failure);

signals:
    void accountChanged();
    void busyChanged();
    void passphraseAttached(const QString &passphrase);
    void succeeded(const QString &message);
    void failed(const QString &message);

private:
    using Work = std::function<QCoro::Task<QString>(AccountProvider &)>;
    // Runs `work` while busy; its result is the success message (or, for
    // the passphrase, the new phrase).
    bool _begin();
    static QCoro::Task<> _run(QPointer<AuthMethodsController> self, Work work, bool givesPassphrase);
    void _setBusy(bool busy);

    QPointer<AccountProvider> _account;
    bool _busy = false;
};
