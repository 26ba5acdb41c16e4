#pragma once

#include "account/auth_exception.h"
#include "account/device_id_service.h"
#include "account/device_identity.h"
#include "account/passphrase_signup_result.h"
#include "account/session.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AccountService;

// A sign-in as the login screen follows it: busy while it runs, and the code
// of its failure until the next attempt or until the screen clears it. The
// ways of signing in differ only in the call they make to the server.
class SignInState : public QObject
{
    Q_OBJECT

public:
    template <typename T>
    using Call = std::function<QCoro::Task<T>(std::shared_ptr<AccountService>, DeviceIdentity)>;
    // What a successful sign-in does with its session before it counts as
    // done.
    using Begin = std::function<QCoro::Task<>(Session)>;

    // `deviceIds` must outlive this object.
    SignInState(DeviceIdService &deviceIds, Begin begin, QObject *parent = nullptr);

    bool busy() const { return _busy; }
    const std::optional<QString> &error() const { return _error; }
    void clearError();

    // Signs in with `call` against `service` (null: "server_url_missing").
    template <typename T>
    QCoro::Task<std::optional<T>> run(QString operationName,
                                      std::shared_ptr<AccountService> service, Call<T> call);

    // The code a sign-in that failed with `error` shows; the cause goes to
    // the log.
    static QString codeFor(const std::exception &error, const QString &operationName);

signals:
    // After busy or the error changed.
    void changed();

private:
    static const Session &_sessionOf(const Session &session) { return session; }
    static const Session &_sessionOf(const PassphraseSignupResult &result)
    {
        return result.session;
    }

    DeviceIdService &_deviceIds;
    Begin _begin;
    bool _busy = false;
    std::optional<QString> _error;
};

template <typename T>
QCoro::Task<std::optional<T>> SignInState::run(QString operationName,
                                               std::shared_ptr<AccountService> service,
                                               Call<T> call)
{
    if (!service) {
        _error = QStringLiteral("server_url_missing");
        emit changed();
        co_return std::nullopt;
    }
    _busy = true;
    _error.reset();
    emit changed();
    std::optional<T> result;
    try {
        QCoro::Task<DeviceIdentity> identifying = _deviceIds.get();
        const DeviceIdentity identity = co_await std::move(identifying);
        QCoro::Task<T> signingIn = call(service, identity);
        result = co_await std::move(signingIn);
    } catch (const AuthException &error) {
        _error = error.code();
    } catch (const std::exception &error) {
        _error = codeFor(error, operationName);
    }
    if (result) {
        QCoro::Task<> beginning = _begin(_sessionOf(*result));
        co_await std::move(beginning);
    }
    _busy = false;
    emit changed();
    co_return result;
}
