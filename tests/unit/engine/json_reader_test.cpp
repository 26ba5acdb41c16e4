#include "support/test_class.h"
#include "util/json_reader.h"

#include <QTest>

#include <ctime>

namespace {

// Applies one reading rule to `key` and renders what it gave, so that a table
// can hold every rule: "none" for not given, the value otherwise.
QString readWith(const JsonReader &in, const QString &rule, const char *key)
{
    const auto render = [](const auto &value) -> QString {
        if (!value)
            return QStringLiteral("none");
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
            return *value;
        else
            return QString::number(*value);
    };
    if (rule == QLatin1String("required string"))
        return in.requiredString(key);
    if (rule == QLatin1String("optional string"))
        return render(in.optionalString(key));
    if (rule == QLatin1String("strict integer"))
        return render(in.optionalInteger(key));
    if (rule == QLatin1String("truncated number"))
        return render(in.optionalTruncatedNumber(key));
    if (rule == QLatin1String("boolean")) {
        const std::optional<bool> value = in.optionalBoolean(key);
        return value ? QString::number(*value) : QStringLiteral("none");
    }
    if (rule == QLatin1String("list"))
        return in.stringList(key).join(QLatin1Char(','));
    if (rule == QLatin1String("text"))
        return render(in.optionalText(key));
    const auto instant = [](const QDateTime &date) {
        return date.isValid() ? date.toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("invalid");
    };
    if (rule == QLatin1String("strict date"))
        return instant(in.requiredDate(key));
    if (rule == QLatin1String("lenient date")) {
        const std::optional<QDateTime> date = in.lenientDate(key);
        return date ? instant(*date) : QStringLiteral("none");
    }
    qFatal("unknown rule %s", qPrintable(rule));
}

} // namespace

class JsonReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void parseObject_data();
    void parseObject();
};

// A zone whose clocks skip an hour: a server time read as local would fall
// into the gap.
void JsonReaderTest::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void JsonReaderTest::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    const QString raises = QStringLiteral("raises");
    const QString absent = QStringLiteral("<absent>");
    QTest::newRow("required string present") << "required string" << R"("a")" << "a";
    QTest::newRow("required string absent") << "required string" << absent << raises;
    QTest::newRow("required string null") << "required string" << "null" << raises;
    QTest::newRow("required string number") << "required string" << "1" << raises;
    QTest::newRow("optional string null") << "optional string" << "null" << "none";
    QTest::newRow("optional string absent") << "optional string" << absent << "none";
    QTest::newRow("optional string list") << "optional string" << R"(["a"])" << raises;
    QTest::newRow("integer") << "strict integer" << "-42" << "-42";
    QTest::newRow("integer 2.0 is not one") << "strict integer" << "2.0" << raises;
    QTest::newRow("integer int64 max") << "strict integer" << "9223372036854775807"
                                       << "9223372036854775807";
    QTest::newRow("integer int64 min") << "strict integer" << "-9223372036854775808"
                                       << "-9223372036854775808";
    QTest::newRow("integer beyond int64") << "strict integer" << "9223372036854775808" << raises;
    QTest::newRow("integer as text") << "strict integer" << R"("1")" << raises;
    QTest::newRow("truncated float") << "truncated number" << "2.9" << "2";
    QTest::newRow("truncated negative toward zero") << "truncated number" << "-2.9" << "-2";
    QTest::newRow("truncated integer kept") << "truncated number" << "7" << "7";
    QTest::newRow("truncated huge float") << "truncated number" << "1e300" << raises;
    QTest::newRow("truncated text") << "truncated number" << R"("7")" << raises;
    QTest::newRow("boolean") << "boolean" << "false" << "0";
    QTest::newRow("boolean as number") << "boolean" << "0" << raises;
    QTest::newRow("list of mixed elements") << "list" << R"(["a",1,true,null])" << "a,1,true,null";
    QTest::newRow("list null is empty") << "list" << "null" << "";
    QTest::newRow("list as object") << "list" << R"({"a":1})" << raises;
    QTest::newRow("text of a string") << "text" << R"("x y")" << "x y";
    QTest::newRow("text of an object") << "text" << R"({"a":[1]})" << R"({"a":[1]})";
    QTest::newRow("strict date without a zone is UTC")
        << "strict date" << R"("2026-03-29T02:30:00")" << "2026-03-29T02:30:00.000Z";
    QTest::newRow("lenient date without a zone is UTC")
        << "lenient date" << R"("2026-03-29T02:30:00")" << "2026-03-29T02:30:00.000Z";
}

void JsonReaderTest::rules()
{
    QFETCH(QString, rule);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    const std::string document =
        value == QLatin1String("<absent>") ? "{}" : R"({"k":)" + value.toStdString() + "}";
    const JsonReader::Json object = JsonReader::Json::parse(document);
    const JsonReader in(object);
    QString got;
    try {
        got = readWith(in, rule, "k");
    } catch (const JsonReader::TypeError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QLatin1String("\"k\"")), error.what());
        got = QStringLiteral("raises");
    }
    QCOMPARE(got, expected);
}

void JsonReaderTest::parseObject_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("object") << R"({"a":1})" << true;
    QTest::newRow("array") << "[]" << false;
    QTest::newRow("number") << "3" << false;
    QTest::newRow("broken") << R"({"a":)" << false;
    QTest::newRow("empty") << "" << false;
}

void JsonReaderTest::parseObject()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    bool parsed = false;
    try {
        JsonReader::parseObject(text);
        parsed = true;
    } catch (const std::exception &) {
    }
    QCOMPARE(parsed, accepted);
}

KORVEX_TEST_GUILESS_MAIN(JsonReaderTest)
#include "json_reader_test.moc"
