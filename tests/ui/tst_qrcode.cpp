// The QR code item: the code it draws is read back from the item's pixels
// with zbar and must give the text's bytes; encodeQr picks level L, byte mode
// and the smallest version; the drawing has no grey edges and leaves the
// margin clear.
#include "QrDecode.h"

#include "core/platform/QrCode.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <memory>

// Checks the QR item from two sides: encodeQr's matrix is compared with known version sizes, and
// the drawn pixels are decoded or measured one by one. createItem() builds the item through QML,
// and render() puts it in a window and grabs it as an image, which readsBack() decodes and
// sharpModules() scans. One QML engine is made before the first test and serves all the items, so
// they must be gone before cleanupTestCase() drops it. The software renderer has to be chosen
// before the first window exists.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using qelora::test::decodeQr;

namespace {

// The long sample. Its Arabic letters take two bytes each in UTF-8, so it needs far more modules
// than the short text and each module gets fewer pixels at the same item size.
QString emergencyCardText()
{
    return QStringLiteral(
        "QELORA:{\"app\":\"QELORA\",\"ver\":\"1.0\",\"pid\":\"777123456\",\"name\":\"أحمد العبسي\","
        "\"phone\":\"777123456\",\"bg\":\"O+\",\"allergies\":[\"البنسلين (Penicillin)\",\"السلفا (Sulfa)\","
        "\"المكسرات\"],\"chronic\":[\"السكري من النوع الثاني\",\"ارتفاع ضغط الدم\"],\"ice_phone\":\"777123456\","
        "\"donor\":true,\"ts\":\"2026-12-16T09:05:03.120045\"}:0123456789abcdef");
}

} // namespace

class TestQrCode : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;

    // Builds a QrCodeItem with the given properties already set when creation completes. The
    // caller owns the result; null means that the QML did not compile or that the root object is
    // no QQuickItem.
    std::unique_ptr<QQuickItem> createItem(const QVariantMap &properties)
    {
        QQmlComponent component(m_engine.get());
        component.setData("import Qelora\nQrCodeItem {}", QUrl(QStringLiteral("qrc:/test/Scene.qml")));
        // The error text is printed here because the caller sees no more than a null pointer.
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        // Held as a QObject until the cast has succeeded, so a root object of the wrong type is
        // still deleted on the early return.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item)
            return nullptr;
        // Ownership moves from one smart pointer to the other; without the release both would
        // delete the same object.
        object.release();
        return std::unique_ptr<QQuickItem>(item);
    }

    // The item's pixels, `side` points square, at the window's device pixel ratio.
    QImage render(const QString &text, qreal side, qreal margin, const QColor &colour = QColor())
    {
        // Width and height are both `side`, so the item is square and sharpModules() can expect
        // equal insets on both axes.
        QVariantMap properties{{QStringLiteral("text"), text},
                               {QStringLiteral("margin"), margin},
                               {QStringLiteral("width"), side},
                               {QStringLiteral("height"), side}};
        // An invalid colour, the default argument, leaves moduleColor unset, so the item keeps its
        // own default.
        if (colour.isValid())
            properties.insert(QStringLiteral("moduleColor"), colour);
        auto item = createItem(properties);
        if (!item)
            return {};
        QQuickWindow window;
        window.resize(int(side), int(side));
        // This sets the visual parent only. The item still belongs to the smart pointer above and
        // not to the window.
        item->setParentItem(window.contentItem());
        window.show();
        // An item needs a shown window with a working scene graph to be grabbed, hence the wait
        // before the grab.
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        // The item alone, transparent where it draws nothing, in device pixels.
        const qreal ratio = window.effectiveDevicePixelRatio();
        // The target size is given in device pixels. At ratio 2 a side of 190 gives a 380 pixel
        // image, so the grab is not drawn small and then scaled up, which would blur the module
        // edges.
        const QSharedPointer<QQuickItemGrabResult> grab =
            item->grabToImage(QSize(qRound(side * ratio), qRound(side * ratio)));
        // The grab is asynchronous: its image stays null until a frame has been rendered. A null
        // grab means that it could not even be started.
        if (!grab || !QTest::qWaitFor([&grab] { return !grab->image().isNull(); }))
            return {};
        // A format with an alpha channel, since sharpModules() tells modules from background by
        // alpha alone.
        QImage image = grab->image().convertToFormat(QImage::Format_ARGB32);
        // sharpModules() reads the ratio back from the image to turn points into pixels.
        image.setDevicePixelRatio(ratio);
        // Takes the item out of the window while both are still alive; the window, declared later,
        // is destroyed first.
        item->setParentItem(nullptr);
        return image;
    }

private slots:
    void initTestCase()
    {
        // Must run before the first QQuickWindow is made, as the graphics API cannot be changed
        // after that. The software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_engine = std::make_unique<QQmlEngine>();
        // Lets `import Qelora` in createItem() be resolved from the embedded resources.
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    void cleanupTestCase() { m_engine.reset(); }

    void readsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("margin");

        const QString shortText = QStringLiteral("QELORA:777123456");
        const QString card = emergencyCardText();
        // The screen's size, then the same code twice and one and a half times as large.
        QTest::newRow("short, 190") << shortText << 190.0 << 10.0;
        // The margin grows with the side, 10 of 190 and 20 of 380, so the proportions of the
        // drawing stay the same and the module size is what changes.
        QTest::newRow("short, 380") << shortText << 380.0 << 20.0;
        QTest::newRow("short, 285") << shortText << 285.0 << 15.0;
        QTest::newRow("card, 190") << card << 190.0 << 10.0;
        QTest::newRow("card, 380") << card << 380.0 << 20.0;
        QTest::newRow("card, 285") << card << 285.0 << 15.0;
    }

    void readsBack()
    {
        QFETCH(QString, text);
        QFETCH(qreal, side);
        QFETCH(qreal, margin);

        const QImage image = render(text, side, margin);
        QVERIFY(!image.isNull());
        const QList<QByteArray> found = decodeQr(image);
        // Exactly one symbol must be found; an empty list here also keeps first() below from being
        // called on nothing.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), text.toUtf8());
        QCOMPARE(QString::fromUtf8(found.first()), text);
    }

    void levelAndVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modules");

        // Byte mode at level L: version 1 (21 modules) holds 17 bytes,
        // version 2 (25) 32, version 3 (29) 53. Level M would put 15 bytes in
        // version 2 already, and digits alone in numeric mode would fit 41 in
        // version 1.
        const QString letter = QStringLiteral("ع"); // two bytes in UTF-8
        // The edges of each version are tried in pairs: 17 bytes still fit version 1 and 18 need
        // version 2, then 32 fit version 2 and 33 need version 3. The side is 17 + 4 * version
        // modules, so 21, 25 and 29.
        QTest::newRow("17 letters") << QString(17, QLatin1Char('a')) << 21;
        QTest::newRow("18 letters") << QString(18, QLatin1Char('a')) << 25;
        QTest::newRow("32 letters") << QString(32, QLatin1Char('a')) << 25;
        QTest::newRow("33 letters") << QString(33, QLatin1Char('a')) << 29;
        QTest::newRow("15 letters") << QString(15, QLatin1Char('a')) << 21;
        // Numeric mode would fit these digits into 21 modules, so 25 shows that byte mode was
        // used.
        QTest::newRow("18 digits") << QStringLiteral("123456789012345678") << 25;
        QTest::newRow("17 upper case") << QStringLiteral("QELORAQELORAQELOR") << 21;
        // Length counts in UTF-8 bytes and not in characters: 8 * 2 + 1 = 17 stays in version 1,
        // while nine Arabic letters make 18 and move up to version 2.
        QTest::newRow("8 Arabic, 1 Latin: 17 bytes") << letter.repeated(8) + QLatin1Char('a') << 21;
        QTest::newRow("9 Arabic: 18 bytes") << letter.repeated(9) << 25;
        QTest::newRow("empty") << QString() << 0;
        // Version 40 at level L holds 2953 bytes.
        QTest::newRow("2953 bytes") << QString(2953, QLatin1Char('a')) << 177;
        // One byte more than the largest version holds. The result is an empty matrix of size 0,
        // the same as for empty text; 2953 bytes give 17 + 4 * 40 = 177 modules.
        QTest::newRow("2954 bytes") << QString(2954, QLatin1Char('a')) << 0;
    }

    void levelAndVersion()
    {
        QFETCH(QString, text);
        QFETCH(int, modules);

        const QrMatrix matrix = encodeQr(text);
        QCOMPARE(matrix.size, modules);
        // `dark` has one entry per module, so a size of 0 must come with an empty vector.
        QCOMPARE(matrix.dark.size(), std::size_t(modules) * std::size_t(modules));

        // The item is asked as well, so its moduleCount and valid cannot drift from what
        // encodeQr() returns for the same text.
        auto item = createItem({{QStringLiteral("text"), text}});
        QVERIFY(item);
        QCOMPARE(item->property("moduleCount").toInt(), modules);
        QCOMPARE(item->property("valid").toBool(), modules > 0);
    }

    void followsTheText()
    {
        auto item = createItem({});
        QVERIFY(item);
        QCOMPARE(item->property("valid").toBool(), false);
        QCOMPARE(item->property("moduleCount").toInt(), 0);
        QCOMPARE(item->property("margin").toReal(), 10.0);
        QCOMPARE(item->property("moduleColor").value<QColor>(), QColor(Qt::black));
        // The old string-based form of the spy, as the item is known here only as a QQuickItem,
        // which has no textChanged signal of its own.
        QSignalSpy changed(item.get(), SIGNAL(textChanged()));
        item->setProperty("text", QString(18, QLatin1Char('a')));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(item->property("valid").toBool(), true);
        QCOMPARE(item->property("moduleCount").toInt(), 25);
        // Setting an equal text must not emit again, so the count stays at 1.
        item->setProperty("text", QString(18, QLatin1Char('a')));
        QCOMPARE(changed.size(), 1);
        // Clearing the text is a change like any other: it emits once and takes the item back to
        // its invalid state with no modules.
        item->setProperty("text", QString());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(item->property("valid").toBool(), false);
        QCOMPARE(item->property("moduleCount").toInt(), 0);
    }

    void sharpModules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<QColor>("colour");

        const QColor black(Qt::black);
        QTest::newRow("short, 190") << QStringLiteral("QELORA:777123456") << 190.0 << 10.0 << black;
        QTest::newRow("card, 190") << emergencyCardText() << 190.0 << 10.0 << black;
        // A fractional margin: at ratio 1 the code should run from 7.5 to 196.5, so its edges fall
        // inside a pixel and an antialiased drawing would show there as partly transparent pixels.
        QTest::newRow("card, 204, margin 7.5") << emergencyCardText() << 204.0 << 7.5 << black;
        QTest::newRow("short, 100, green") << QStringLiteral("QELORA:777123456") << 100.0 << 10.0
                                           << QColor(0x00, 0x96, 0x6B);
    }

    void sharpModules()
    {
        QFETCH(QString, text);
        QFETCH(qreal, side);
        QFETCH(qreal, margin);
        QFETCH(QColor, colour);

        const QrMatrix matrix = encodeQr(text);
        QVERIFY(!matrix.isEmpty());
        const QImage image = render(text, side, margin, colour);
        QVERIFY(!image.isNull());
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(image.width(), qRound(side * ratio));

        // Every pixel is either clear or the modules' colour, fully opaque.
        QRect dark;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                QVERIFY2(qAlpha(pixel) == 255 && (pixel & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
                // Uniting with a null rectangle gives the other one, so `dark` starts at the first
                // opaque pixel and grows into the bounding box of the whole code.
                dark |= QRect(x, y, 1, 1);
            }
        }
        // The code fills the item inside the margin: the finder patterns in
        // three corners reach its edges, to within the pixel that the margin
        // ends in; the margin stays clear.
        const qreal inner = margin * ratio;
        const qreal outer = (side - margin) * ratio;
        // For side 190, margin 10 and ratio 1, left must be 10 and right + 1 must be 180. With
        // margin 7.5 of 204, left may be 7 or 8 and right + 1 may be 196 or 197. QRect::right() is
        // the last pixel inside, hence the + 1.
        QVERIFY2(dark.left() >= std::floor(inner) && dark.left() <= std::ceil(inner), qPrintable(QString::number(dark.left())));
        QVERIFY2(dark.right() + 1 <= std::ceil(outer) && dark.right() + 1 >= std::floor(outer),
                 qPrintable(QString::number(dark.right())));
        QCOMPARE(dark.top(), dark.left());
        QCOMPARE(dark.height(), dark.width());
        const int inset = dark.left();
        const int end = dark.right() + 1;

        // Each module's middle has its colour, and no seam splits a run of
        // dark modules: the top row of the top-left finder pattern is one bar.
        const qreal module = qreal(end - inset) / matrix.size;
        for (int row = 0; row < matrix.size; ++row) {
            for (int column = 0; column < matrix.size; ++column) {
                // Half a module in, well away from edges that may be rounded either way. With 8.1
                // pixel modules, column 0 is sampled at 10 + 4 = 14.
                const int x = inset + int((column + 0.5) * module);
                const int y = inset + int((row + 0.5) * module);
                QVERIFY2((qAlpha(image.pixel(x, y)) == 255) == matrix.at(row, column),
                         qPrintable(QStringLiteral("module %1,%2").arg(row).arg(column)));
            }
        }
        const int barY = inset + int(0.5 * module);
        // A finder pattern is 7 modules wide. The last pixel is left out because the bar's end may
        // round down: 7 * 8.1 gives 56, so x runs from 10 to 64.
        for (int x = inset; x < inset + int(7 * module) - 1; ++x)
            QVERIFY2(qAlpha(image.pixel(x, barY)) == 255, qPrintable(QStringLiteral("seam at %1").arg(x)));
    }
};

QTEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
