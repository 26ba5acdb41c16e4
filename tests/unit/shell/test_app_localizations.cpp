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

// The keys that take a count (%n) rather than %1-style arguments.
const QSet<QString> countedKeys{"deviceCountLabel", "daysAgo",           "hoursAgo",
                                "minutesAgo",       "promoSuccessDays",  "qrLoginCountdown",
                                "referralRewardDays", "subscriptionExpiringWarning"};

QStringList catalogKeys()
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

// One message of a catalog file as written: whether it is translated and
// how many plural forms it carries (0 for a plain message).
struct WrittenMessage
{
    bool translated = false;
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
            messages.insert(current, {});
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
        const QStringList keys = catalogKeys();
        QCOMPARE(keys.size(), 370);
        const auto catalog = AppLocalizations::lookup(language);
        const auto english = AppLocalizations::lookup("en");
        QStringList missing;
        for (const QString &key : keys) {
            const QByteArray id = key.toUtf8();
            if (countedKeys.contains(key)) {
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
        for (const QString &key : catalogKeys()) {
            const WrittenMessage message = messages.value(key);
            const int expected = countedKeys.contains(key) ? forms : 0;
            if (!messages.contains(key) || !message.translated || message.forms != expected)
                wrong << key;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    void deviceCountLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 1") << "en" << 1 << "1 device";
        QTest::newRow("en 3") << "en" << 3 << "3 devices";
        QTest::newRow("ru 1") << "ru" << 1 << "1 устройство";
        QTest::newRow("ru 3") << "ru" << 3 << "3 устройства";
        QTest::newRow("ru 5") << "ru" << 5 << "5 устройств";
        QTest::newRow("ru 21") << "ru" << 21 << "21 устройство";
        QTest::newRow("ru 11") << "ru" << 11 << "11 устройств";
        QTest::newRow("zh 5") << "zh" << 5 << "5 台设备";
    }
    void deviceCountLabel()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::lookup(language)->text("deviceCountLabel", count), expected);
    }

    void quotedEnglishTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<const char *, const char *>> quoted{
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
        };
        for (const auto &[key, english] : quoted)
            QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(english);
    }
    void quotedEnglishTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(text("en", key.toUtf8().constData()), expected);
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
        for (const QString &key : catalogKeys()) {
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
