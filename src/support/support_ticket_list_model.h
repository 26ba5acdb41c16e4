#pragma once

#include "support/support_provider.h"
#include "support/support_ticket_summary.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QPointer>



// The ticket list screen's page state: the user's tickets in the server's
// order, loaded when asked. A newer load replaces one still running; a
// failed load leaves the list empty and says so.
class SupportTicketListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(SupportProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)

public:
    enum Role {
        TicketIdRole = Qt::UserRole + 1,
        NumberRole,
        // The subject, or "#" and the number when it is empty.
        TitleRole,
        StatusKindRole,
        StatusTextRole,
        // How long ago the ticket changed; empty when the server did not say.
        AgeRole,
    };
    Q_ENUM(Role)

    explicit SupportTicketListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    SupportProvider *provider() const { return _provider; }
    void setProvider(SupportProvider *provider);
    bool loading() const { return _loading; }
    bool failed() const { return _failed; }

    Q_INVOKABLE void reload();

signals:
    void providerChanged();
    void stateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QCoro::Task<> _load(QPointer<SupportTicketListModel> self, quint64 generation);
    void _finish(QList<SupportTicketSummary> tickets, bool failed);

    QPointer<SupportProvider> _provider;
    QList<SupportTicketSummary> _tickets;
    bool _loading = false;
    bool _failed = false;
    quint64 _generation = 0;
};
