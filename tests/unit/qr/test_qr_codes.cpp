#include "platform/qr_image_decoder.h"
#include "qr_code.h"
#include "qr_matrix.h"
#include "qr_scanner.h"
#include "support/test_class.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

namespace {

const QString serverLink = QStringLiteral("korvex://user-1:k3y@vpn.example.org:8443?tr=obfs");
const QString loginLink = QStringLiteral("korvex-login://?n=n0%2Bnce%2Fx%3D%3D");
const QString webLink = QStringLiteral("https://example.org/korvex://");

// Two codes side by side on a screenshot-like page.
QImage twoCodes(const QString &left, const QString &right)
{
    const QImage a = QrMatrix::encode(left).toImage(4);
    const QImage b = QrMatrix::encode(right).toImage(4);
    QImage page(a.width() + b.width() + 120, std::max(a.height(), b.height()) + 80, QImage::Format_RGB32);
    page.fill(QColor("#F5F5F7"));
    QPainter painter(&page);
    painter.drawImage(40, 40, a);
    painter.drawImage(80 + a.width(), 40, b);
    return page;
}

// A camera frame holding the picture, as a capture session delivers it.
QVideoFrame frameOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(frame.bits(0) + row * frame.bytesPerLine(0), image.constScanLine(row),
                    size_t(image.width()) * 4);
    frame.unmap();
    return frame;
}

} // namespace

class TestQrCodes : public QObject
{
    Q_OBJECT

private slots:
    // Pictures the way each source hands them over: a saved screenshot, a
    // clipboard image with transparency, a capture at a fractional scale,
    // a dark-themed code, a code among other things.
    void decodesPictures_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("plain") << QrMatrix::encode(serverLink).toImage(6) << QStringList{serverLink};
        QImage transparent = QrMatrix::encode(loginLink).toImage(5, 4, Qt::black, Qt::transparent)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("clipboard image, transparent background") << transparent << QStringList{loginLink};
        QTest::newRow("scaled by 1.5, smoothed")
            << QrMatrix::encode(serverLink).toImage(4).scaledToWidth(
                   QrMatrix::encode(serverLink).toImage(4).width() * 3 / 2, Qt::SmoothTransformation)
            << QStringList{serverLink};
        QTest::newRow("light on dark") << QrMatrix::encode(loginLink).toImage(5, 4, Qt::white, QColor("#12121F"))
                                       << QStringList{loginLink};
        QTest::newRow("two codes") << twoCodes(webLink, serverLink) << QStringList{webLink, serverLink};
        QImage blank(300, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QTest::newRow("no code") << blank << QStringList{};
        QTest::newRow("null image") << QImage() << QStringList{};
    }

    void decodesPictures()
    {
        QFETCH(QImage, picture);
        QFETCH(QStringList, texts);
        QStringList found = QrImageDecoder::decode(picture);
        found.sort();
        texts.sort();
        QCOMPARE(found, texts);
    }

    void decodesFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "png";
        QTest::newRow("jpg") << "jpg";
        QTest::newRow("bmp") << "bmp";
    }

    void decodesFiles()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("screenshot." + format);
        QVERIFY(QrMatrix::encode(loginLink).toImage(5).save(path));
        QCOMPARE(QrImageDecoder::decodeFile(path), std::optional(QStringList{loginLink}));
    }

    void aFileThatIsNoPictureIsNone()
    {
        QTemporaryDir dir;
        QFile text(dir.filePath("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("korvex://user:key@host");
        text.close();
        QCOMPARE(QrImageDecoder::decodeFile(text.fileName()), std::nullopt);
        QCOMPARE(QrImageDecoder::decodeFile(dir.filePath("missing.png")), std::nullopt);
    }

    // The drawn code reads back at every size and colour it is shown in,
    // and its modules sit on whole pixels.
    void theDrawnCodeReadsBack_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("quietZone");
        QTest::newRow("240, the sign-in screen") << 240 << 1;
        QTest::newRow("360, a 1.5 scale") << 360 << 1;
        QTest::newRow("168, the referral card") << 168 << 2;
        QTest::newRow("odd size 251") << 251 << 2;
    }

    void theDrawnCodeReadsBack()
    {
        QFETCH(int, side);
        QFETCH(int, quietZone);
        QrCode item;
        item.setText(loginLink);
        item.setQuietZone(quietZone);
        QVERIFY(item.valid());
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            item.paintSymbol(&painter, side);
        }
        // Only the two colours: no blended module edges.
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // A real reader wants the standard margin around it.
        QImage framed(side + 80, side + 80, QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter(&framed).drawImage(40, 40, image);
        QCOMPARE(QrImageDecoder::decode(framed), QStringList{loginLink});
    }

    void textTooLongForAnyCodeIsNotDrawn()
    {
        QrCode item;
        item.setText(QString(8000, QLatin1Char('x')));
        QVERIFY(!item.valid());
        item.setText(serverLink);
        QVERIFY(item.valid());
    }

    // Every source goes through the same filter: a code of a kind the
    // caller did not ask for is passed over wherever it came from.
    void everySourceFiltersByMode_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("taken");

        const QStringList sources{"pasted text", "clipboard image", "image file", "camera"};
        struct Case
        {
            QrScanner::QrScanMode mode;
            const QString *code;
            bool taken;
            const char *name;
        };
        const Case cases[] = {
            {QrScanner::ConfigLink, &serverLink, true, "server link, configLink"},
            {QrScanner::ConfigLink, &loginLink, false, "sign-in code, configLink"},
            {QrScanner::LoginNonce, &loginLink, true, "sign-in code, loginNonce"},
            {QrScanner::LoginNonce, &serverLink, false, "server link, loginNonce"},
            {QrScanner::Either, &serverLink, true, "server link, either"},
            {QrScanner::Either, &loginLink, true, "sign-in code, either"},
            {QrScanner::Either, &webLink, false, "web link, either"},
        };
        for (const QString &source : sources) {
            for (const Case &c : cases) {
                QTest::addRow("%s: %s", qPrintable(source), c.name)
                    << source << int(c.mode) << *c.code << c.taken;
            }
        }
    }

    void everySourceFiltersByMode()
    {
        QFETCH(QString, source);
        QFETCH(int, mode);
        QFETCH(QString, code);
        QFETCH(bool, taken);
        QrScanner scanner;
        scanner.setMode(QrScanner::QrScanMode(mode));
        scanner.setFrameGap(0);
        QSignalSpy accepted(&scanner, &QrScanner::acceptedText);
        QSignalSpy nothing(&scanner, &QrScanner::nothingFound);
        QTemporaryDir dir;
        QVideoSink sink;
        const QImage picture = QrMatrix::encode(code).toImage(5);

        if (source == "pasted text") {
            QGuiApplication::clipboard()->setText("  " + code + "\n");
            scanner.paste();
        } else if (source == "clipboard image") {
            QGuiApplication::clipboard()->setImage(picture);
            scanner.paste();
        } else if (source == "image file") {
            const QString path = dir.filePath("code.png");
            QVERIFY(picture.save(path));
            scanner.openImageFile(QUrl::fromLocalFile(path));
        } else {
            scanner.setVideoSink(&sink);
            sink.setVideoFrame(frameOf(picture));
            if (!taken) {
                // The camera keeps looking: a later frame with a code of
                // the right kind is still taken.
                const QString wanted = mode == QrScanner::LoginNonce ? loginLink : serverLink;
                QTRY_VERIFY_WITH_TIMEOUT(
                    (sink.setVideoFrame(frameOf(QrMatrix::encode(wanted).toImage(5))), !accepted.isEmpty()), 5000);
                QCOMPARE(accepted.first().first().toString(), wanted);
                return;
            }
        }
        if (taken) {
            QTRY_COMPARE(accepted.size(), 1);
            QCOMPARE(accepted.first().first().toString(), code);
            QVERIFY(scanner.done());
        } else {
            QTRY_COMPARE(nothing.size(), 1);
            QVERIFY(accepted.isEmpty());
            QVERIFY(!scanner.done());
        }
    }

    void theFirstWantedCodeOfSeveralIsTaken()
    {
        QrScanner scanner;
        scanner.setMode(QrScanner::ConfigLink);
        QSignalSpy accepted(&scanner, &QrScanner::acceptedText);
        scanner.readImage(twoCodes(loginLink, serverLink));
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().first().toString(), serverLink);
    }

    // One answer per scanner: whatever arrives later is not handed back.
    void onlyTheFirstAcceptedTextIsHandedBack()
    {
        QrScanner scanner;
        QSignalSpy accepted(&scanner, &QrScanner::acceptedText);
        QSignalSpy nothing(&scanner, &QrScanner::nothingFound);
        scanner.offerTexts({webLink, loginLink});
        scanner.offerTexts({serverLink});
        QGuiApplication::clipboard()->setText(serverLink);
        scanner.paste();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().first().toString(), loginLink);
        QVERIFY(nothing.isEmpty());
    }

    void picturesThatCannotBeReadAreSaid()
    {
        QrScanner scanner;
        QSignalSpy unreadable(&scanner, &QrScanner::unreadableImage);
        QSignalSpy empty(&scanner, &QrScanner::clipboardEmpty);
        scanner.openImageFile(QUrl::fromLocalFile("/nonexistent/screenshot.png"));
        QTRY_COMPARE(unreadable.size(), 1);
        QVERIFY(!scanner.reading());
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        scanner.paste();
        QCOMPARE(empty.size(), 1);
    }

    // A file copied in a file manager reaches the clipboard as its address.
    void aCopiedImageFileIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("shot.png");
        QVERIFY(QrMatrix::encode(serverLink).toImage(5).save(path));
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        QGuiApplication::clipboard()->setMimeData(data);
        QrScanner scanner;
        QSignalSpy accepted(&scanner, &QrScanner::acceptedText);
        scanner.paste();
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().first().toString(), serverLink);
    }
};

KORVEX_TEST_MAIN(TestQrCodes)
#include "test_qr_codes.moc"
