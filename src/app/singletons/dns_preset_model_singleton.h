#pragma once

#include "tunnel/dns_preset_model.h"

#include <QQmlEngine>

// DnsPresets: the resolver presets as a list model. Fixed data with texts
// from the catalog, so each engine makes its own.
struct DnsPresetModelSingleton
{
    Q_GADGET
    QML_FOREIGN(DnsPresetModel)
    QML_NAMED_ELEMENT(DnsPresets)
    QML_SINGLETON

public:
    static DnsPresetModel *create(QQmlEngine *, QJSEngine *) { return new DnsPresetModel; }
};
