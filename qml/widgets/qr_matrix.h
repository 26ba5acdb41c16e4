#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

// A QR symbol as its square of modules, encoded from UTF-8 text with
// medium error correction (a code on a screen survives glare and a
// slightly tilted camera).
class QrMatrix
{
public:
    // The quiet zone a reader expects around the symbol, in modules.
    static constexpr int standardQuietZone = 4;

    // Empty (size 0) for empty text or text too long for any QR version.
    static QrMatrix encode(const QString &text);

    int size() const { return _size; }
    bool isEmpty() const { return _size == 0; }
    bool dark(int column, int row) const { return _modules.at(row * _size + column); }

    // The symbol with `quietZone` light modules around it, each module
    // `moduleSize` pixels square: a picture any reader can take.
    QImage toImage(int moduleSize, int quietZone = standardQuietZone, QColor darkColor = Qt::black,
                   QColor lightColor = Qt::white) const;

private:
    int _size = 0;
    QVector<bool> _modules;
};
