/*
 * Flattens a picture onto white, reduces it to 8-bit grey and hands it to ZXing for QR codes. A
 * second pass over the inverted picture runs only when the first finds nothing, so dark-on-light
 * codes hide light-on-dark ones in the same picture.
 */
#include "platform/qr_image_decoder.h"

// Must stand before the include: it makes text() return UTF-8, as fromStdString expects.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImageReader>
#include <QPainter>

namespace {

QStringList readLuminance(const QImage &gray)
{
    // The view borrows the pixels, so gray must outlive it. QImage pads rows to 4 bytes: a width
    // of 5 has a stride of 8.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    QStringList texts;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid())
            texts.append(QString::fromStdString(result.text()));
    }
    return texts;
}

} // namespace

QStringList QrImageDecoder::decode(const QImage &image)
{
    if (image.isNull())
        return {};
    // Transparent pixels of a pasted picture read as black once the alpha
    // is dropped; flattening onto white keeps a code on a transparent
    // background readable.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner scope ends the painter before flat is converted.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QImage gray = flat.convertToFormat(QImage::Format_Grayscale8);
    QStringList texts = readLuminance(gray);
    if (texts.isEmpty()) {
        gray.invertPixels();
        texts = readLuminance(gray);
    }
    return texts;
}

std::optional<QStringList> QrImageDecoder::decodeFile(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file's metadata.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return decode(image);
}
