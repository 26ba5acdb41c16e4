/*
 * Loads the chosen period's report and then its per-node list from the account provider, and swaps
 * both in once the second has come. selectPeriod() and reload() lead to _load(), a coroutine that
 * drops its result when a newer reload has begun. Texts, points and the bar path are worked out
 * from the stored report and quota at each read, so usageChanged is what tells a view to read them
 * again.
 */
#include "account/usage_model.h"

#include "account/account_provider.h"
#include "account/usage_bars.h"
#include "util/byte_format.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

UsageModel::UsageModel(QObject *parent)
    : QObject(parent)
    , _quota(QuotaFigures::of(_report.totalBytes, _report.quotaRemaining))
{
    // The period's label is a catalog text.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // Amounts set into sentences depend on the layout direction. Under a plain QCoreApplication
    // the cast gives null and nothing is connected.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::layoutDirectionChanged, this, &UsageModel::usageChanged);
}

void UsageModel::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    _account = account;
    emit accountChanged();
}

QString UsageModel::totalText() const
{
    return ByteFormat::formatBytes(_report.totalBytes);
}

QString UsageModel::totalContext() const
{
    // Takes the report's period, not _period, so the label keeps matching the figures shown while
    // another period loads.
    if (_quota.unlimited)
        return qtTrId("statsUsedInPeriod").arg(periodLabel(_report.period));
    return qtTrId("statsUsedOf").arg(_amount(_quota.limit));
}

QString UsageModel::remainingText() const
{
    if (_quota.unlimited)
        return QString();
    return qtTrId("statsRemaining").arg(_amount(_report.quotaRemaining));
}

QString UsageModel::_amount(qint64 bytes)
{
    const QString amount = ByteFormat::formatBytes(bytes);
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return amount;
    // Left-to-right isolate and its end.
    return QChar(0x2066) + amount + QChar(0x2069);
}

QList<qint64> UsageModel::_counts() const
{
    QList<qint64> counts;
    counts.reserve(_report.series.size());
    for (const UsagePoint &point : _report.series)
        counts.append(point.bytes);
    return counts;
}

QList<qreal> UsageModel::points() const
{
    QList<qreal> values;
    for (qint64 count : _counts())
        values.append(qreal(count));
    return values;
}

QStringList UsageModel::pointTexts() const
{
    QStringList texts;
    for (qint64 count : _counts())
        texts.append(ByteFormat::formatBytes(count));
    return texts;
}

QString UsageModel::barPath(double width, double height, bool rightToLeft) const
{
    return UsageBars::svgPath(UsageBars::bars(_counts(), width, height, rightToLeft));
}

QString UsageModel::periodLabel(const QString &period)
{
    if (period == QLatin1String("1d"))
        return qtTrId("statsPeriod1d");
    if (period == QLatin1String("30d"))
        return qtTrId("statsPeriod30d");
    if (period == QLatin1String("90d"))
        return qtTrId("statsPeriod90d");
    return qtTrId("statsPeriod7d");
}

void UsageModel::selectPeriod(const QString &period)
{
    // selectPeriodAt() with an index out of range passes an empty string, which is not among the
    // periods and ends here.
    if (period == _period || !periods.contains(period))
        return;
    _period = period;
    emit periodChanged();
    reload();
}

void UsageModel::reload()
{
    // With load 1 still waiting, a reload makes this 2; load 1 then finds 1 != 2 and leaves
    // without touching _loading, which load 2 clears.
    const quint64 generation = ++_generation;
    if (!_loading) {
        _loading = true;
        emit loadingChanged();
    }
    _load(QPointer(this), generation, _period);
}

// Static, because the object may be destroyed while the coroutine waits: members are reached
// through self, which is checked again after each wait.
QCoro::Task<> UsageModel::_load(QPointer<UsageModel> self, quint64 generation, QString period)
{
    QPointer<AccountProvider> account = self->_account;
    UsageReport report;
    report.period = period;
    QList<UsageByNode> nodes;
    if (account) {
        QCoro::Task<UsageReport> getting = account->getUsage(period);
        report = co_await std::move(getting);
        if (!self || self->_generation != generation || !account)
            co_return;
        QCoro::Task<QList<UsageByNode>> listing = account->getUsageByNode(period);
        nodes = co_await std::move(listing);
    }
    if (!self || self->_generation != generation)
        co_return;
    // Report and quota change together before any signal goes out, so a slot does not read a new
    // total beside an old quota.
    self->_report = std::move(report);
    self->_quota = QuotaFigures::of(self->_report.totalBytes, self->_report.quotaRemaining);
    self->_servers.setNodes(std::move(nodes));
    self->_loading = false;
    emit self->usageChanged();
    emit self->loadingChanged();
}

// Installed on the application, it also sees events meant for other objects; the base class
// returns false, so they still arrive.
bool UsageModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit usageChanged();
    return QObject::eventFilter(watched, event);
}
