#pragma once

#include "account/http_request.h"
#include "account/http_response.h"
#include "support/support_context.h"
#include "support/support_submit_result.h"
#include "support/support_ticket_summary.h"
#include "support/support_ticket_thread.h"
#include "support/support_type.h"
#include "util/json_reader.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

class AccountProvider;
class UserAgentClient;

// The account server's support-ticket API. Stateless: screens make one per
// operation. Every call runs through the account's authorised-call helper,
// so the token is refreshed before it expires and once after a 401.
//
// Failures of list, get and post: SupportNotLoggedIn before anything is
// sent without a server or a session; SupportHttpError for an answer other
// than 2xx and 401; ApiException "unauthorized" for a 401 that a fresh
// token did not cure; the client's TransportError for no answer in time.
// Filing a ticket never raises: it ends in ok = false instead.
class SupportService
{
public:
    using Json = JsonReader::Json;

    // Each request's own bound, body included.
    static constexpr std::chrono::milliseconds kRequestLimit{15000};

    // `account` must outlive the operations; `logPath` is where the engine's
    // log is read for a ticket that carries it.
    SupportService(AccountProvider &account, std::shared_ptr<UserAgentClient> client, QString logPath);

    QCoro::Task<SupportSubmitResult> submitTicket(bool anonymous, bool includeLogs, SupportContext context,
                                                  QString description, SupportType::Value type);
    QCoro::Task<QList<SupportTicketSummary>> listMyTickets();
    QCoro::Task<SupportTicketThread> getTicket(QString id);
    QCoro::Task<> postMessage(QString id, QString body);

    // The ticket body in its wire order; the log tail only when there is one.
    static Json ticketBody(bool anonymous, const SupportContext &context, const QString &description,
                           SupportType::Value type, const std::optional<QString> &logs);
    // One path segment: "/" and spaces in an id never reach another route.
    static QString encodeId(const QString &id);

private:
    // The server's base URL; raises SupportNotLoggedIn without one or
    // without a session.
    QString _signedInBase() const;
    HttpRequest _request(QByteArray method, const QString &path, const std::optional<Json> &body) const;
    // Sends `request` with the current token; an answer other than 2xx
    // raises (see the class comment).
    QCoro::Task<HttpResponse> _send(HttpRequest request);
    QCoro::Task<SupportSubmitResult> _submit(HttpRequest request);
    // The masked log tail, read on the thread pool.
    static QCoro::Task<std::optional<QString>> _readLogTail(const QString &path);
    static SupportSubmitResult _readSubmitAnswer(const HttpResponse &response);
    static Json _answerObject(const HttpResponse &response);

    QPointer<AccountProvider> _account;
    std::shared_ptr<UserAgentClient> _client;
    QString _logPath;
};
