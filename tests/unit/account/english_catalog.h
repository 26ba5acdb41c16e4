#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The client's English texts for a test class, so that texts are compared
// as a user reads them rather than as catalog keys.
class EnglishCatalog
{
public:
    bool install()
    {
        if (!_translator.load(QStringLiteral(":/i18n/korvex_en.qm")))
            return false;
        QCoreApplication::installTranslator(&_translator);
        return true;
    }
    void remove() { QCoreApplication::removeTranslator(&_translator); }

private:
    QTranslator _translator;
};
