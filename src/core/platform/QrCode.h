#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace qelora {

// The modules of a QR code: `size` modules a side, row after row, true for a
// dark one. Empty (size 0) when the text could not be encoded.
struct QrMatrix
{
    int size = 0;
    std::vector<bool> dark;

    bool isEmpty() const { return size == 0; }
    bool at(int row, int column) const { return dark[std::size_t(row) * size + column]; }
};

// The QR code of the text's UTF-8 bytes, in byte mode, at error correction
// level L and in the smallest version that holds them.
QrMatrix encodeQr(const QString &text);

// A QR code drawn in the item, `margin` points clear on every side, on a
// transparent background. Each module edge falls on a whole device pixel, so
// the code stays sharp at any device pixel ratio.
class QrCodeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QColor moduleColor READ moduleColor WRITE setModuleColor NOTIFY moduleColorChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY textChanged)
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);
    QColor moduleColor() const { return m_moduleColor; }
    void setModuleColor(const QColor &color);
    bool isValid() const { return !m_matrix.isEmpty(); }
    int moduleCount() const { return m_matrix.size; }

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void marginChanged();
    void moduleColorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QString m_text;
    qreal m_margin = 10;
    QColor m_moduleColor = Qt::black;
    QrMatrix m_matrix;
};

} // namespace qelora
