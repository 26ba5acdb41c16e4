/*
 * Lists the messages of one support ticket, loads them through the provider's service and sends
 * replies. Loads and sends are coroutines that hold the model by QPointer, since it may be
 * destroyed while they wait. Each load takes a generation number from _beginLoad(), and only the
 * newest may store its outcome through _finish(), which resets the rows. A reply that is taken
 * starts a load of its own and keeps the sending flag up until that load ends. Setting the
 * provider or the ticket id only announces the change; reload() does the fetching.
 */
#include "support/ticket_thread_model.h"

#include "support/support_provider.h"
#include "util/clock.h"
#include "util/log.h"
#include "util/relative_time.h"

#include <QCoreApplication>
#include <QEvent>

TicketThreadModel::TicketThreadModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Author labels, statuses and ages are catalog words.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

int TicketThreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !_thread ? 0 : int(_thread->messages.size());
}

QVariant TicketThreadModel::data(const QModelIndex &index, int role) const
{
    // A valid row implies a loaded thread, because rowCount() is 0 without one; this is what
    // allows _thread to be dereferenced below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SupportTicketMessage &message = _thread->messages.at(index.row());
    const Author author = message.isUser() ? User : message.isSystem() ? System : Support;
    switch (role) {
    case BodyRole:
        return message.body;
    case AuthorRole:
        return int(author);
    case AuthorTextRole:
        return author == User ? qtTrId("ticketAuthorYou")
             : author == System ? qtTrId("ticketAuthorSystem")
                                : qtTrId("ticketAuthorSupport");
    case AgeRole:
        if (!message.createdAt || !_provider)
            return QString();
        return RelativeTime::describe(*message.createdAt, _provider->clock().now());
    default:
        return {};
    }
}

QHash<int, QByteArray> TicketThreadModel::roleNames() const
{
    return {{BodyRole, "body"}, {AuthorRole, "author"}, {AuthorTextRole, "authorText"}, {AgeRole, "age"}};
}

void TicketThreadModel::setProvider(SupportProvider *provider)
{
    if (provider == _provider)
        return;
    _provider = provider;
    emit providerChanged();
}

void TicketThreadModel::setTicketId(const QString &id)
{
    if (id == _ticketId)
        return;
    _ticketId = id;
    emit providerChanged();
}

TicketStatus::Value TicketThreadModel::statusKind() const
{
    return _thread ? TicketStatus::kindOf(_thread->ticket.status) : TicketStatus::Open;
}

QString TicketThreadModel::statusText() const
{
    return _thread ? TicketStatus::textOf(_thread->ticket.status) : QString();
}

void TicketThreadModel::reload()
{
    _load(QPointer(this), _beginLoad());
}

quint64 TicketThreadModel::_beginLoad()
{
    // A reload during a running load leaves the flag alone but still takes a new number, which
    // outdates the earlier load.
    if (!_loading) {
        _loading = true;
        emit stateChanged();
    }
    return ++_generation;
}

QCoro::Task<> TicketThreadModel::_load(QPointer<TicketThreadModel> self, quint64 generation)
{
    // A QCoro task runs at once up to its first wait, so self needs no check before the co_await.
    if (!self->_provider) {
        self->_finish(std::nullopt);
        co_return;
    }
    SupportService service = self->_provider->service();
    std::optional<SupportTicketThread> thread;
    try {
        QCoro::Task<SupportTicketThread> fetching = service.getTicket(self->_ticketId);
        thread = co_await std::move(fetching);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[support] ticket not loaded: %1").arg(QString::fromUtf8(error.what())));
    }
    // The model may be gone after the wait, or a newer load may have begun. If loads 1 and 2
    // overlap and 1 answers last, its thread is dropped and loading stays with load 2.
    if (self && self->_generation == generation)
        self->_finish(std::move(thread));
}

void TicketThreadModel::_finish(std::optional<SupportTicketThread> thread)
{
    // rowCount() and data() read _thread, so it is replaced only inside the reset.
    beginResetModel();
    _failed = !thread.has_value();
    // A failed reload shows the error state rather than an old thread.
    _thread = std::move(thread);
    endResetModel();
    _loading = false;
    emit stateChanged();
}

void TicketThreadModel::reply(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || _sending || !_provider)
        return;
    // Set before the coroutine starts, so that a second reply() during the wait is turned away by
    // the check above.
    _setSending(true);
    _send(QPointer(this), trimmed);
}

QCoro::Task<> TicketThreadModel::_send(QPointer<TicketThreadModel> self, QString text)
{
    SupportService service = self->_provider->service();
    bool sent = false;
    try {
        QCoro::Task<> posting = service.postMessage(self->_ticketId, std::move(text));
        co_await std::move(posting);
        sent = true;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[support] reply not sent: %1").arg(QString::fromUtf8(error.what())));
    }
    if (!self)
        co_return;
    if (!sent) {
        emit self->replyFailed();
        self->_setSending(false);
        co_return;
    }
    emit self->replied();
    // The composer stays disabled until the thread shows the reply.
    QCoro::Task<> loading = _load(self, self->_beginLoad());
    // _load() catches a failed fetch itself, so the flag below is cleared even when the reply was
    // taken but the thread could not be loaded again.
    co_await std::move(loading);
    if (self)
        self->_setSending(false);
}

void TicketThreadModel::_setSending(bool sending)
{
    if (sending == _sending)
        return;
    _sending = sending;
    emit sendingChanged();
}

bool TicketThreadModel::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees events meant for other objects, hence the type
    // check first.
    if (event->type() == QEvent::LanguageChange) {
        // Without rows the last index would be row -1, which is not valid.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {AuthorTextRole, AgeRole});
        // Makes bindings read statusText again in the new language.
        emit stateChanged();
    }
    return QAbstractListModel::eventFilter(watched, event);
}
