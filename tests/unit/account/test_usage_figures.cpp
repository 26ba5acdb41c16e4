/*
 * Checks the arithmetic behind the usage screen: byte amounts as text, quota shares, bar geometry
 * and the ranking of servers. The first three run from data tables, where a _data() function
 * supplies the rows for the test it is named after. The remaining tests build their input in place
 * and follow it to the result, from counts to rectangles to an SVG path, or from nodes to model
 * rows.
 */
#include "account/quota_figures.h"
#include "account/usage_bars.h"
#include "account/usage_server_list_model.h"
#include "support/test_class.h"
#include "util/byte_format.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// The usage screen's figures: amounts, the quota card's share, the chart's
// bars and the per-server ranking.
class UsageFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
    void quota_data();
    void quota();
    void barHeights_data();
    void barHeights();
    void barsMirrorRightToLeft();
    void barPathDrawsOneShapePerBar();
    void busiestServersFirst();
};

namespace {

// Being a qint64, it makes products such as 900 * mib match the qint64 columns, whose type QTest
// checks for each value.
constexpr qint64 mib = 1024 * 1024;

} // namespace

// Amounts show three significant digits in steps of 1024: two decimals below 10, one below 100,
// none from there on. So 1536 / 1024 gives "1.50 KB", and the rule holds for plain bytes too, as
// in "9.00 B".
void UsageFiguresTest::bytes_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 B";
    QTest::newRow("negative") << qint64(-5) << "0 B";
    QTest::newRow("512") << qint64(512) << "512 B";
    QTest::newRow("50 keeps one decimal") << qint64(50) << "50.0 B";
    QTest::newRow("9 keeps two") << qint64(9) << "9.00 B";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB";
    QTest::newRow("ten megabytes") << qint64(10485760) << "10.0 MB";
    QTest::newRow("100 MiB") << 100 * mib << "100 MB";
    // Terabytes are the largest unit, so 5 x 1024^5 divided by 1024^4 stays at 5120. Starting the
    // product with a qint64 keeps it from overflowing an int.
    QTest::newRow("5 x 1024^5 stays in terabytes") << qint64(5) * 1024 * 1024 * 1024 * 1024 * 1024 << "5120 TB";
}

void UsageFiguresTest::bytes()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(ByteFormat::formatBytes(n), text);
}

// The total is what has been used, and the limit is derived as used plus remaining: 900 + 100 MiB
// make 1000, and 900 / 1000 is 0.9, already near the limit.
void UsageFiguresTest::quota_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("near");
    QTest::newRow("900 of 1000 MiB is near") << 900 * mib << 100 * mib << false << 1000 * mib << 0.9 << true;
    QTest::newRow("half used") << 500 * mib << 500 * mib << false << 1000 * mib << 0.5 << false;
    // A remaining amount of -1 marks a plan without quota: limit and share are then 0, however
    // much was used.
    QTest::newRow("no quota") << 900 * mib << qint64(-1) << true << qint64(0) << 0.0 << false;
    // Used and remaining are both 0, so the limit is 0 as well. The share is 0 here, not the
    // result of dividing by zero, and the plan does not count as unlimited.
    QTest::newRow("nothing at all") << qint64(0) << qint64(0) << false << qint64(0) << 0.0 << false;
    QTest::newRow("used up") << 1000 * mib << qint64(0) << false << 1000 * mib << 1.0 << true;
}

void UsageFiguresTest::quota()
{
    QFETCH(qint64, total);
    QFETCH(qint64, remaining);
    QFETCH(bool, unlimited);
    QFETCH(qint64, limit);
    QFETCH(double, fraction);
    QFETCH(bool, near);
    const QuotaFigures figures = QuotaFigures::of(total, remaining);
    QCOMPARE(figures.unlimited, unlimited);
    QCOMPARE(figures.limit, limit);
    QCOMPARE(figures.usedFraction, fraction);
    QCOMPARE(figures.nearLimit, near);
}

void UsageFiguresTest::barHeights_data()
{
    QTest::addColumn<QList<qint64>>("counts");
    // Each bar's top and height in a chart 100 wide and 80 high.
    QTest::addColumn<QList<QRectF>>("bars");
    // With no count above zero there is no tallest bar to scale by, and the list stays empty
    // instead of holding three slivers.
    QTest::newRow("all zero draws nothing") << QList<qint64>{0, 0, 0} << QList<QRectF>{};
    QTest::newRow("no points") << QList<qint64>{} << QList<QRectF>{};
    // The width is split evenly among the points, and a bar fills the middle 80 percent of its
    // slot with a tenth free on either side.
    const double slot = 100.0 / 3;
    // Heights are scaled to the largest count: 5 of 10 gives 40 of 80, so its top is at 80 - 40 =
    // 40. A zero beside other counts becomes a bar one unit high with its top at 80.
    QTest::newRow("0, 5, 10: sliver, half, full")
        << QList<qint64>{0, 5, 10}
        << QList<QRectF>{QRectF(0.1 * slot, 80, 0.8 * slot, 1), QRectF(1.1 * slot, 40, 0.8 * slot, 40),
                         QRectF(2.1 * slot, 0, 0.8 * slot, 80)};
    // Two points make slots 50 wide, so the bars start at 5 and 55. The count of -3 is drawn just
    // like a zero.
    QTest::newRow("a negative count is a sliver")
        << QList<qint64>{-3, 4} << QList<QRectF>{QRectF(5, 80, 40, 1), QRectF(55, 0, 40, 80)};
}

void UsageFiguresTest::barHeights()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(QList<QRectF>, bars);
    const QList<QRectF> drawn = UsageBars::bars(counts, 100, 80);
    QCOMPARE(drawn.size(), bars.size());
    // Compares edge by edge, so a failure names the side that is off.
    for (qsizetype i = 0; i < bars.size(); ++i) {
        QCOMPARE(drawn.at(i).left(), bars.at(i).left());
        QCOMPARE(drawn.at(i).top(), bars.at(i).top());
        QCOMPARE(drawn.at(i).width(), bars.at(i).width());
        QCOMPARE(drawn.at(i).height(), bars.at(i).height());
    }
}

// Only the positions are mirrored; the list keeps the order of the points, so bars.at(0) still
// belongs to the count of 10.
void UsageFiguresTest::barsMirrorRightToLeft()
{
    const QList<QRectF> bars = UsageBars::bars({10, 5}, 100, 80, true);
    QCOMPARE(bars.size(), 2);
    // The first point, the tallest, now stands in the right-hand slot.
    QCOMPARE(bars.at(0), QRectF(55, 0, 40, 80));
    QCOMPARE(bars.at(1), QRectF(5, 40, 40, 40));
}

void UsageFiguresTest::barPathDrawsOneShapePerBar()
{
    // Three points in a width of 90 give slots of 30, so the first bar starts at 3. Its height of
    // 1 limits the corner radius to 0.5, which puts the path's start at 3.50.
    const QString path = UsageBars::svgPath(UsageBars::bars({0, 5, 10}, 90, 80));
    QCOMPARE(path.count(QLatin1Char('M')), 3);
    QCOMPARE(path.count(QLatin1Char('Z')), 3);
    // The one-unit sliver keeps its corners inside itself.
    QVERIFY(path.startsWith(QStringLiteral("M3.50 80.00H")));
    QVERIFY(path.contains(QStringLiteral("A0.50 0.50")));
    QCOMPARE(UsageBars::svgPath({}), QString());
}

void UsageFiguresTest::busiestServersFirst()
{
    UsageServerListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<UsageByNode> nodes;
    // Node i carries 2 * i MiB in all and the nodes are added quietest first, so the model has to
    // reverse them. Node 11 has no host name and node 10 no region, which puts both label cases in
    // the top rows.
    for (int i = 0; i < 12; ++i) {
        UsageByNode node;
        node.nodeId = QStringLiteral("node-%1").arg(i);
        node.hostname = i == 11 ? QString() : QStringLiteral("h%1.example.net").arg(i);
        node.region = i == 10 ? QString() : QStringLiteral("eu");
        node.bytesUp = qint64(i) * mib;
        node.bytesDown = qint64(i) * mib;
        nodes.append(node);
    }
    model.setNodes(nodes);

    QCOMPARE(model.rowCount(), 10);
    // Asks for a new index on each call, so it can still be used after setNodes() has replaced the
    // rows.
    const auto cell = [&model](int row, int role) { return model.data(model.index(row), role); };
    // node-11 has the most traffic and no host name: it goes by its id.
    QCOMPARE(cell(0, UsageServerListModel::LabelRole).toString(), "node-11 · eu");
    QCOMPARE(cell(0, UsageServerListModel::TotalRole).toString(), "22.0 MB");
    QCOMPARE(cell(0, UsageServerListModel::ShareRole).toDouble(), 1.0);
    QCOMPARE(cell(1, UsageServerListModel::LabelRole).toString(), "h10.example.net");
    // The share is measured against the busiest server, not the sum of all: 20 of 22 MiB is 10 /
    // 11.
    QCOMPARE(cell(1, UsageServerListModel::ShareRole).toDouble(), 10.0 / 11);
    // The two quietest (node-0 and node-1) are left out.
    QCOMPARE(cell(9, UsageServerListModel::LabelRole).toString(), "h2.example.net · eu");

    // A lone server without traffic makes the largest total zero; its share must come out as 0 and
    // not as a division by zero.
    model.setNodes({UsageByNode()});
    QCOMPARE(cell(0, UsageServerListModel::ShareRole).toDouble(), 0.0);
    QCOMPARE(cell(0, UsageServerListModel::TotalRole).toString(), "0 B");
}

KORVEX_TEST_GUILESS_MAIN(UsageFiguresTest)

#include "test_usage_figures.moc"
