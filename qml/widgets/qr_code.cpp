/*
 * Encodes text into a matrix of modules and paints it on whole device pixels. setText() rebuilds
 * the matrix, while the other setters only change how it is drawn. paint() converts the item's
 * size to device pixels, centres a square in it and leaves the modules to paintSymbol().
 */
#include "qr_code.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

QrCode::QrCode(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    // Opaque painting promises that every pixel gets covered, which paint() keeps by filling the
    // whole item with the light colour first.
    setOpaquePainting(true);
    // A painted item's texture follows its logical size; a QR code must
    // follow the device pixels, or a fractional scale blurs the modules.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        // The window is null when the item leaves its scene.
        if (window)
            connect(window, &QWindow::screenChanged, this, [this] { update(); });
    });
}

void QrCode::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    // The matrix must be ready before the signal, because valid is also read on textChanged.
    _matrix = QrMatrix::encode(text);
    emit textChanged();
    update();
}

void QrCode::setDarkColor(const QColor &color)
{
    if (color == _dark)
        return;
    _dark = color;
    emit colorsChanged();
    update();
}

void QrCode::setLightColor(const QColor &color)
{
    if (color == _light)
        return;
    _light = color;
    emit colorsChanged();
    update();
}

void QrCode::setQuietZone(int modules)
{
    modules = std::max(0, modules);
    if (modules == _quietZone)
        return;
    _quietZone = modules;
    emit quietZoneChanged();
    update();
}

void QrCode::paint(QPainter *painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounding down keeps the square inside the item: 100 units at a ratio of 1.25 give 125
    // pixels.
    const int side = int(std::floor(std::min(width(), height()) * ratio));
    painter->save();
    // Device pixels from here on: modules are placed on whole pixels.
    painter->scale(1.0 / ratio, 1.0 / ratio);
    painter->fillRect(QRectF(0, 0, width() * ratio, height() * ratio), _light);
    const int offsetX = int((width() * ratio - side) / 2);
    const int offsetY = int((height() * ratio - side) / 2);
    painter->translate(offsetX, offsetY);
    paintSymbol(painter, side);
    painter->restore();
}

void QrCode::paintSymbol(QPainter *painter, int side) const
{
    painter->fillRect(0, 0, side, side, _light);
    if (_matrix.isEmpty())
        return;
    const int span = _matrix.size() + 2 * _quietZone;
    const int module = side / span;
    // With less than one pixel per module, just the light square remains.
    if (module < 1)
        return;
    // The remainder is split around the symbol. A side of 110 with 21 modules and a quiet zone of
    // 2 gives a span of 25, modules of 4 pixels and an origin of 5 + 8 = 13.
    const int origin = (side - module * span) / 2 + _quietZone * module;
    painter->setPen(Qt::NoPen);
    // One rectangle per run of dark modules in a row: fewer seams, less work.
    for (int row = 0; row < _matrix.size(); ++row) {
        int column = 0;
        while (column < _matrix.size()) {
            if (!_matrix.dark(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < _matrix.size() && _matrix.dark(column, row))
                ++column;
            painter->fillRect(origin + start * module, origin + row * module,
                              (column - start) * module, module, _dark);
        }
    }
}
