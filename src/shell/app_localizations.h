#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

// The text catalog of one language, read from the compiled catalog embedded
// in the client. Screens ask the installed catalog through qsTrId/qtTrId;
// this class answers for a given language, which the catalog loader and
// the tests need.
class AppLocalizations
{
public:
    // The catalog of the locale's language ("en", "ru", "zh", "fa", "kk";
    // region and script are ignored). Any other language is a programming
    // error: std::invalid_argument naming the locale.
    static std::unique_ptr<AppLocalizations> lookup(const QString &localeName);

    QString localeName() const { return _language; }
    // The text of a key, "" when the catalog lacks it.
    QString text(const char *key) const;
    // The text of a counted key for n, with %n replaced by n's digits.
    QString text(const char *key, int n) const;

    QTranslator &translator() { return _translator; }

private:
    explicit AppLocalizations(QString language);

    QString _language;
    QTranslator _translator;
};
