#pragma once

#include "desktop/tray_look.h"

#include <QIconEngine>

// The tray icon of one look, drawn for the exact size the host asks for
// (16 px panels to 256 px task switchers, any device pixel ratio) rather
// than scaled from one bitmap, so that its edges stay sharp everywhere: a
// shield whose colour and mark tell the state at a glance, also to users
// who cannot tell red from green (each state has its own mark).
class TrayIconEngine final : public QIconEngine
{
public:
    explicit TrayIconEngine(TrayLook::Value look);

    static QIcon icon(TrayLook::Value look);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    TrayLook::Value _look;
};
