#pragma once

#include "account/usage_server_list_model.h"

#include <QQmlEngine>

// The per-server rows a usage model holds.
struct UsageServerListModelElement
{
    Q_GADGET
    QML_FOREIGN(UsageServerListModel)
    QML_NAMED_ELEMENT(UsageServerListModel)
    QML_UNCREATABLE("A usage model holds the servers.")
};
