/*
 * Encodes text into a square grid of modules with libqrencode and paints that grid as an image.
 * encode() stores the modules row by row, and toImage() reads them back through dark().
 */
#include "qr_matrix.h"

#include <QPainter>

#include <memory>

#include <qrencode.h>

QrMatrix QrMatrix::encode(const QString &text)
{
    QrMatrix matrix;
    if (text.isEmpty())
        return matrix;
    const QByteArray utf8 = text.toUtf8();
    // Byte mode for the whole text: the other modes would upper-case or
    // reinterpret parts of a link.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return matrix;
    matrix._size = code->width;
    matrix._modules.resize(code->width * code->width);
    // libqrencode uses the lowest bit of each byte for dark or light; the higher bits describe the
    // module's role and are masked off.
    for (int i = 0; i < matrix._modules.size(); ++i)
        matrix._modules[i] = (code->data[i] & 1) != 0;
    return matrix;
}

QImage QrMatrix::toImage(int moduleSize, int quietZone, QColor darkColor, QColor lightColor) const
{
    // For 21 modules, a quiet zone of 4 and 10 pixels a module, the side is (21 + 8) * 10 = 290,
    // and module (0, 0) starts at pixel 40.
    const int side = (_size + 2 * quietZone) * moduleSize;
    QImage image(side, side, lightColor.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32);
    image.fill(lightColor);
    QPainter painter(&image);
    for (int row = 0; row < _size; ++row) {
        for (int column = 0; column < _size; ++column) {
            if (dark(column, row))
                painter.fillRect((quietZone + column) * moduleSize, (quietZone + row) * moduleSize,
                                 moduleSize, moduleSize, darkColor);
        }
    }
    return image;
}
