/*
 * Keeps the installed translators in step with the provider's language. Construction and each
 * changed() signal lead to _apply(), which uninstalls the old set, installs the new one and only
 * then refreshes the QML engine. The loader owns the translators, while Qt merely points to them,
 * so they are uninstalled before they are destroyed.
 */
#include "shell/catalog_loader.h"

#include "shell/locale_provider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>

namespace {

// Qt names its Chinese catalogs by region; the client's Chinese is the
// simplified script of the mainland.
QString toolkitLocaleName(const QString &language)
{
    return language == QLatin1String("zh") ? QStringLiteral("zh_CN") : language;
}

} // namespace

CatalogLoader::CatalogLoader(LocaleProvider &locales, QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , _locales(locales)
    , _engine(engine)
{
    connect(&_locales, &LocaleProvider::changed, this, &CatalogLoader::_apply);
    _apply();
}

CatalogLoader::~CatalogLoader()
{
    _removeAll();
}

void CatalogLoader::_apply()
{
    const QString language = _locales.language();
    // A change that leaves the language as it was costs no reload and no retranslation.
    if (language == _language)
        return;
    _removeAll();
    _language = language;
    _catalog = AppLocalizations::lookup(language);
    QCoreApplication::installTranslator(&_catalog->translator());
    _installToolkitTexts(language);
    // Layout direction belongs to QGuiApplication; under a plain QCoreApplication this step is
    // skipped.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(_locales.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (_engine) {
        _engine->setUiLanguage(language);
        // Comes last because it re-evaluates the translated bindings, which must find the new
        // catalogs installed.
        _engine->retranslate();
    }
}

void CatalogLoader::_installToolkitTexts(const QString &language)
{
    const QString name = toolkitLocaleName(language);
    // Qt's own folder is tried before the embedded one, and the first hit ends the search for that
    // module. For "zh" the first name tried is qtbase_zh_CN; a module found in neither folder is
    // left out.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/i18n")};
    for (const QString &module : {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")}) {
        for (const QString &folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(module + QLatin1Char('_') + name, folder)) {
                QCoreApplication::installTranslator(translator.get());
                _toolkit.push_back(std::move(translator));
                break;
            }
        }
    }
}

void CatalogLoader::_removeAll()
{
    for (const auto &translator : _toolkit)
        QCoreApplication::removeTranslator(translator.get());
    _toolkit.clear();
    if (_catalog)
        QCoreApplication::removeTranslator(&_catalog->translator());
    _catalog.reset();
}
