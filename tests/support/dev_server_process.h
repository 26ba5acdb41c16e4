#pragma once

#include "support/process_output.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

class TempHome;

// The development account server, started for one test on a free port with
// its state file in the test's TempHome. baseUrl() is what the client takes as
// its account server base URL ("http://127.0.0.1:<port>/api"). The control
// helpers drive the server's development endpoints (faults, token lifetimes,
// QR approval); see devserver/README.md. The server stops when the object goes.
class DevServerProcess
{
public:
    // The seeded demo data (devserver/README.md).
    static constexpr const char *demoEmail = "demo@korvex.dev";       // plan "pro"
    static constexpr const char *freeEmail = "free@korvex.dev";       // plan "free"
    static constexpr const char *dedicatedEmail = "dedicated@korvex.dev";
    static constexpr const char *fullEmail = "full@korvex.dev";       // at its device limit
    static constexpr const char *demoPassword = "korvex-demo-2026";   // every seeded e-mail account
    static constexpr const char *anonymousNumber = "PASS-2345";
    static constexpr const char *anonymousPassphrase = "amber-river-quiet-falcon-stone";

    // The built server, as the test build tells (KORVEX_DEVSERVER_PATH).
    static QString builtExecutable();

    explicit DevServerProcess(const TempHome &home, const QStringList &extraArguments = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess &) = delete;
    DevServerProcess &operator=(const DevServerProcess &) = delete;

    // Starts the server and waits for the line that names its port.
    bool start(int timeoutMs = 15000);
    void stop();
    bool isRunning() const { return _process.state() == QProcess::Running; }

    QString baseUrl() const { return _baseUrl; }
    QString origin() const; // baseUrl without "/api": the web origin
    quint16 port() const { return _port; }
    QString stateFile() const { return _stateFile; }
    QStringList outputLines() const { return _output.lines(); }
    QString allOutput() const;

    struct Reply
    {
        int status = -1; // -1: the server could not be reached
        QByteArray body;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // One request to the server, blocking (the server is another process).
    Reply send(const QByteArray &method, const QString &path, const QByteArray &jsonBody = {},
               const Headers &headers = {}) const;
    // Returns the HTTP status, or -1 when the server could not be reached.
    int request(const QByteArray &method, const QString &path, const QByteArray &jsonBody = {},
                QByteArray *answer = nullptr, const QByteArray &accessToken = {}) const;

    // Development controls.
    bool addFault(const QByteArray &ruleJson) const;
    bool clearFaults() const;
    // How many requests a delay or hang fault holds right now (-1: no answer).
    int heldRequests() const;
    bool setTokenLifetimes(int accessSeconds, int refreshSeconds) const;
    bool expireAccessTokens() const;
    bool approveLatestQr(const QString &email = {}) const;
    bool rejectLatestQr() const;
    bool setUpdate(const QString &version, const QString &url) const;
    bool setPlan(const QString &email, const QString &plan) const;
    // The last API requests as the server saw them: a JSON array of objects
    // with "method", "path" (below /api), "query_text" (as sent), "query"
    // (decoded by name), "headers" (names), "status".
    QByteArray recordedRequests() const;
    bool clearRecordedRequests() const;

private:
    QProcess _process;
    QStringList _arguments;
    QString _stateFile;
    QString _baseUrl;
    quint16 _port = 0;
    ProcessOutput _output;
};
