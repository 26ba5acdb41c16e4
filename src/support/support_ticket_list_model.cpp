/*
 * Supplies a list view with tickets fetched through the provider, working out each role when the
 * view asks for it. A reload takes a new generation number and starts a coroutine, which may
 * replace the rows only while that number is still the latest. Success, failure and a missing
 * provider all end in one function that swaps the rows and updates the flags. An event filter on
 * the application makes views read the translated roles again after a language change.
 */
#include "support/support_ticket_list_model.h"

#include "support/support_provider.h"
#include "support/ticket_status.h"
#include "util/clock.h"
#include "util/log.h"
#include "util/relative_time.h"

#include <QCoreApplication>
#include <QEvent>

SupportTicketListModel::SupportTicketListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The statuses and ages are catalog words: a new language rewords them.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

int SupportTicketListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a ticket, and tickets have no children.
    return parent.isValid() ? 0 : int(_tickets.size());
}

QVariant SupportTicketListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is out of range or belongs to another model, so the at() below stays
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SupportTicketSummary &ticket = _tickets.at(index.row());
    switch (role) {
    case TicketIdRole:
        return ticket.id;
    case NumberRole:
        return qint64(ticket.number);
    case TitleRole:
        return ticket.subject.isEmpty() ? QStringLiteral("#%1").arg(ticket.number) : ticket.subject;
    case StatusKindRole:
        return int(TicketStatus::kindOf(ticket.status));
    case StatusTextRole:
        return TicketStatus::textOf(ticket.status);
    case AgeRole:
        // The current time comes from the provider's clock, so without a provider there is no age
        // either.
        if (!ticket.updatedAt || !_provider)
            return QString();
        return RelativeTime::describe(*ticket.updatedAt, _provider->clock().now());
    default:
        return {};
    }
}

QHash<int, QByteArray> SupportTicketListModel::roleNames() const
{
    return {{TicketIdRole, "ticketId"},       {NumberRole, "number"},
            {TitleRole, "title"},             {StatusKindRole, "statusKind"},
            {StatusTextRole, "statusText"},   {AgeRole, "age"}};
}

// Does not load anything: the rows of the former provider stay until the next reload.
void SupportTicketListModel::setProvider(SupportProvider *provider)
{
    if (provider == _provider)
        return;
    _provider = provider;
    emit providerChanged();
}

void SupportTicketListModel::reload()
{
    const quint64 generation = ++_generation;
    // A reload during a running load changes neither flag, so it sends no signal.
    if (!_loading) {
        _loading = true;
        emit stateChanged();
    }
    // A QCoro task starts at once and runs on after the returned object is dropped; its end is
    // known through stateChanged.
    _load(QPointer(this), generation);
}

QCoro::Task<> SupportTicketListModel::_load(QPointer<SupportTicketListModel> self, quint64 generation)
{
    // `self` needs no test yet, because the coroutine runs straight from reload() up to its first
    // wait.
    if (!self->_provider) {
        self->_finish({}, true);
        co_return;
    }
    // Held in the coroutine's frame because the listing is a member coroutine of this service and
    // uses it until it ends.
    SupportService service = self->_provider->service();
    QList<SupportTicketSummary> tickets;
    bool failed = false;
    try {
        QCoro::Task<QList<SupportTicketSummary>> listing = service.listMyTickets();
        tickets = co_await std::move(listing);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[support] tickets not loaded: %1").arg(QString::fromUtf8(error.what())));
        failed = true;
    }
    // The model may have been destroyed during the wait, so `self` comes first. If reload 2 began
    // while 1 was running, the result of 1 is dropped and `loading` stays true for 2.
    if (self && self->_generation == generation)
        self->_finish(std::move(tickets), failed);
}

void SupportTicketListModel::_finish(QList<SupportTicketSummary> tickets, bool failed)
{
    beginResetModel();
    _tickets = std::move(tickets);
    endResetModel();
    _loading = false;
    _failed = failed;
    // Sent last, so that listeners find the new rows and both flags already in place.
    emit stateChanged();
}

bool SupportTicketListModel::eventFilter(QObject *watched, QEvent *event)
{
    // An empty list is left out because its last row would be -1. The other roles hold no
    // translated words and are not announced.
    if (event->type() == QEvent::LanguageChange && !_tickets.isEmpty())
        emit dataChanged(index(0), index(int(_tickets.size()) - 1), {StatusTextRole, AgeRole});
    // The event is passed on to the base class rather than consumed, so the watched object still
    // receives it.
    return QAbstractListModel::eventFilter(watched, event);
}
