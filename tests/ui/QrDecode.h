#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace qelora::test {

// The QR codes zbar finds in the image, each as the bytes it holds (not
// converted to text in a guessed encoding). The image is put on white
// first: a code may be drawn on a transparent background.
QList<QByteArray> decodeQr(QImage image);

} // namespace qelora::test
