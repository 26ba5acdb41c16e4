#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class PreferenceStore;

// The language model: the user's chosen display language, absent while the
// system's languages are followed, and the language that results.
class LocaleProvider : public QObject
{
    Q_OBJECT

    // The chosen language code, or "" while the system language is followed.
    Q_PROPERTY(QString locale READ locale NOTIFY changed)
    Q_PROPERTY(QString currentDisplayName READ currentDisplayName NOTIFY changed)
    // The display language in effect: always one of supportedLocales.
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)

public:
    static inline const QString preferenceKey = QStringLiteral("locale");

    // systemLanguages: the host's preferred languages, most wanted first
    // (BCP 47 tags such as "kk-KZ" or "zh-Hant-TW").
    LocaleProvider(PreferenceStore &preferences, QStringList systemLanguages, QObject *parent = nullptr);

    // en, ru, zh, fa, kk: the order of the language picker.
    static const QStringList &supportedLanguages();
    // The language code of a locale name ("zh_TW" gives "zh", "iw" gives
    // "he"), or "" when the name names no language.
    static QString languageCode(const QString &localeName);
    static bool isSupported(const QString &localeName);
    // The display language for a choice (nullopt: follow the system).
    static QString resolve(const std::optional<QString> &choice, const QStringList &systemLanguages);

    QString locale() const { return _choice.value_or(QString()); }
    std::optional<QString> choice() const { return _choice; }
    QString language() const;
    QString currentDisplayName() const { return displayName(locale()); }
    bool rightToLeft() const { return language() == QLatin1String("fa"); }
    QStringList supportedLocales() const { return supportedLanguages(); }

    // The host's preferred languages changed while running.
    void setSystemLanguages(const QStringList &systemLanguages);

    // "" (or nothing) follows the system again and removes the stored choice.
    Q_INVOKABLE void setLocale(const QString &code);
    // The picker's name of a choice: "System" for "", the language's own
    // name for the five, the code itself otherwise.
    Q_INVOKABLE QString displayName(const QString &code) const;

signals:
    void changed();

private:
    void _load();
    void _persist();

    PreferenceStore &_preferences;
    QStringList _systemLanguages;
    std::optional<QString> _choice;
};
