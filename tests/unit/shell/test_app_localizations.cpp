#include "shell/app_localizations.h"
#include "support/test_class.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

const QStringList languages{"en", "ru", "zh", "fa", "kk"};

// The keys every catalog must have at the least: the documented ones.
QStringList documentedKeys()
{
    QFile file(QStringLiteral(KORVEX_CATALOG_KEYS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSet<QString> argumentMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

// One message of a catalog file as written: whether it is translated,
// whether it takes a count, and how many plural forms it carries (0 for a
// plain message).
struct WrittenMessage
{
    bool translated = false;
    bool counted = false;
    int forms = 0;
};

// The catalog file itself: lrelease quietly falls back to the English
// source of an untranslated message, so a gap only shows here.
QHash<QString, WrittenMessage> writtenMessages(const QString &language)
{
    QFile file(QStringLiteral(KORVEX_I18N_DIR "/korvex_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, WrittenMessage> messages;
    QXmlStreamReader xml(&file);
    QString current;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            current = xml.attributes().value("id").toString();
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            messages.insert(current, {false, numerus, 0});
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            messages[current].translated =
                !unfinished && (numerus || !xml.readElementText().trimmed().isEmpty());
        } else if (xml.name() == QLatin1String("numerusform")) {
            // An empty form counts as a missing one.
            if (!xml.readElementText().trimmed().isEmpty())
                ++messages[current].forms;
        }
    }
    return messages;
}

// Every key of the catalog, as the English file has it, and those that take
// a count (%n) rather than %1-style arguments.
const QHash<QString, WrittenMessage> &englishMessages()
{
    static const QHash<QString, WrittenMessage> messages = writtenMessages(QStringLiteral("en"));
    return messages;
}

QStringList allKeys()
{
    QStringList keys = englishMessages().keys();
    keys.sort();
    return keys;
}

bool isCounted(const QString &key)
{
    return englishMessages().value(key).counted;
}

QString text(const QString &language, const char *key)
{
    return AppLocalizations::lookup(language)->text(key);
}

} // namespace

class TestAppLocalizations : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasEveryKey_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageHasEveryKey()
    {
        QFETCH(QString, language);
        const QStringList documented = documentedKeys();
        QCOMPARE(documented.size(), 371);
        const QStringList keys = allKeys();
        for (const QString &key : documented)
            QVERIFY2(keys.contains(key), qPrintable(key));
        const auto catalog = AppLocalizations::lookup(language);
        const auto english = AppLocalizations::lookup("en");
        QStringList missing;
        for (const QString &key : keys) {
            const QByteArray id = key.toUtf8();
            if (isCounted(key)) {
                for (int n : {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 111, 1000}) {
                    const QString counted = catalog->text(id.constData(), n);
                    if (!counted.contains(QString::number(n)))
                        missing << QStringLiteral("%1(%2)").arg(key).arg(n);
                }
                continue;
            }
            const QString value = catalog->text(id.constData());
            if (value.isEmpty())
                missing << key;
            else if (argumentMarkers(value) != argumentMarkers(english->text(id.constData())))
                missing << key + QStringLiteral(" [arguments]");
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void writtenCatalogIsCompleteWithItsPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("forms");
        QTest::newRow("en: one, other") << "en" << 2;
        QTest::newRow("ru: one, few, many") << "ru" << 3;
        QTest::newRow("zh: one form") << "zh" << 1;
        QTest::newRow("fa: one form") << "fa" << 1;
        QTest::newRow("kk: one, other") << "kk" << 2;
    }
    void writtenCatalogIsCompleteWithItsPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, forms);
        const QHash<QString, WrittenMessage> messages = writtenMessages(language);
        QStringList wrong;
        for (const QString &key : allKeys()) {
            const WrittenMessage message = messages.value(key);
            const int expected = isCounted(key) ? forms : 0;
            if (!messages.contains(key) || !message.translated || message.counted != isCounted(key)
                || message.forms != expected)
                wrong << key;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
        // A key only one language has is a text no other language shows.
        QStringList extra;
        for (auto it = messages.cbegin(); it != messages.cend(); ++it)
            if (!englishMessages().contains(it.key()))
                extra << it.key();
        QVERIFY2(extra.isEmpty(), qPrintable(extra.join(", ")));
    }

    // The plural form each language picks for a count.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QList<std::tuple<const char *, const char *, int, const char *>> rows{
            {"en", "deviceCountLabel", 1, "1 device"},
            {"en", "deviceCountLabel", 3, "3 devices"},
            {"en", "locationsNodeCount", 0, "0 nodes"},
            {"en", "locationsNodeCount", 1, "1 node"},
            {"en", "locationsNodeCount", 2, "2 nodes"},
            {"en", "locationsNodeCount", 21, "21 nodes"},
            {"ru", "deviceCountLabel", 1, "1 устройство"},
            {"ru", "deviceCountLabel", 3, "3 устройства"},
            {"ru", "deviceCountLabel", 5, "5 устройств"},
            {"ru", "deviceCountLabel", 21, "21 устройство"},
            {"ru", "deviceCountLabel", 11, "11 устройств"},
            {"ru", "locationsNodeCount", 0, "0 узлов"},
            {"ru", "locationsNodeCount", 1, "1 узел"},
            {"ru", "locationsNodeCount", 2, "2 узла"},
            {"ru", "locationsNodeCount", 4, "4 узла"},
            {"ru", "locationsNodeCount", 5, "5 узлов"},
            {"ru", "locationsNodeCount", 11, "11 узлов"},
            {"ru", "locationsNodeCount", 12, "12 узлов"},
            {"ru", "locationsNodeCount", 14, "14 узлов"},
            {"ru", "locationsNodeCount", 21, "21 узел"},
            {"ru", "locationsNodeCount", 22, "22 узла"},
            {"ru", "locationsNodeCount", 111, "111 узлов"},
            {"ru", "locationsNodeCount", 101, "101 узел"},
            {"zh", "deviceCountLabel", 5, "5 台设备"},
            {"zh", "locationsNodeCount", 1, "1 个节点"},
            {"zh", "locationsNodeCount", 5, "5 个节点"},
            {"fa", "locationsNodeCount", 1, "1 گره"},
            {"fa", "locationsNodeCount", 7, "7 گره"},
            {"kk", "locationsNodeCount", 1, "1 түйін"},
            {"kk", "locationsNodeCount", 7, "7 түйін"},
        };
        for (const auto &[language, key, count, expected] : rows)
            QTest::addRow("%s %s %d", language, key, count)
                << QString::fromUtf8(language) << QString::fromUtf8(key) << count << QString::fromUtf8(expected);
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::lookup(language)->text(key.toUtf8().constData(), count), expected);
    }

    void quotedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<const char *, const char *>> english{
            {"connected", "Connected"},
            {"connecting", "Connecting..."},
            {"disconnecting", "Disconnecting..."},
            {"notConnected", "Not connected"},
            {"errInvalidCredentials", "Wrong email or password."},
            {"errServerUnreachable", "Server not reachable — check your connection."},
            {"noNetworkPermission", "Network access is disabled for Korvex. Open Settings → Apps → Korvex → "
                                    "Permissions → Network and turn it on."},
            {"killSwitchNotificationOn", "Connected · kill switch on"},
            {"lockPinFormatError", "PIN must be 4–6 digits."},
            {"promoInvalid", "This code can't be applied directly — use it at checkout."},
            {"speedTestPhaseLatency", "Measuring latency…"},
            {"subscriptionStatusPastDue", "PAST DUE"},
            {"tabServers", "Servers"},
            {"wizardFinish", "Done"},
            {"couldNotOpenBrowser", "Could not open browser. Link copied: %1"},
            {"passphraseFileBody", "Korvex — anonymous account\n\nAccount number: %1\nPassphrase: %2\n\nKeep this "
                                   "file safe. There is no recovery if you lose either value. Sign in via 'Sign "
                                   "in by passphrase' on the login screen."},
            {"wizardStep", "Step %1 of 5"},
            {"tabRoutes", "Routes"},
            {"locationsHintFree", "Tap a country — we pick a fast server. Expand to choose one manually (Pro)."},
            {"locationsLoadFailed", "Couldn’t load locations"},
            {"trustPingMs", "%1 ms"},
            {"locationsAppliesOnConnect", "%1 — applies on connect"},
        };
        // The Russian of the texts that screens once carried as fixed
        // Russian/English pairs or in Russian alone.
        const QList<std::pair<const char *, const char *>> russian{
            {"tabRoutes", "Маршруты"},
            {"locationsHint", "Тап по стране — подберём быстрый сервер сами. Разверни страну, чтобы выбрать "
                              "сервер вручную."},
            {"locationsHintFree", "Тап по стране — подберём быстрый сервер сами. Разверни страну, чтобы выбрать "
                                  "сервер вручную (нужен Pro)."},
            {"locationsAutoSubtitle", "Сами подберём быструю ноду"},
            {"locationsAppliesOnConnect", "%1 — применится при подключении"},
            {"locationChange", "сменить ›"},
            {"trustNoLogs", "не ведём"},
            {"trustPingMs", "%1 мс"},
            {"accountIdHeader", "ID аккаунта"},
            {"accountIdSubtitle", "Назовите этот номер при обращении в поддержку"},
            {"accountNamed", "Аккаунт %1"},
            {"copied", "Скопировано"},
        };
        for (const auto &[key, quoted] : english)
            QTest::addRow("en %s", key) << "en" << QString::fromUtf8(key) << QString::fromUtf8(quoted);
        for (const auto &[key, quoted] : russian)
            QTest::addRow("ru %s", key) << "ru" << QString::fromUtf8(key) << QString::fromUtf8(quoted);
    }
    void quotedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(text(language, key.toUtf8().constData()), expected);
    }

    void countedEnglishTexts()
    {
        const auto english = AppLocalizations::lookup("en");
        QCOMPARE(english->text("daysAgo", 3), "3d ago");
        QCOMPARE(english->text("minutesAgo", 1), "1m ago");
        QCOMPARE(english->text("promoSuccessDays", 1), "Promo applied — 1 day(s) added.");
        QCOMPARE(english->text("referralRewardDays", 7), "+7 days");
        QCOMPARE(english->text("qrLoginCountdown", 42), "Expires in 42s");
        QCOMPARE(AppLocalizations::lookup("ru")->text("daysAgo", 3), "3 дн. назад");
    }

    void keysThatShareATextInEveryLanguage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sameAs");
        QTest::newRow("settingsTitle") << "settingsTitle" << "tabSettings";
        QTest::newRow("speedTestError") << "speedTestError" << "error";
        QTest::newRow("wizardTitle") << "wizardTitle" << "setupAssistantCardTitle";
        QTest::newRow("referralRewardPending") << "referralRewardPending" << "referralStatsPending";
        QTest::newRow("supportTitle") << "supportTitle" << "ticketAuthorSupport";
        QTest::newRow("account") << "account" << "tabAccount";
        QTest::newRow("retry") << "retry" << "referralRetry";
        QTest::newRow("routesTitle") << "routesTitle" << "tabRoutes";
    }
    void keysThatShareATextInEveryLanguage()
    {
        QFETCH(QString, key);
        QFETCH(QString, sameAs);
        for (const QString &language : languages)
            QCOMPARE(text(language, key.toUtf8().constData()), text(language, sameAs.toUtf8().constData()));
    }

    void finishReadsDoneInEachLanguage()
    {
        const QStringList expected{"Done", "Готово", "Done", "انجام شد", "Дайын"};
        for (int i = 0; i < languages.size(); ++i)
            QCOMPARE(text(languages[i], "wizardFinish"), expected[i]);
    }

    void chineseCarriesEnglishWhereListed()
    {
        const auto english = AppLocalizations::lookup("en");
        const auto chinese = AppLocalizations::lookup("zh");
        for (const QString &key : allKeys()) {
            const bool listed = key.startsWith("wizard") || key.startsWith("help")
                                || QStringList{"setupAssistantCardTitle", "killSwitch", "dns", "dnsCloudflare",
                                               "dnsGoogle", "speedTestUnit", "appTitle"}
                                       .contains(key);
            if (!listed)
                continue;
            const QByteArray id = key.toUtf8();
            QVERIFY2(chinese->text(id.constData()) == english->text(id.constData()), id.constData());
        }
        QCOMPARE(chinese->text("wizardStep"), "Step %1 of 5");
        QCOMPARE(AppLocalizations::lookup("kk")->text("wizardStep"), "%1 / 5 қадам");
    }

    void relativeTimesHaveASpaceOutsideEnglish()
    {
        for (const QString &language : languages) {
            const QString hours = AppLocalizations::lookup(language)->text("hoursAgo", 4);
            QCOMPARE(hours.startsWith("4 "), language != "en");
        }
    }

    void lookupIgnoresRegionAndRejectsOtherLanguages()
    {
        QCOMPARE(AppLocalizations::lookup("zh_TW")->localeName(), "zh");
        QCOMPARE(AppLocalizations::lookup("kk-KZ")->localeName(), "kk");
        try {
            AppLocalizations::lookup("de_DE");
            QFAIL("an unsupported locale must be refused");
        } catch (const std::invalid_argument &error) {
            QVERIFY(QString::fromUtf8(error.what()).contains("de_DE"));
        }
    }
};

KORVEX_TEST_GUILESS_MAIN(TestAppLocalizations)
#include "test_app_localizations.moc"
