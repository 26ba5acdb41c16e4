#include "shell/locale_provider.h"
#include "support/memory_preference_store.h"

#include <QSignalSpy>
#include <QTest>

class TestLocaleProvider : public QObject
{
    Q_OBJECT

private slots:
    void resolvesTheDisplayLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");

        QTest::newRow("Kazakh then Russian") << QString() << QStringList{"kk-KZ", "ru-RU"} << "kk";
        QTest::newRow("German then French") << QString() << QStringList{"de-DE", "fr-FR"} << "en";
        QTest::newRow("Chinese of Taiwan") << QString() << QStringList{"zh-Hant-TW"} << "zh";
        QTest::newRow("unsupported first, Russian later") << QString() << QStringList{"de", "ru"} << "ru";
        QTest::newRow("underscore form") << QString() << QStringList{"fa_IR"} << "fa";
        QTest::newRow("no system languages") << QString() << QStringList{} << "en";
        QTest::newRow("unreadable tags skipped") << QString() << QStringList{"", "x-nonsense", "kk"} << "kk";
        QTest::newRow("stored fa wins over system") << "fa" << QStringList{"ru-RU"} << "fa";
        QTest::newRow("stored en over Kazakh system") << "en" << QStringList{"kk-KZ"} << "en";
        QTest::newRow("stored unsupported code: system") << "de" << QStringList{"ru-RU"} << "ru";
    }
    void resolvesTheDisplayLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, system);
        QFETCH(QString, language);

        MemoryPreferenceStore store;
        if (!stored.isEmpty())
            store.setText("locale", stored);
        LocaleProvider provider(store, system);
        QCOMPARE(provider.language(), language);
        QCOMPARE(provider.locale(), stored);
    }

    void onlyPersianIsRightToLeft()
    {
        MemoryPreferenceStore store;
        LocaleProvider provider(store, {"en-US"});
        QVERIFY(!provider.rightToLeft());
        provider.setLocale("fa");
        QVERIFY(provider.rightToLeft());
        provider.setLocale("ru");
        QVERIFY(!provider.rightToLeft());
    }

    void choosingSystemRemovesTheKey()
    {
        MemoryPreferenceStore store;
        store.setText("locale", "fa");
        LocaleProvider provider(store, {"kk-KZ"});
        QCOMPARE(provider.language(), "fa");

        QSignalSpy changed(&provider, &LocaleProvider::changed);
        provider.setLocale(QString());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!store.contains("locale"));
        QCOMPARE(provider.locale(), QString());
        QCOMPARE(provider.language(), "kk");
        QCOMPARE(provider.currentDisplayName(), "System");
    }

    void choosingALanguageStoresItsCodeAfterNotifying()
    {
        MemoryPreferenceStore store;
        LocaleProvider provider(store, {"en"});
        bool storedWhenNotified = true;
        connect(&provider, &LocaleProvider::changed, this, [&] { storedWhenNotified = store.contains("locale"); });

        provider.setLocale("kk");
        QVERIFY(!storedWhenNotified);
        QCOMPARE(store.text("locale"), std::optional<QString>("kk"));
        QCOMPARE(provider.currentDisplayName(), "Қазақша");
    }

    void aFailedReadFollowsTheSystem()
    {
        MemoryPreferenceStore store;
        store.setText("locale", "fa");
        store.readFailure().always();
        LocaleProvider provider(store, {"ru-RU"});
        QCOMPARE(provider.locale(), QString());
        QCOMPARE(provider.language(), "ru");
    }

    void aFailedWriteStillSwitchesForThisRun()
    {
        MemoryPreferenceStore store;
        store.writeFailure().always();
        LocaleProvider provider(store, {"en"});
        provider.setLocale("zh");
        QCOMPARE(provider.language(), "zh");
        QVERIFY(!store.contains("locale"));
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("system") << "" << "System";
        QTest::newRow("en") << "en" << "English";
        QTest::newRow("ru") << "ru" << "Русский";
        QTest::newRow("zh") << "zh" << "中文";
        QTest::newRow("fa") << "fa" << "فارسی";
        QTest::newRow("kk") << "kk" << "Қазақша";
        QTest::newRow("other") << "de" << "de";
    }
    void displayNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        MemoryPreferenceStore store;
        LocaleProvider provider(store, {"ru"});
        QCOMPARE(provider.displayName(code), name);
    }

    void supportedLocalesInPickerOrder()
    {
        QCOMPARE(LocaleProvider::supportedLanguages(), (QStringList{"en", "ru", "zh", "fa", "kk"}));
    }
};

QTEST_GUILESS_MAIN(TestLocaleProvider)
#include "test_locale_provider.moc"
