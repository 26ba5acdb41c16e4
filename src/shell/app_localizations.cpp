/*
 * Loads the compiled catalog of one language and answers key lookups from it, without installing
 * anything in the application.
 */
#include "shell/app_localizations.h"

#include "shell/locale_provider.h"

#include <stdexcept>

namespace {

const QString catalogFolder = QStringLiteral(":/i18n");

} // namespace

std::unique_ptr<AppLocalizations> AppLocalizations::lookup(const QString &localeName)
{
    const QString language = LocaleProvider::languageCode(localeName);
    if (!LocaleProvider::supportedLanguages().contains(language))
        throw std::invalid_argument("Unsupported locale: \"" + localeName.toStdString() + '"');
    auto catalog = std::unique_ptr<AppLocalizations>(new AppLocalizations(language));
    // "ru" loads korvex_ru from the embedded folder.
    if (!catalog->_translator.load(QStringLiteral("korvex_") + language, catalogFolder))
        throw std::logic_error("The catalog of \"" + language.toStdString() + "\" is not compiled in");
    return catalog;
}

AppLocalizations::AppLocalizations(QString language)
    : _language(std::move(language))
{
}

QString AppLocalizations::text(const char *key) const
{
    // The keys are message ids and carry no context, hence the null.
    return _translator.translate(nullptr, key);
}

QString AppLocalizations::text(const char *key, int n) const
{
    // n only selects the plural form here; QTranslator leaves %n in the text, so the next line
    // fills it in.
    QString text = _translator.translate(nullptr, key, nullptr, n);
    return text.replace(QLatin1String("%n"), QString::number(n));
}
