#pragma once

#include "shell/app_localizations.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>

#include <memory>

class LocaleProvider;
class QQmlEngine;

// Puts LocaleProvider's display language into effect: installs the app
// catalog and the toolkit's own control texts for it, sets the layout
// direction and retranslates the QML engine, at once and again on every
// change of choice. Nothing waits and nothing restarts.
class CatalogLoader : public QObject
{
    Q_OBJECT

public:
    // Connects to the provider before anyone else can, so that observers of
    // the provider's changed() already read the new catalog.
    CatalogLoader(LocaleProvider &locales, QQmlEngine *engine, QObject *parent = nullptr);
    ~CatalogLoader() override;

    QString language() const { return _language; }

private:
    void _apply();
    void _installToolkitTexts(const QString &language);
    void _removeAll();

    LocaleProvider &_locales;
    QPointer<QQmlEngine> _engine;
    QString _language;
    std::unique_ptr<AppLocalizations> _catalog;
    std::vector<std::unique_ptr<QTranslator>> _toolkit;
};
