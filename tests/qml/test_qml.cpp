#include "korvex_qml_modules.h"
#include "shell/catalog_loader.h"
#include "shell/locale_provider.h"
#include "app/model_registry.h"
#include "shell/theme_provider.h"
#include "support/memory_preference_store.h"
#include "screen_rig.h"
#include "screen_text_scan.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

// What screen tests may change about the host: the system's languages and
// the stored preferences. Reached in QML as KorvexTest.Fixture.
class Fixture : public QObject
{
    Q_OBJECT

public:
    MemoryPreferenceStore preferences;
    std::unique_ptr<LocaleProvider> locales;
    std::unique_ptr<ThemeProvider> theme;
    std::unique_ptr<CatalogLoader> catalog;
    QTemporaryDir scratch;

    Q_INVOKABLE void setSystemLanguages(const QStringList &languages) { locales->setSystemLanguages(languages); }
    Q_INVOKABLE QString storedText(const QString &key) const { return preferences.text(key).value_or(QString()); }
    Q_INVOKABLE bool stored(const QString &key) const { return preferences.contains(key); }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    // A folder of this run's own, gone with it, for screens that write files.
    Q_INVOKABLE QString scratchFolder(const QString &name) const { return scratch.filePath(name); }

    // The screens as compiled into the client, for the check that none of
    // them picks a text by language.
    Q_INVOKABLE QStringList screenSources() const { return ScreenTextScan::moduleSources(screensRoot); }
    Q_INVOKABLE QStringList languageChoicesInScreens() const
    {
        QStringList found;
        for (const QString &file : screenSources()) {
            QFile source(screensRoot + QLatin1Char('/') + file);
            if (!source.open(QIODevice::ReadOnly))
                found << file + QStringLiteral(": unreadable");
            else
                found << ScreenTextScan::languageChoices(QString::fromUtf8(source.readAll()), file);
        }
        return found;
    }
    Q_INVOKABLE QStringList languageChoicesIn(const QString &source) const
    {
        return ScreenTextScan::languageChoices(source, QStringLiteral("sample"));
    }

    static inline const QString screensRoot = QStringLiteral(":/qt/qml/Korvex");
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The tunnel and account models over fakes, one set per engine.
        qmlRegisterSingletonType<ScreenRig>("KorvexTest", 1, 0, "Rig", [](QQmlEngine *engine, QJSEngine *) {
            auto *rig = engine->findChild<ScreenRig *>();
            QJSEngine::setObjectOwnership(rig, QJSEngine::CppOwnership);
            return rig;
        });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Screens are tested in English on a dark host unless a test says otherwise.
        _fixture.locales = std::make_unique<LocaleProvider>(_fixture.preferences, QStringList{"en-US"});
        _fixture.theme = std::make_unique<ThemeProvider>(
            _fixture.preferences, ThemeProvider::Host{nullptr, nullptr, [] { return true; }});
        _fixture.catalog = std::make_unique<CatalogLoader>(*_fixture.locales, engine);
        auto *registry = new ModelRegistry(engine);
        registry->provide(_fixture.locales.get());
        registry->provide(_fixture.theme.get());
        auto *rig = new ScreenRig(engine);
        rig->attach(*engine);
        qmlRegisterSingletonInstance("KorvexTest", 1, 0, "Fixture", &_fixture);
    }

    void cleanupTestCase() { _fixture.catalog.reset(); }

private:
    Fixture _fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(korvex_qml, Setup)

#include "test_qml.moc"
