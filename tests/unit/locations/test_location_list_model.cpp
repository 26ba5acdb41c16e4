/*
 * Tests LocationListModel, which turns a catalog of countries, cities and servers into a flat list
 * of rows. init() gives each test a fresh model filled from catalog(), with a
 * QAbstractItemModelTester watching it. The tests change the plan, open countries, language,
 * selection or latencies through the model's methods, then read the result back, mostly through
 * roleOf() and rowsOf(). Row numbers in the checks depend on which countries are open at that
 * point, so a change to catalog() or to the toggles shifts them.
 */
#include "locations/location_list_model.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

LocationServer server(const QString &id, const QString &host, const QString &hostname = {},
                      const QString &jurisdiction = {})
{
    LocationServer s;
    s.id = id;
    s.host = host;
    s.hostname = hostname;
    s.jurisdiction = jurisdiction;
    return s;
}

LocationCountry country(const QString &code, qint64 bestScore, QList<LocationCity> cities)
{
    LocationCountry c;
    c.code = code;
    c.bestScore = bestScore;
    c.cities = std::move(cities);
    return c;
}

// us (two cities, one server without a host), de, and sg with one server.
QList<LocationCountry> catalog()
{
    // The scores run against this order: de has 90, sg 75 and us 60, so sorted rows and catalog
    // order cannot be mistaken for one another.
    return {
        country("us", 60, {{"New York", {server("us-1", "10.0.0.1:443", "nyc.example"),
                                          server("us-2", "", "ghost.example")}},
                           {"Dallas", {server("us-3", "1.2.3.4:443", "", "US")}}}),
        country("de", 90, {{"Frankfurt", {server("de-1", "10.0.1.1:443", "fra-1.example", "nl"),
                                           server("de-2", "10.0.1.2:443", "fra-2.example", "de")}}}),
        country("sg", 75, {{"Singapore", {server("sg-1", "10.0.2.1:443", "sin.example")}}}),
    };
}

QVariant roleOf(const LocationListModel &model, int row, LocationListModel::Role role)
{
    return model.data(model.index(row), role);
}

// Reduces the list to one text per row, the code for a country and the id for a server, so that a
// single comparison checks which rows are shown and in what order.
QStringList rowsOf(const LocationListModel &model)
{
    QStringList rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const bool country = roleOf(model, i, LocationListModel::KindRole) == QStringLiteral("country");
        rows << (country ? roleOf(model, i, LocationListModel::CountryCodeRole)
                         : roleOf(model, i, LocationListModel::ServerIdRole)).toString();
    }
    return rows;
}

} // namespace

class TestLocationListModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _model = std::make_unique<LocationListModel>();
        // Attached before the catalog is set, so that it also checks the signals of that change;
        // its failures count as failures of the running test.
        _tester = std::make_unique<QAbstractItemModelTester>(
            _model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        _model->setCatalog(catalog());
    }

    void countriesByBestScoreAndProbeTargetsInCatalogOrder()
    {
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "sg", "us"}));
        QStringList hosts;
        for (const auto &target : _model->probeTargets())
            hosts << target.serverId;
        // The catalog's own order, without the server that has no host.
        QCOMPARE(hosts, (QStringList{"us-1", "us-3", "de-1", "de-2", "sg-1"}));
        QCOMPARE(roleOf(*_model, 0, LocationListModel::CountryNameRole).toString(), QStringLiteral("Germany"));
    }

    void aLanguageChangeRenamesTheRowsShown()
    {
        _model->setPaid(true);
        _model->toggle("de");
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "de-1", "de-2", "sg", "us"}));
        const auto names = [this] {
            QStringList names;
            for (int i = 0; i < _model->rowCount(); ++i)
                names << roleOf(*_model, i, LocationListModel::CountryNameRole).toString();
            return names;
        };
        // Created after the plan and toggle calls, so their signals are not counted.
        QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);

        _model->setLanguage("ru");
        QCOMPARE(names(), (QStringList{"Германия", "Германия", "Германия", "Сингапур", "США"}));
        QCOMPARE(changed.count(), 1);
        // One signal spans the first to the last row and names just the role that changed.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), _model->rowCount() - 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{LocationListModel::CountryNameRole});

        // The same language again changes nothing and stays silent.
        _model->setLanguage("ru");
        QCOMPARE(changed.count(), 1);

        // Of the three names shown, just the one for us differs between the two languages, yet the
        // change is announced once more.
        _model->setLanguage("kk");
        QCOMPARE(names(), (QStringList{"Германия", "Германия", "Германия", "Сингапур", "АҚШ"}));
        QCOMPARE(changed.count(), 2);
    }

    void onlyAPaidPlanExpandsCountriesWithSeveralServers()
    {
        _model->toggle("us");
        QCOMPARE(_model->rowCount(), 3);
        QCOMPARE(roleOf(*_model, 2, LocationListModel::ExpandedRole).toBool(), false);
        _model->setPaid(true);
        // The wish to open survives until the plan allows it.
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "sg", "us", "us-1", "us-2", "us-3"}));
        // sg has a single server, so it cannot expand and the toggle adds no row for it.
        _model->toggle("sg");
        QCOMPARE(roleOf(*_model, 1, LocationListModel::CanExpandRole).toBool(), false);
        _model->toggle("de");
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "de-1", "de-2", "sg", "us", "us-1", "us-2", "us-3"}));
        // With de open, its header is no longer the end of the card; the last of its servers, row
        // 2, is.
        QCOMPARE(roleOf(*_model, 0, LocationListModel::CardEndRole).toBool(), false);
        QCOMPARE(roleOf(*_model, 2, LocationListModel::CardEndRole).toBool(), true);
        _model->toggle("us");
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "de-1", "de-2", "sg", "us"}));
        // de is still open here; losing the plan hides its servers.
        _model->setPaid(false);
        QCOMPARE(rowsOf(*_model), (QStringList{"de", "sg", "us"}));
    }

    void serverRowTexts()
    {
        // With both countries open the rows are de 0, de-1 1, de-2 2, sg 3, us 4, us-1 5, us-2 6
        // and us-3 7.
        _model->setPaid(true);
        _model->toggle("us");
        _model->toggle("de");
        // de-1 (law nl), de-2 (own law in another case), us-3 (no name, own law).
        QCOMPARE(roleOf(*_model, 1, LocationListModel::LawRole).toString(), QStringLiteral("NL"));
        QCOMPARE(roleOf(*_model, 2, LocationListModel::LawRole).toString(), QString());
        QCOMPARE(roleOf(*_model, 7, LocationListModel::ServerTitleRole).toString(), QStringLiteral("1.2.3.4"));
        QCOMPARE(roleOf(*_model, 7, LocationListModel::LawRole).toString(), QString());
        QCOMPARE(roleOf(*_model, 7, LocationListModel::CityNameRole).toString(), QStringLiteral("Dallas"));
        const QVariantMap choice = _model->serverChoiceAt(7);
        QCOMPARE(choice.value("label").toString(), QStringLiteral("1.2.3.4:443"));
        QCOMPARE(choice.value("city").toString(), QStringLiteral("Dallas"));
        QCOMPARE(choice.value("server").toString(), QStringLiteral("us-3"));
        QCOMPARE(_model->serverChoiceAt(1).value("label").toString(), QStringLiteral("fra-1.example"));
        // Row 0 is a country header, which offers no server to choose.
        QVERIFY(_model->serverChoiceAt(0).isEmpty());
    }

    void selection_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("deSelected");
        QTest::addColumn<bool>("deEmphasised");
        QTest::addColumn<bool>("de2Checked");
        QTest::newRow("auto") << "" << "" << false << false << false;
        QTest::newRow("the country") << "de" << "" << true << true << false;
        // Emphasised is wider than selected: choosing de-2 emphasises the header of de without
        // selecting it.
        QTest::newRow("a server of it") << "de" << "de-2" << false << true << true;
        // A server id counts just under its own country: with us chosen, neither de nor de-2 is
        // marked.
        QTest::newRow("a server id under another country") << "us" << "de-2" << false << false << false;
        QTest::newRow("country codes compare exactly") << "DE" << "" << false << false << false;
    }
    void selection()
    {
        QFETCH(QString, country);
        QFETCH(QString, server);
        QFETCH(bool, deSelected);
        QFETCH(bool, deEmphasised);
        QFETCH(bool, de2Checked);
        _model->setPaid(true);
        _model->toggle("de");
        QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);
        _model->setSelection(LocationSelection::fromVariantMap({{"country", country}, {"server", server}}));
        // The automatic choice is what a new model already has, so it sends no signal. The "DE"
        // row does send one although it marks nothing.
        QCOMPARE(changed.isEmpty(), country.isEmpty());
        QCOMPARE(roleOf(*_model, 0, LocationListModel::CountrySelectedRole).toBool(), deSelected);
        QCOMPARE(roleOf(*_model, 0, LocationListModel::EmphasisedRole).toBool(), deEmphasised);
        // de-2 takes on the emphasis of its country, even when it is not the chosen server.
        QCOMPARE(roleOf(*_model, 2, LocationListModel::EmphasisedRole).toBool(), deEmphasised);
        QCOMPARE(roleOf(*_model, 2, LocationListModel::ServerSelectedRole).toBool(), de2Checked);
        QCOMPARE(roleOf(*_model, 1, LocationListModel::ServerSelectedRole).toBool(), false);
    }

    void bestPingIgnoresFailuresAndMissingEntries()
    {
        _model->setPaid(true);
        _model->toggle("de");
        QVERIFY(!_model->bestPing("de"));
        QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);
        // -1 records a failed probe: de-1 then has a latency entry, while de-2 has none, and
        // neither gives the country a best ping.
        _model->setLatency("de-1", -1);
        QVERIFY(!_model->bestPing("de"));
        QCOMPARE(roleOf(*_model, 0, LocationListModel::BestLatencyRole).toInt(), -1);
        QCOMPARE(roleOf(*_model, 1, LocationListModel::HasLatencyRole).toBool(), true);
        QCOMPARE(roleOf(*_model, 1, LocationListModel::LatencyRole).toInt(), -1);
        QCOMPARE(roleOf(*_model, 2, LocationListModel::HasLatencyRole).toBool(), false);
        // The header and the shown server row were told.
        QCOMPARE(changed.size(), 2);
        _model->setLatency("de-2", 140);
        _model->setLatency("de-1", 90);
        // The smaller of 140 and 90 wins, though it arrived last.
        QCOMPARE(_model->bestPing("de").value_or(0), 90);
        QCOMPARE(roleOf(*_model, 0, LocationListModel::BestLatencyRole).toInt(), 90);
        // A later pass overwrites server by server.
        _model->setLatency("de-1", -1);
        // With de-1 failed again, 140 from de-2 is the best one left.
        QCOMPARE(_model->bestPing("de").value_or(0), 140);
        QVERIFY(!_model->bestPing("sg"));
    }

    void aNewCatalogReplacesTheRows()
    {
        _model->setCatalog({});
        QCOMPARE(_model->rowCount(), 0);
        QCOMPARE(_model->countryCount(), 0);
        QVERIFY(_model->probeTargets().isEmpty());
        QVERIFY(_model->countryCodeAt(0).isEmpty());
    }

private:
    std::unique_ptr<LocationListModel> _model;
    // Declared after the model, so that it is destroyed first and does not outlive what it
    // watches.
    std::unique_ptr<QAbstractItemModelTester> _tester;
};

KORVEX_TEST_GUILESS_MAIN(TestLocationListModel)
#include "test_location_list_model.moc"
