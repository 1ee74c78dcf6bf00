#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qelora {

QrMatrix encodeQr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0: the smallest version that holds the data. The data are
    // bytes, not a C string, so a NUL in the text is encoded as well.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_L),
        &QRcode_free);
    QrMatrix matrix;
    if (!code || code->width <= 0)
        return matrix;
    matrix.size = code->width;
    const std::size_t count = std::size_t(code->width) * std::size_t(code->width);
    matrix.dark.resize(count);
    // Bit 0 of each byte is the module's colour; the other bits say what the
    // module belongs to.
    for (std::size_t i = 0; i < count; ++i)
        matrix.dark[i] = (code->data[i] & 1) != 0;
    return matrix;
}

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setFillColor(Qt::transparent);
}

void QrCodeItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = encodeQr(text);
    emit textChanged();
    update();
}

void QrCodeItem::setMargin(qreal margin)
{
    if (qFuzzyCompare(margin, m_margin))
        return;
    m_margin = margin;
    emit marginChanged();
    update();
}

void QrCodeItem::setModuleColor(const QColor &color)
{
    if (color == m_moduleColor)
        return;
    m_moduleColor = color;
    emit moduleColorChanged();
    update();
}

void QrCodeItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    // The module edges are placed in device pixels: a new ratio moves them.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickPaintedItem::itemChange(change, data);
}

void QrCodeItem::paint(QPainter *painter)
{
    if (m_matrix.isEmpty())
        return;
    const int count = m_matrix.size;

    // The code's square in the pixels of the texture the painter draws into.
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform toPixels = painter->combinedTransform() * QTransform::fromScale(ratio, ratio);
    const QPointF topLeft = toPixels.map(QPointF(m_margin, m_margin));
    const QPointF bottomRight = toPixels.map(QPointF(width() - m_margin, height() - m_margin));
    const qreal available = std::min(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    const int side = int(std::floor(available));
    if (side < count)
        return;
    // A code in a wider or taller item is centred.
    const int left = int(std::lround((topLeft.x() + bottomRight.x() - side) / 2));
    const int top = int(std::lround((topLeft.y() + bottomRight.y() - side) / 2));
    // Module i spans the whole pixels from edge(i) to edge(i + 1): neighbours
    // share their edge, with neither a gap nor an overlap between them.
    const auto edge = [side, count](int i) { return int(std::lround(qreal(i) * side / count)); };

    painter->save();
    painter->resetTransform();
    painter->scale(1 / ratio, 1 / ratio);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_moduleColor);
    for (int row = 0; row < count; ++row) {
        const int y0 = top + edge(row);
        const int y1 = top + edge(row + 1);
        // Each run of dark modules in a row is one rectangle.
        int column = 0;
        while (column < count) {
            if (!m_matrix.at(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < count && m_matrix.at(row, column))
                ++column;
            const int x0 = left + edge(start);
            const int x1 = left + edge(column);
            painter->fillRect(QRect(x0, y0, x1 - x0, y1 - y0), m_moduleColor);
        }
    }
    painter->restore();
}

} // namespace qelora
