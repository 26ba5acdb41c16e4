#pragma once

#include "account/account_provider.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QPointer>

class Clock;

// What the account area's list screens share: the account they read,
// loading on request with a newer load replacing one still running, an
// action on one row that says how it went and reloads either way, and rows
// reworded when the language changes.
class AccountListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)

public:
    AccountProvider *account() const { return _account; }
    void setAccount(AccountProvider *account);
    // Tests move the time the rows' ages are counted to.
    void setClock(const Clock &clock) { _clock = &clock; }
    bool loading() const { return _loading; }

    Q_INVOKABLE void reload();

signals:
    void accountChanged();
    void stateChanged();
    // A transient message for the screen.
    void message(const QString &text);

protected:
    explicit AccountListModel(QObject *parent = nullptr);

    const Clock &clock() const { return *_clock; }
    // Starts the subclass's load; it ends with finishLoad() when the answer
    // is still the latest one asked for.
    virtual void startLoad(quint64 generation) = 0;
    bool isLatest(quint64 generation) const { return generation == _generation; }
    void finishLoad();
    // Awaits `action`, says `done` or `failed` by its answer, then reloads.
    void runAction(QCoro::Task<bool> action, QString done, QString failed);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QCoro::Task<> _act(QPointer<AccountListModel> self, QCoro::Task<bool> action, QString done,
                              QString failed);

    QPointer<AccountProvider> _account;
    const Clock *_clock;
    bool _loading = false;
    quint64 _generation = 0;
};
