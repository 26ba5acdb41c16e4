#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AccountProvider;
class LockProvider;
class QQmlEngine;
class TunnelProvider;

// The models the screens bind to, real ones over fakes: the tunnel model
// over a held-call fake engine and in-memory stores, the account model over
// a scripted local account server. Screen tests steer the fakes through the
// `Rig` singleton (import KorvexTest).
class ScreenRig : public QObject
{
    Q_OBJECT

public:
    explicit ScreenRig(QObject *parent = nullptr);
    ~ScreenRig() override;

    // Hands the models to the engine's ModelRegistry.
    void attach(QQmlEngine &engine);

    TunnelProvider &tunnel();
    AccountProvider &account();
    LockProvider &lock();

    // The app lock: a PIN set through the model (unlocked, as after
    // setting it), or none, with the policy and the check on connect back
    // to their defaults.
    Q_INVOKABLE bool setLockPin(const QString &pin);
    Q_INVOKABLE void removeLockPin();
    // The host's presence check: whether a reader with a finger is there,
    // and what the next checks answer.
    Q_INVOKABLE void answerPresence(bool available, bool answer);
    Q_INVOKABLE int presencePrompts() const;
    Q_INVOKABLE QString lastPresenceReason() const;
    // An application lifecycle change (AppLifecycle::State's number).
    Q_INVOKABLE void reportLifecycle(int state);
    // "sign out" and "PIN removed", in the order forgetting the PIN did them.
    Q_INVOKABLE QStringList forgetPinSteps() const;

    // Appends a configuration for "host:port" (selected when it is the first).
    Q_INVOKABLE void addServer(const QString &server);
    // Whether the desktop shows tray icons (it does unless a test says not).
    Q_INVOKABLE void setTrayAvailable(bool available);
    // The next tunnel start blocks until releaseStart(); its answer is the
    // engine's result text ("" connects).
    Q_INVOKABLE void holdStart();
    Q_INVOKABLE void releaseStart(const QString &answer);
    // Every later start answers this text.
    Q_INVOKABLE void answerStart(const QString &answer);
    // The account server's answer to later sign-ins and sign-ups, given
    // after delayMs.
    Q_INVOKABLE void answerSignIn(int status, const QString &body, int delayMs = 0);
    // The body of the last sign-in or sign-up request, "" before one.
    Q_INVOKABLE QString lastSignInBody() const;
    Q_INVOKABLE int signInCount() const;
    // The QR sign-in endpoints: the start's answer (a code valid for
    // `lifetimeSeconds` from now, or a failure), how often it was asked,
    // the polls' answer, and the approvals with their bodies.
    Q_INVOKABLE void answerQrStart(int status, const QString &body);
    Q_INVOKABLE void offerQrCode(const QString &nonce, int lifetimeSeconds);
    Q_INVOKABLE int qrStartCount() const;
    Q_INVOKABLE void answerQrPoll(int status, const QString &body);
    Q_INVOKABLE void answerQrApprove(int status);
    Q_INVOKABLE QStringList qrApproveBodies() const;
    // A picture of a QR code holding `text` on the clipboard, as a
    // screenshot tool leaves it.
    Q_INVOKABLE void setClipboardImage(const QString &text, int moduleSize);
    // The tunnel model's preference store.
    Q_INVOKABLE bool stored(const QString &key) const;
    Q_INVOKABLE bool storedBoolean(const QString &key) const;
    Q_INVOKABLE void removeStored(const QString &key);
    // What the fake engine was asked: how often an export was called, the
    // arguments of its last call, and its answer from now on.
    Q_INVOKABLE int engineCallCount(const QString &exportName) const;
    Q_INVOKABLE QStringList lastEngineArgs(const QString &exportName) const;
    Q_INVOKABLE void answerEngine(const QString &exportName, const QString &answer);
    // The next call of an export blocks until releaseEngine() (worker calls
    // only: a held inline call would block the screen).
    Q_INVOKABLE void holdEngine(const QString &exportName);
    Q_INVOKABLE void releaseEngine(const QString &exportName);
    // The policy model's polling period in whole seconds; 0 while none runs.
    Q_INVOKABLE int policyPollSeconds() const;

    // Links the desktop opened the client with, as a later launch hands them over.
    Q_INVOKABLE void openLinks(const QStringList &links);

    // Signed in with this profile (JSON of /v1/me); the config answers
    // as set below. False when the sign-in did not succeed.
    Q_INVOKABLE bool signIn(const QString &profileJson);
    // Signed out, with the tunnel's account data forgotten.
    Q_INVOKABLE void signOut();
    // The location catalog's answer (the "countries" list as JSON), or a
    // failure with this status.
    Q_INVOKABLE void answerCatalog(const QString &countriesJson);
    Q_INVOKABLE void failCatalog(int status);
    // A catalog of `countries` countries with `servers` servers each.
    Q_INVOKABLE void answerLargeCatalog(int countries, int servers);
    // Later config fetches answer after delayMs; with `fail`, status 500.
    Q_INVOKABLE void answerConfig(int delayMs, bool fail = false);
    Q_INVOKABLE int configFetchCount() const;
    // What happened, in order: "config requested", "config applied" and
    // "tunnel <state>" entries.
    Q_INVOKABLE QStringList events() const;
    Q_INVOKABLE void clearEvents();

    // Latency probes block until released one at a time; each released
    // probe answers latencyMs (-1: an engine error).
    Q_INVOKABLE void holdProbes(bool hold);
    Q_INVOKABLE void releaseProbe(int latencyMs);
    Q_INVOKABLE int heldProbes() const;
    // Stops holding and lets every held probe go, leaving no release over
    // for a later probe.
    Q_INVOKABLE void releaseAllProbes();
    // The servers probed so far, in call order.
    Q_INVOKABLE QStringList probedServers() const;
    // Every probe not held answers this latency.
    Q_INVOKABLE void answerProbes(int latencyMs);

    // The release the account server offers from now on (JSON "version" and
    // "url"); the first call also points the update model at the server.
    Q_INVOKABLE void answerUpdate(const QString &version, const QString &url = QString());
    Q_INVOKABLE int updateFetchCount() const;
    // The addresses the update model asked the host's browser to open.
    Q_INVOKABLE QStringList openedUrls() const;

    // A log file of `lines` numbered lines ("line 1" ...), with bytes that
    // are not UTF-8 at its end when `broken`; the path it was written to.
    // The path of a log that does not exist.
    Q_INVOKABLE QString writeLog(int lines, bool broken = false);
    Q_INVOKABLE QString missingLogPath() const;
    // -1 when the file does not exist.
    Q_INVOKABLE qint64 fileSize(const QString &path) const;
    Q_INVOKABLE QString clipboardText() const;
    // Support: the account server's answer to a new ticket (after
    // delayMs), the tickets filed so far and the last one's JSON body.
    Q_INVOKABLE void answerSubmit(int status, const QString &body, int delayMs = 0);
    Q_INVOKABLE int submitCount() const;
    Q_INVOKABLE QString lastTicketBody() const;
    // The answers to the ticket list and to any ticket's thread (JSON).
    Q_INVOKABLE void answerTickets(int status, const QString &body);
    Q_INVOKABLE void answerThread(int status, const QString &body);
    // The answer to a reply, and the replies' JSON bodies so far.
    Q_INVOKABLE void answerReply(int status, int delayMs = 0);
    Q_INVOKABLE QStringList replyBodies() const;
    // The answer to attaching or removing a sign-in method (after
    // delayMs), the changes asked for so far ("DELETE /v1/me/auth/email",
    // "POST /v1/me/auth/email {...}"), and the profile /v1/me answers from
    // now on.
    Q_INVOKABLE void answerAuthMethods(int status, const QString &body, int delayMs = 0);
    Q_INVOKABLE QStringList authMethodCalls() const;
    Q_INVOKABLE void setProfile(const QString &profileJson);
    // Four tickets of every status and the first one's conversation.
    Q_INVOKABLE void showSupportTickets();
    // The account area's routes (devices, sessions, usage, billing, promo
    // codes, referrals, the web hand-off): what one answers from now on,
    // and the requests they had ("GET /v1/me/usage?period=30d", "POST
    // /v1/me/promo/redeem {...}"). An empty account until a test says.
    Q_INVOKABLE void answerAccountData(const QString &method, const QString &path, int status,
                                       const QString &body, int delayMs = 0);
    Q_INVOKABLE QStringList accountDataCalls() const;
    // Something in every list of the account area.
    Q_INVOKABLE void showFilledAccount();
    // The addresses handed to the host's browser by the account area.
    Q_INVOKABLE QStringList browserUrls() const;

    // A newer release offered on the banner and the settings row (false
    // when the model did not get there); put off again.
    bool showUpdateOffered(const QString &version);
    void snoozeUpdate();

    // Whole states for screenshots, each reached through the models'
    // own operations.
    void setTheme(const QString &mode);
    void setLanguage(const QString &code);
    void showSignedOut();
    void showLoginError();
    void showDisconnected();
    // Connected for an hour and a bit, with traffic counted; false when the
    // model did not get there.
    bool showConnected();
    // A start that has not answered yet; false when it did not begin.
    bool showConnecting();
    void showError(const QString &code, bool killSwitch);
    // A policy of five categories (one overridden), three direct domains
    // and two personal rules; or no policy, no domains and no rules.
    void showPolicy();
    void showPolicyUnavailable();
    // A paid account with a catalog of several countries, the server at
    // `host` chosen; the probes answer from the latency table.
    bool showLocations(const QString &plan);

private slots:
    // The host's browser, as the toolkit's URL opener sees it.
    void _openInBrowser(const QUrl &url);

private:
    static QString probeAnswer(int latencyMs);
    void _routeSupport();

    struct Parts;
    std::unique_ptr<Parts> _parts;
};
