// Reading a location catalog of 10,000 servers: the body decoded, parsed as
// JSON and built into LocationCountry records (what getLocations does once
// the answer is in), and the whole getLocations over a loopback server.
//
//   bench_location_catalog [runs]

#include "account/account_service.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// An odd count gives the median a true middle sample: with 15 runs, index 7 has seven samples on
// either side.
constexpr int defaultRuns = 15;
constexpr int countries = 40;
constexpr int citiesPerCountry = 5;
constexpr int serversPerCity = 50; // 40 x 5 x 50 = 10,000 servers

QByteArray catalogBody()
{
    using Json = JsonReader::Json;
    Json list = Json::array();
    for (int c = 0; c < countries; ++c) {
        Json cities = Json::array();
        for (int y = 0; y < citiesPerCountry; ++y) {
            Json servers = Json::array();
            for (int s = 0; s < serversPerCity; ++s) {
                const std::string id = "c" + std::to_string(c) + "-" + std::to_string(y) + "-" + std::to_string(s);
                // Scores run from 50.5 to 50.5 + 49 = 99.5, which is the city's best_score below;
                // changing serversPerCity means changing that figure too.
                servers.push_back({{"id", id},
                                   {"host", "10." + std::to_string(c) + "." + std::to_string(y) + "." + std::to_string(s) + ":443"},
                                   {"hostname", id + ".nodes.example.net"},
                                   {"score", 50.5 + s},
                                   {"jurisdiction", "XX"},
                                   {"traffic_log_enabled", s % 2 == 0},
                                   {"traffic_log_retention_days", 0}});
            }
            // The servers array is moved rather than copied. That is fine because a fresh one is
            // declared for each city and node_count comes from the constant, not from the moved
            // array.
            cities.push_back({{"name", "City " + std::to_string(y)},
                              {"node_count", serversPerCity},
                              {"best_score", 99.5},
                              {"servers", std::move(servers)},
                              {"traffic_log_status", "none"},
                              {"traffic_log_max_retention_days", 0}});
        }
        list.push_back({{"code", "C" + std::to_string(c)},
                        {"region", "eu"},
                        {"node_count", citiesPerCountry * serversPerCity},
                        {"best_score", 99},
                        {"cities", std::move(cities)},
                        {"traffic_log_status", "mixed"},
                        {"traffic_log_max_retention_days", 7}});
    }
    Json body = Json::object();
    body["countries"] = std::move(list);
    return QByteArray::fromStdString(body.dump());
}

// Walks down to the server lists instead of reading node_count, so a catalog whose servers were
// lost in parsing gives a wrong total and stops measure().
int serverCount(const QList<LocationCountry> &catalog)
{
    int total = 0;
    for (const LocationCountry &country : catalog) {
        for (const LocationCity &city : country.cities)
            total += int(city.servers.size());
    }
    return total;
}

// All three are in milliseconds.
struct Figures
{
    double min = 0;
    double median = 0;
    double max = 0;
};

// Needs at least one run, since the first and last samples are read unconditionally; main clamps
// the count to 1 or more.
Figures measure(int runs, const std::function<int()> &once)
{
    QList<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const int servers = once();
        // Taken before the count is checked, but the sample does include the counting walk and the
        // release of whatever the callback built.
        samples.append(double(timer.nsecsElapsed()) / 1e6);
        if (servers != countries * citiesPerCountry * serversPerCity)
            qFatal("the catalog came back with %d servers", servers);
    }
    std::sort(samples.begin(), samples.end());
    // For an even count this is the upper of the two middle samples, not their average: 4 runs
    // pick index 2, the third smallest.
    return {samples.first(), samples[samples.size() / 2], samples.last()};
}

void print(const char *what, const Figures &f)
{
    std::printf("%-34s min %7.2f ms   median %7.2f ms   max %7.2f ms\n", what, f.min, f.median, f.max);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number converts to 0 and so means one run, not the default.
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : defaultRuns;

    HttpResponse answer;
    answer.status = 200;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = catalogBody();
    std::printf("catalog: %d countries, %d servers, %.2f MiB of JSON, %d runs\n", countries,
                countries * citiesPerCountry * serversPerCity, double(answer.body.size()) / (1024 * 1024), runs);

    print("decode + parse + records", measure(runs, [&answer] {
              const JsonReader::Json object = JsonReader::Json::parse(answer.text().toStdString());
              return serverCount(LocationCountry::listFromJson(object));
          }));
    // Parsed once, outside the timing, so the gap between this figure and the previous one is the
    // cost of decoding and parsing.
    const JsonReader::Json parsed = JsonReader::Json::parse(answer.text().toStdString());
    print("  of which records alone", measure(runs, [&parsed] {
              return serverCount(LocationCountry::listFromJson(parsed));
          }));

    ScriptedHttpServer server;
    if (!server.listen())
        qFatal("cannot listen on loopback");
    const ScriptedResponse response = ScriptedResponse::json(200, answer.body);
    server.route("GET", "/api/v1/locations", [response](const RecordedRequest &) { return response; });
    AccountService service(server.baseUrl().toString() + QStringLiteral("/api"),
                           std::make_shared<UserAgentClient>(QStringLiteral("korvex-bench/0")));
    // The loop keeps ticking while the catalog is read: the longest gap
    // between ticks is how long the window would freeze.
    QElapsedTimer sinceTick;
    // Never reset between runs, so the figure printed at the end is the worst gap over all of
    // them, the 1 ms tick interval included.
    qint64 longestGapNs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    // The clock must be running before the first tick, because the handler reads it before
    // restarting it.
    sinceTick.start();
    ticker.start(1);
    print("getLocations over loopback", measure(runs, [&service] {
              return serverCount(awaitTask(service.getLocations()));
          }));
    ticker.stop();
    std::printf("longest event-loop stall meanwhile: %.2f ms\n", double(longestGapNs) / 1e6);
    return 0;
}
