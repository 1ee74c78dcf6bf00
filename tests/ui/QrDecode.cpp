/*
 * Flattens a picture to tightly packed 8-bit grey pixels, has a zbar scanner limited to QR codes
 * read them, and copies out each payload. An image with no code and a failed scan both give an
 * empty list.
 */
#include "QrDecode.h"

#include <QPainter>

#include <zbar.h>

// Under C++ the C API of zbar.h is in namespace zbar.
using namespace zbar;

namespace qelora::test {

QList<QByteArray> decodeQr(QImage image)
{
    // drawImage() shrinks a source by its pixel ratio: 400 pixels at ratio 2 would cover only 200
    // of the paper's 400.
    image.setDevicePixelRatio(1);
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.drawImage(0, 0, image);
    }
    const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads scan lines to four bytes, while zbar expects rows without gaps: a width of 421
    // has lines of 424 bytes.
    QByteArray pixels;
    pixels.reserve(grey.width() * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());

    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses every symbology, so this must come before QR codes are enabled.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The bytes as they are, not converted to text in a guessed encoding.
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t *zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, unsigned(grey.width()), unsigned(grey.height()));
    // With no cleanup handler zbar does not free the buffer; pixels keeps it alive through the
    // scan.
    zbar_image_set_data(zimage, pixels.constData(), unsigned(pixels.size()), nullptr);

    QList<QByteArray> found;
    if (zbar_scan_image(scanner, zimage) > 0) {
        for (const zbar_symbol_t *symbol = zbar_image_first_symbol(zimage); symbol;
             symbol = zbar_symbol_next(symbol)) {
            if (zbar_symbol_get_type(symbol) == ZBAR_QRCODE)
                found.append(QByteArray(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol))));
        }
    }
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return found;
}

} // namespace qelora::test
