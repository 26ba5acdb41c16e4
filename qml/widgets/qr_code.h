#pragma once

#include "qr_matrix.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// A QR code drawn from its module matrix, so it stays sharp at any size
// and screen scale: every module is a whole number of device pixels, and
// what is left over becomes margin.
class QrCode : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor darkColor READ darkColor WRITE setDarkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor NOTIFY colorsChanged)
    // Light modules kept around the symbol, inside the item.
    Q_PROPERTY(int quietZone READ quietZone WRITE setQuietZone NOTIFY quietZoneChanged)
    // False when the text does not fit in a QR code.
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem *parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString &text);
    QColor darkColor() const { return _dark; }
    void setDarkColor(const QColor &color);
    QColor lightColor() const { return _light; }
    void setLightColor(const QColor &color);
    int quietZone() const { return _quietZone; }
    void setQuietZone(int modules);
    bool valid() const { return !_matrix.isEmpty(); }

    void paint(QPainter *painter) override;
    // The same drawing on any painter, `side` device pixels square.
    void paintSymbol(QPainter *painter, int side) const;

signals:
    void textChanged();
    void colorsChanged();
    void quietZoneChanged();

private:
    QString _text;
    QrMatrix _matrix;
    QColor _dark = Qt::black;
    QColor _light = Qt::white;
    int _quietZone = 2;
};
