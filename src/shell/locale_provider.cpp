/*
 * Works out the display language from a stored choice and the host's preferred languages. Locale
 * names go through languageCode first, which reduces them to a bare code; resolve then takes the
 * choice if it is supported, else the first supported system language, else English. The result is
 * computed on each read from _choice and _systemLanguages, so there is no cached language to
 * refresh when either changes. The constructor loads the stored choice and setLocale writes it
 * back; a StoreError on either path is logged and goes no further.
 */
#include "shell/locale_provider.h"

#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "util/log.h"

#include <QLocale>

LocaleProvider::LocaleProvider(PreferenceStore &preferences, QStringList systemLanguages, QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
    , _systemLanguages(std::move(systemLanguages))
{
    _load();
}

const QStringList &LocaleProvider::supportedLanguages()
{
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("zh"),
                                       QStringLiteral("fa"), QStringLiteral("kk")};
    return languages;
}

QString LocaleProvider::languageCode(const QString &localeName)
{
    const QString name = localeName.trimmed();
    if (name.isEmpty())
        return {};
    // QLocale knows the deprecated codes (iw, in, ji) and every separator
    // style; it answers "C" for a name it cannot read.
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language);
}

bool LocaleProvider::isSupported(const QString &localeName)
{
    // An unreadable name gives an empty code, which is not in the list, so it counts as
    // unsupported.
    return supportedLanguages().contains(languageCode(localeName));
}

QString LocaleProvider::resolve(const std::optional<QString> &choice, const QStringList &systemLanguages)
{
    // A choice outside the five, such as "de", is passed over but not erased, and the system's
    // languages decide: "de" with "fr-FR", "kk-KZ" gives "kk".
    if (choice && isSupported(*choice))
        return languageCode(*choice);
    // The supported locales carry no region, so an exact language-and-region
    // match can only be a bare language tag; either way the first preferred
    // language whose code is supported decides.
    for (const QString &preferred : systemLanguages) {
        const QString code = languageCode(preferred);
        if (supportedLanguages().contains(code))
            return code;
    }
    return supportedLanguages().first();
}

QString LocaleProvider::language() const
{
    return resolve(_choice, _systemLanguages);
}

void LocaleProvider::setSystemLanguages(const QStringList &systemLanguages)
{
    // Order counts in this comparison, since the first supported language wins: the same tags
    // rearranged can change the result.
    if (systemLanguages == _systemLanguages)
        return;
    _systemLanguages = systemLanguages;
    emit changed();
}

void LocaleProvider::setLocale(const QString &code)
{
    const QString trimmed = code.trimmed();
    _choice = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    emit changed();
    _persist();
}

QString LocaleProvider::displayName(const QString &code) const
{
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("kk"), QStringLiteral("Қазақша")},
    };
    if (code.isEmpty())
        return QStringLiteral("System");
    return names.value(code, code);
}

void LocaleProvider::_load()
{
    try {
        const std::optional<QString> stored = _preferences.text(preferenceKey);
        // A blank stored value counts as no choice, as in setLocale.
        if (stored && !stored->trimmed().isEmpty())
            _choice = stored->trimmed();
    } catch (const StoreError &error) {
        Log::line(QStringLiteral("LocaleProvider: could not read the language choice: ") + error.message());
    }
    emit changed();
}

void LocaleProvider::_persist()
{
    try {
        // The stored form is the bare code, so "ru_RU" is written as "ru"; a name that
        // languageCode cannot read is written unchanged.
        if (_choice)
            _preferences.setText(preferenceKey, languageCode(*_choice).isEmpty() ? *_choice : languageCode(*_choice));
        else
            _preferences.remove(preferenceKey);
    } catch (const StoreError &error) {
        // The choice still applies for this run.
        Log::line(QStringLiteral("LocaleProvider: could not store the language choice: ") + error.message());
    }
}
