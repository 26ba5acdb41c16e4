#pragma once

#include "account/account_provider.h"
#include "account/quota_figures.h"
#include "account/usage_report.h"
#include "account/usage_server_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

// The usage screen's page state: the chosen period's report and per-server
// traffic, loaded together, with the quota card's figures and the chart's
// values ready to show. Until a load ends the screen shows the empty pair:
// nothing used, no quota, no points, no servers.
class UsageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    // "1d", "7d", "30d" or "90d".
    Q_PROPERTY(QString period READ period NOTIFY periodChanged)
    // Its place among the periods, as the selector shows them.
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY periodChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY usageChanged)
    Q_PROPERTY(bool unlimited READ unlimited NOTIFY usageChanged)
    // "of" and the limit, or "in the last" and the period.
    Q_PROPERTY(QString totalContext READ totalContext NOTIFY usageChanged)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY usageChanged)
    Q_PROPERTY(bool nearLimit READ nearLimit NOTIFY usageChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY usageChanged)
    Q_PROPERTY(QString plan READ plan NOTIFY usageChanged)
    // The chart's byte counts in the server's order, and each as text.
    Q_PROPERTY(QList<qreal> points READ points NOTIFY usageChanged)
    Q_PROPERTY(QStringList pointTexts READ pointTexts NOTIFY usageChanged)
    Q_PROPERTY(UsageServerListModel *servers READ servers CONSTANT)

public:
    static inline const QStringList periods{QStringLiteral("1d"), QStringLiteral("7d"),
                                            QStringLiteral("30d"), QStringLiteral("90d")};

    explicit UsageModel(QObject *parent = nullptr);

    AccountProvider *account() const { return _account; }
    void setAccount(AccountProvider *account);
    QString period() const { return _period; }
    int periodIndex() const { return int(periods.indexOf(_period)); }
    bool loading() const { return _loading; }
    QString totalText() const;
    bool unlimited() const { return _quota.unlimited; }
    QString totalContext() const;
    double usedFraction() const { return _quota.usedFraction; }
    bool nearLimit() const { return _quota.nearLimit; }
    QString remainingText() const;
    QString plan() const { return _report.plan.toUpper(); }
    QList<qreal> points() const;
    QStringList pointTexts() const;
    UsageServerListModel *servers() { return &_servers; }

    // Another period reloads; the chosen one does nothing.
    Q_INVOKABLE void selectPeriod(const QString &period);
    Q_INVOKABLE void selectPeriodAt(int index) { selectPeriod(periods.value(index)); }
    Q_INVOKABLE void reload();
    // The draw commands of the chart's bars for a chart of this size.
    Q_INVOKABLE QString barPath(double width, double height, bool rightToLeft) const;

    // The catalog's label of a period; an unknown one reads as "7d".
    static QString periodLabel(const QString &period);

signals:
    void accountChanged();
    void periodChanged();
    void loadingChanged();
    void usageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QCoro::Task<> _load(QPointer<UsageModel> self, quint64 generation, QString period);
    QList<qint64> _counts() const;
    // An amount set into a sentence: kept whole, left to right, inside a
    // right-to-left one ("5.00 GB", not "GB 5.00").
    static QString _amount(qint64 bytes);

    QPointer<AccountProvider> _account;
    QString _period = QStringLiteral("7d");
    UsageReport _report;
    QuotaFigures _quota;
    UsageServerListModel _servers;
    bool _loading = false;
    quint64 _generation = 0;
};
