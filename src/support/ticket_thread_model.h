#pragma once

#include "support/support_provider.h"
#include "support/support_ticket_thread.h"
#include "support/ticket_status.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QPointer>



// The thread screen's page state: one ticket's head and messages, and the
// reply being sent. A reply that fails keeps the screen's text (replyFailed);
// one that is taken clears it (replied) and the thread loads again.
class TicketThreadModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(SupportProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QString ticketId READ ticketId WRITE setTicketId NOTIFY providerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // A thread has been loaded: the head below is the ticket's.
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    // A double reaches QML whole up to 2^53, past any ticket number.
    Q_PROPERTY(double number READ numberValue NOTIFY stateChanged)
    Q_PROPERTY(QString subject READ subject NOTIFY stateChanged)
    Q_PROPERTY(TicketStatus::Value statusKind READ statusKind NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    // Closed tickets take no replies; resolved ones still do.
    Q_PROPERTY(bool closed READ closed NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    enum Author { User, System, Support };
    Q_ENUM(Author)

    enum Role {
        BodyRole = Qt::UserRole + 1,
        AuthorRole,
        AuthorTextRole,
        // How long ago the message was written; empty without a time.
        AgeRole,
    };
    Q_ENUM(Role)

    explicit TicketThreadModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    SupportProvider *provider() const { return _provider; }
    void setProvider(SupportProvider *provider);
    QString ticketId() const { return _ticketId; }
    void setTicketId(const QString &id);
    bool loading() const { return _loading; }
    bool failed() const { return _failed; }
    bool loaded() const { return _thread.has_value(); }
    qint64 number() const { return _thread ? _thread->ticket.number : 0; }
    double numberValue() const { return double(number()); }
    QString subject() const { return _thread ? _thread->ticket.subject : QString(); }
    TicketStatus::Value statusKind() const;
    QString statusText() const;
    bool closed() const { return _thread && _thread->isClosed(); }
    bool sending() const { return _sending; }

    Q_INVOKABLE void reload();
    // Sends the trimmed text; nothing happens when it is blank or a reply
    // is already on its way.
    Q_INVOKABLE void reply(const QString &text);

signals:
    void providerChanged();
    void stateChanged();
    void sendingChanged();
    void replied();
    void replyFailed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Marks a load under way; the number it gives tells a newer load apart.
    quint64 _beginLoad();
    static QCoro::Task<> _load(QPointer<TicketThreadModel> self, quint64 generation);
    static QCoro::Task<> _send(QPointer<TicketThreadModel> self, QString text);
    void _finish(std::optional<SupportTicketThread> thread);
    void _setSending(bool sending);

    QPointer<SupportProvider> _provider;
    QString _ticketId;
    std::optional<SupportTicketThread> _thread;
    bool _loading = false;
    bool _failed = false;
    bool _sending = false;
    quint64 _generation = 0;
};
