// Enlarged text: the factor chosen from QELORA_TEXT_SCALE and the desktop's
// font size, and the key screens with their text at 150 % in a real window
// (offscreen) at the phone and the wide size: no text on show is cut short,
// wider than its box, spills out of the control that holds it or out of the
// window, or lies over another text.
// With QELORA_SHOTS set to a file prefix, the screens are saved as PNG files.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/state/TextScale.h"

#include <QFont>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

constexpr const char *patientPhone = "774234456";
// Slack for rounding between a text's box and its neighbours, in pixels.
constexpr qreal slack = 1.5;

bool inherits(const QObject *object, const char *className)
{
    return object && object->inherits(className);
}

// A text of the screen as the patient sees it.
struct ShownText
{
    QQuickItem *item;
    QRectF box;     // the item, in window coordinates
    QRectF painted; // the glyphs' extent, in window coordinates
    QString describe() const
    {
        QString path;
        for (QQuickItem *up = item; up; up = up->parentItem()) {
            const QString name = up->objectName();
            if (!name.isEmpty()) {
                path = name;
                break;
            }
        }
        return QStringLiteral("\"%1\" (under %2, box %3,%4 %5x%6)")
            .arg(item->property("text").toString(), path.isEmpty() ? QStringLiteral("?") : path)
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    }
};

bool effectivelyShown(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0.01)
            return false;
    return true;
}

// The extent of the glyphs inside a text's box, after its alignment.
QRectF paintedRect(QQuickItem *text)
{
    const qreal w = text->width();
    const qreal h = text->height();
    const qreal cw = text->property("contentWidth").toReal();
    const qreal ch = text->property("contentHeight").toReal();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (hAlign & Qt::AlignRight)
        x = w - cw;
    else if (hAlign & Qt::AlignHCenter)
        x = (w - cw) / 2;
    qreal y = 0;
    if (vAlign & Qt::AlignBottom)
        y = h - ch;
    else if (vAlign & Qt::AlignVCenter)
        y = (h - ch) / 2;
    return text->mapRectToScene(QRectF(x, y, cw, ch));
}

// Every text on show in the window: visible, not empty, and not scrolled or
// clipped out of sight.
QList<ShownText> shownTexts(QQuickWindow *window)
{
    QList<ShownText> found;
    const QRectF windowRect(QPointF(0, 0), window->size());
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        if (inherits(item, "QQuickText") && !item->property("text").toString().trimmed().isEmpty()
            && effectivelyShown(item)) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QRectF sight = windowRect;
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
                if (up->clip())
                    sight &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            // Wholly on show only: a text that a scroller cuts at its edge is
            // scrolled, not cut off.
            if (sight.contains(box.adjusted(slack, slack, -slack, -slack)))
                found.append({item, box, paintedRect(item)});
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return found;
}

// The nearest control that holds the text inside the same scrolled content
// (a button, a tab, a chip), or null.
QQuickItem *holdingControl(QQuickItem *text)
{
    for (QQuickItem *up = text->parentItem(); up; up = up->parentItem()) {
        if (inherits(up, "QQuickFlickable"))
            return nullptr;
        if (inherits(up, "QQuickControl") && !inherits(up, "QQuickPage") && !inherits(up, "QQuickPopupItem"))
            return up;
    }
    return nullptr;
}

bool scrollsSideways(QQuickItem *text)
{
    for (QQuickItem *up = text->parentItem(); up; up = up->parentItem())
        if (inherits(up, "QQuickFlickable") && up->property("contentWidth").toReal() > up->width() + slack)
            return true;
    return false;
}

// What is wrong with the texts on show, one line each.
QStringList layoutFaults(QQuickWindow *window)
{
    QStringList faults;
    const QList<ShownText> texts = shownTexts(window);
    const qreal windowWidth = window->width();
    for (const ShownText &t : texts) {
        if (t.item->property("truncated").toBool())
            faults << QStringLiteral("cut short: ") + t.describe();
        if (t.item->property("contentWidth").toReal() > t.item->width() + slack)
            faults << QStringLiteral("wider than its box: ") + t.describe();
        if (!scrollsSideways(t.item) && (t.painted.left() < -slack || t.painted.right() > windowWidth + slack))
            faults << QStringLiteral("out of the window: ") + t.describe();
        if (QQuickItem *control = holdingControl(t.item)) {
            const QRectF bounds =
                control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).adjusted(-slack, -slack, slack, slack);
            if (t.painted.left() < bounds.left() || t.painted.right() > bounds.right())
                faults << QStringLiteral("wider than its control: ") + t.describe();
            // The line box of the font is taller than its glyphs: the
            // glyphs' middle half must lie inside the control.
            const QRectF glyphs = t.painted.adjusted(0, t.painted.height() / 4, 0, -t.painted.height() / 4);
            if (glyphs.top() < bounds.top() || glyphs.bottom() > bounds.bottom())
                faults << QStringLiteral("taller than its control: ") + t.describe();
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            // Line boxes of the font overlap a little between close lines:
            // the glyphs' middle halves must not.
            const auto core = [](const QRectF &r) { return r.adjusted(0, r.height() / 4, 0, -r.height() / 4); };
            const QRectF overlap = core(texts[i].painted) & core(texts[j].painted);
            if (overlap.width() > slack && overlap.height() > slack)
                faults << QStringLiteral("over another text: ") + texts[i].describe() + QStringLiteral(" and ")
                              + texts[j].describe();
        }
    }
    return faults;
}

} // namespace

class TestTextScale : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

private slots:
    void factor_data()
    {
        QTest::addColumn<QByteArray>("override");
        QTest::addColumn<double>("desktopPoints");
        QTest::addColumn<double>("expected");
        QTest::newRow("no override, no desktop") << QByteArray() << 0.0 << 1.0;
        QTest::newRow("no override, default desktop size") << QByteArray() << textscale::toolkitDefaultPointSize << 1.0;
        QTest::newRow("no override, desktop 13.5 points") << QByteArray() << 13.5 << 1.5;
        QTest::newRow("no override, desktop smaller than default") << QByteArray() << 7.0 << 1.0;
        QTest::newRow("no override, desktop huge") << QByteArray() << 40.0 << 2.0;
        QTest::newRow("override 1.5") << QByteArray("1.5") << 0.0 << 1.5;
        QTest::newRow("override 1.5 with spaces") << QByteArray(" 1.5 ") << 0.0 << 1.5;
        QTest::newRow("override wins over the desktop") << QByteArray("1.25") << 18.0 << 1.25;
        QTest::newRow("override 1") << QByteArray("1") << 13.5 << 1.0;
        QTest::newRow("override below the bounds") << QByteArray("0.5") << 0.0 << 1.0;
        QTest::newRow("override huge") << QByteArray("100") << 0.0 << 2.0;
        QTest::newRow("negative override ignored") << QByteArray("-1.5") << 13.5 << 1.5;
        QTest::newRow("zero override ignored") << QByteArray("0") << 0.0 << 1.0;
        QTest::newRow("text override ignored") << QByteArray("large") << 13.5 << 1.5;
        QTest::newRow("comma decimal ignored") << QByteArray("1,5") << 0.0 << 1.0;
        QTest::newRow("infinite override ignored") << QByteArray("inf") << 0.0 << 1.0;
        QTest::newRow("not-a-number override ignored") << QByteArray("nan") << 0.0 << 1.0;
    }
    void factor()
    {
        QFETCH(QByteArray, override);
        QFETCH(double, desktopPoints);
        QFETCH(double, expected);
        QCOMPARE(textscale::compute(override, desktopPoints), expected);
    }

    // The container takes the factor from the environment when it is made;
    // the theme's sizes follow it, rounded to whole pixels.
    void containerAndThemeFollowTheFactor()
    {
        qputenv(textscale::environmentVariable, "1.5");
        test::QuickHarness scaled;
        qunsetenv(textscale::environmentVariable);
        QCOMPARE(scaled.state().textScale(), 1.5);
        test::QuickHarness plain;
        QCOMPARE(plain.state().textScale(), 1.0);
        QVERIFY(scaled.load());
        QVERIFY(plain.load());
        scaled.router()->go(QStringLiteral("/home"));
        plain.router()->go(QStringLiteral("/home"));
        // The bottom bar's labels ("الرئيسية" is the first) are the caption
        // size (12 pixels).
        const auto captionSize = [](test::QuickHarness &h) {
            std::function<int(QQuickItem *)> first = [&](QQuickItem *item) {
                if (::inherits(item, "QQuickText") && item->property("text").toString() == QStringLiteral("الرئيسية"))
                    return item->property("font").value<QFont>().pixelSize();
                for (QQuickItem *child : item->childItems())
                    if (const int size = first(child); size > 0)
                        return size;
                return -1;
            };
            QQuickItem *bar = h.item(QStringLiteral("bottomBar"));
            return bar ? first(bar) : -1;
        };
        QTRY_COMPARE(captionSize(plain), 12);
        QTRY_COMPARE(captionSize(scaled), 18);
        scaled.state().setTextScale(-3); // ignored
        QCOMPARE(scaled.state().textScale(), 1.5);
        scaled.state().setTextScale(9); // clamped
        QCOMPARE(scaled.state().textScale(), textscale::maximum);
        QTRY_COMPARE(captionSize(scaled), 24);
    }

    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void keyScreensAt150Percent_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("ready"); // an item on show once the screen has loaded
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(420, 800), QSize(1280, 800)}) {
            const QString suffix = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("home") + suffix)) << QStringLiteral("/home") << false << QStringLiteral("servicesGrid") << size;
            QTest::newRow(qPrintable(QStringLiteral("sign-in") + suffix)) << QStringLiteral("/login") << false << QStringLiteral("googleButton") << size;
            QTest::newRow(qPrintable(QStringLiteral("doctor") + suffix)) << QStringLiteral("/doctor/1") << false << QStringLiteral("feeTile") << size;
            QTest::newRow(qPrintable(QStringLiteral("booking") + suffix)) << QStringLiteral("/book") << false << QStringLiteral("dateTile") << size;
            QTest::newRow(qPrintable(QStringLiteral("home signed in") + suffix)) << QStringLiteral("/home") << true << QStringLiteral("homeAvatarButton") << size;
            QTest::newRow(qPrintable(QStringLiteral("my appointments signed in") + suffix)) << QStringLiteral("/my-appointments") << true << QStringLiteral("payButton") << size;
        }
    }
    void keyScreensAt150Percent()
    {
        QFETCH(QString, location);
        QFETCH(bool, signedIn);
        QFETCH(QString, ready);
        QFETCH(QSize, size);
        test::QuickHarness h(m_sandbox.baseUrl(), {}, m_sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        h.state().setTextScale(1.5);
        QVERIFY(h.load());
        h.resize(size.width(), size.height());
        if (signedIn) {
            h.state().auth()->login(QString::fromLatin1(patientPhone), QString::fromLatin1(patientPhone));
            QTRY_VERIFY_WITH_TIMEOUT(h.state().auth()->isAuthenticated(), 10000);
        }
        h.router()->go(QStringLiteral("/home"));
        if (location != QLatin1String("/home") && location != QLatin1String("/my-appointments"))
            h.router()->push(location);
        else
            h.router()->go(location);
        QTRY_VERIFY_WITH_TIMEOUT(h.screen() && test::itemNamed(h.screen(), ready)
                                     && effectivelyShown(test::itemNamed(h.screen(), ready)),
                                 10000);
        h.shots(QStringLiteral("text150-") + location.mid(1).replace(QLatin1Char('/'), QLatin1Char('-')));
        // Late bindings and layouts (a wrapped line, a grown bar) may take
        // a few frames: the faults that stay are the ones reported.
        QStringList faults;
        QTRY_VERIFY2_WITH_TIMEOUT((faults = layoutFaults(h.window())).isEmpty(),
                                  qPrintable(faults.join(QLatin1Char('\n'))), 3000);

    }
};

QTEST_MAIN(TestTextScale)
#include "tst_textscale.moc"
