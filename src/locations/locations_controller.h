#pragma once

#include "account/location_country.h"
#include "account/location_selection.h"
#include "locations/location_list_model.h"

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>

#include <chrono>
#include <memory>

class AccountProvider;
class TunnelProvider;

Q_MOC_INCLUDE("account/account_provider.h")
Q_MOC_INCLUDE("tunnel/tunnel_provider.h")

// The page state and operations of the locations view: the catalog request,
// the country rows with their expansion and measured latencies, the latency
// pass, and applying a choice. It lives exactly as long as the view; closing
// the view drops whatever is still running (the probes finish off-screen
// and their results are thrown away).
//
// The view hands it the models it works over:
//     LocationsController { account: AccountProvider; tunnel: TunnelProvider
//                           language: LocaleProvider.language }
class LocationsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Set once, before the component completes: the catalog request starts
    // then, over the account given.
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY modelsChanged)
    // The tunnel a choice moves, and whose engine measures the servers.
    Q_PROPERTY(TunnelProvider *tunnel READ tunnel WRITE setTunnel NOTIFY modelsChanged)
    // The display language of the country names; without one they read
    // English.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // "loading", "failed", "empty" or "ready".
    Q_PROPERTY(QString catalogState READ catalogState NOTIFY catalogStateChanged)
    Q_PROPERTY(bool pinging READ pinging NOTIFY pingingChanged)
    Q_PROPERTY(bool paid READ paid NOTIFY accountChanged)
    Q_PROPERTY(bool autoSelected READ autoSelected NOTIFY accountChanged)
    Q_PROPERTY(LocationListModel *countries READ countries CONSTANT)
    // The time limit of one probe.
    Q_PROPERTY(int probeLimitMs READ probeLimitMs WRITE setProbeLimitMs NOTIFY probeLimitMsChanged)

public:
    static constexpr int probeWorkers = 6;
    static constexpr std::chrono::milliseconds defaultProbeLimit{6000};

    explicit LocationsController(QObject *parent = nullptr);
    ~LocationsController() override;

    AccountProvider *account() const;
    TunnelProvider *tunnel() const;
    QString language() const { return _language; }
    void setAccount(AccountProvider *account);
    void setTunnel(TunnelProvider *tunnel);
    void setLanguage(const QString &language);

    void classBegin() override {}
    void componentComplete() override { start(); }

    // For hosts that build the controller without QML: follows the account
    // and starts the catalog request, once.
    void start();

    QString catalogState() const { return _catalogState; }
    bool pinging() const { return _pinging; }
    bool paid() const;
    bool autoSelected() const;
    LocationListModel *countries() const { return _countries; }
    int probeLimitMs() const { return int(_probeLimit.count()); }
    void setProbeLimitMs(int ms);

    // Runs the catalog request again, skipping the cache.
    Q_INVOKABLE void _reload();
    // Measures every server once, six probes at a time.
    Q_INVOKABLE void _refreshPings();
    // Stores the choice and, with the tunnel up, moves the tunnel there.
    // selection: {country, city, server}, all optional ({} is "Auto").
    Q_INVOKABLE void _apply(const QVariantMap &selection, const QString &label);

    // The same, awaitable.
    QCoro::Task<> refreshPings();
    QCoro::Task<> apply(LocationSelection selection, QString label);

signals:
    void catalogStateChanged();
    void pingingChanged();
    void accountChanged();
    void probeLimitMsChanged();
    void modelsChanged();
    void languageChanged();
    // The choice was stored with the tunnel down: it takes effect on the
    // next connection.
    void appliesOnConnect(const QString &label);

private:
    struct PingPass;

    void _startCatalogRequest(bool force);
    static QCoro::Task<QList<LocationCountry>> _requestCatalog(QPointer<AccountProvider> account,
                                                               bool force);
    QCoro::Task<> _showCatalog(QFuture<QList<LocationCountry>> request, quint64 generation);
    void _onAccountChanged();
    void _setCatalogState(const QString &state);
    void _setPinging(bool pinging);
    static QCoro::Task<> _pingWorker(QPointer<LocationsController> self,
                                     std::shared_ptr<PingPass> pass);
    static QCoro::Task<> _reconnect(QPointer<AccountProvider> account,
                                    QPointer<TunnelProvider> tunnel);

    QPointer<AccountProvider> _account;
    QPointer<TunnelProvider> _tunnel;
    QString _language;
    bool _started = false;
    LocationListModel *_countries;
    QFuture<QList<LocationCountry>> _catalogRequest;
    quint64 _catalogGeneration = 0;
    QString _catalogState = QStringLiteral("loading");
    bool _pinging = false;
    std::chrono::milliseconds _probeLimit = defaultProbeLimit;
};
