#pragma once

#include "support/log_viewer.h"

#include <QQmlEngine>

// The log screen's page state, created by the screen itself.
struct LogViewerElement
{
    Q_GADGET
    QML_FOREIGN(LogViewer)
    QML_NAMED_ELEMENT(LogViewer)
};
