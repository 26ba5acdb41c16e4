/*
 * Tracks loading for a list of account rows and reloads it after an action. reload() raises the
 * loading flag and hands startLoad() a fresh generation number; finishLoad() lowers the flag.
 */
#include "account/account_list_model.h"

#include "account/account_provider.h"
#include "util/clock.h"

#include <QCoreApplication>
#include <QEvent>

AccountListModel::AccountListModel(QObject *parent)
    : QAbstractListModel(parent)
    , _clock(&Clock::system())
{
    // The rows' ages and fallback names are catalog texts.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void AccountListModel::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    _account = account;
    emit accountChanged();
}

void AccountListModel::reload()
{
    // A reload during a running load starts another one under a higher number, by which a late
    // answer to the earlier load can be recognised.
    const quint64 generation = ++_generation;
    if (!_loading) {
        _loading = true;
        emit stateChanged();
    }
    startLoad(generation);
}

void AccountListModel::finishLoad()
{
    _loading = false;
    emit stateChanged();
}

void AccountListModel::runAction(QCoro::Task<bool> action, QString done, QString failed)
{
    _act(QPointer(this), std::move(action), std::move(done), std::move(failed));
}

QCoro::Task<> AccountListModel::_act(QPointer<AccountListModel> self, QCoro::Task<bool> action, QString done,
                                     QString failed)
{
    const bool succeeded = co_await std::move(action);
    // The model may be destroyed during the await, so members are reached only through the checked
    // pointer.
    if (!self)
        co_return;
    emit self->message(succeeded ? done : failed);
    self->reload();
}

bool AccountListModel::eventFilter(QObject *watched, QEvent *event)
{
    // Without rows, index(rowCount() - 1) would ask for row -1 and yield an invalid index.
    if (event->type() == QEvent::LanguageChange && rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
    return QAbstractListModel::eventFilter(watched, event);
}
