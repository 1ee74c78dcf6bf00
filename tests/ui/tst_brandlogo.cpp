// The clinic's logo and the branded app-bar title as Qt Quick scenes: which
// image a BrandLogo shows for the server's address, and how the title lays
// out its parts.
#include "SandboxProcess.h"

#include "core/branding/Branding.h"
#include "core/branding/BrandingSource.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Starts a local sandbox server and one shared QML engine, then builds small QML scenes from
// inline text and compares their properties with table rows. Each scene is made by create(), which
// sets the initial properties, and its inner images, boxes and labels are found by objectName.
// Network images settle through the event loop, so a case checks the first state before waiting
// and the final state after it. The case that loads branding from the server uses a container and
// an engine of its own.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using qelora::json::Json;

namespace {

// Image.status
enum ImageStatus { Null = 0, Ready = 1, Loading = 2, Error = 3 };

// The images are reached as plain QObjects, so the status is read by property name. A missing
// property would give an invalid QVariant, which converts to 0 and looks like Null.
int statusOf(QObject *image)
{
    return image->property("status").toInt();
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls each slot once per row of its
// _data partner. A failed QVERIFY or QCOMPARE returns from the function it stands in, so the lines
// after it do not run.
class TestBrandLogo : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the QML in the engine works on this container. The sandbox, declared first, outlives
    // both.
    std::unique_ptr<StateContainer> m_state;
    std::unique_ptr<QQmlEngine> m_engine;
    int m_unique = 0;

    // Builds a separate container at each call, pointed at the sandbox and with a new store of its
    // own. The sandbox must already be started, because its address is read here.
    std::unique_ptr<StateContainer> container()
    {
        StateContainer::Options options;
        options.api.baseUrl = m_sandbox.baseUrl();
        options.api.tls = test::SandboxProcess::tlsConfiguration();
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        return std::make_unique<StateContainer>(std::move(options));
    }

    // A 2:1 image the sandbox serves; each call gives a new address so that no
    // case finds it in the image cache already.
    QString servedImage()
    {
        // Only the query differs between calls: the first address ends in ?case=1, the next in
        // ?case=2, while the path stays that of wide.png.
        return m_sandbox.baseUrl().resolved(QUrl(QStringLiteral("media/brand/wide.png"))).toString()
               + QStringLiteral("?case=%1").arg(++m_unique);
    }

    // An object of the QML text in the test's engine, or in `engine`.
    std::unique_ptr<QObject> create(const QByteArray &qml, const QVariantMap &properties,
                                    QQmlEngine *engine = nullptr)
    {
        if (!engine)
            engine = m_engine.get();
        QQmlComponent component(engine);
        // The text is not read from this address. It names the scene in error messages and is the
        // base for relative addresses in the QML.
        component.setData(qml, QUrl(QStringLiteral("qrc:/test/Scene.qml")));
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        // The properties are set before the object's creation is completed, so the scene starts
        // out with them instead of with its defaults. The caller owns the result, which outlives
        // the component but must not outlive the engine.
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties(properties, engine->rootContext()));
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return object;
    }

    // Runs the event loop in steps of 10 ms until the image leaves Loading, for at most 20
    // seconds. True means only that loading ended: Error counts as well as Ready, so the caller
    // still has to compare the status.
    static bool waitWhileLoading(QObject *image)
    {
        QElapsedTimer guard;
        guard.start();
        while (statusOf(image) == Loading && guard.elapsed() < 20000)
            QTest::qWait(10);
        return statusOf(image) != Loading;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        // The image the sandbox serves below /media/.
        const QString folder = m_sandbox.dataDir() + QStringLiteral("/media/brand");
        QVERIFY(QDir().mkpath(folder));
        // 200×100 makes the height tell which image is shown: at a width of 100 this one is 50
        // high, the shipped logo 45 and the square marks 100.
        QImage wide(200, 100, QImage::Format_ARGB32);
        wide.fill(QColor(0x12, 0x34, 0x56));
        QVERIFY(wide.save(folder + QStringLiteral("/wide.png"), "PNG"));

        // The QML engine's own network access trusts the development CA.
        QSslConfiguration::setDefaultConfiguration(test::SandboxProcess::tlsConfiguration());
        // The graphics API has to be chosen before the first Quick window is created. The software
        // renderer draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

        m_state = container();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Must come before any scene is created in this engine, since the scenes rely on the
        // container for their application state.
        m_state->attachTo(*m_engine);
    }

    // Drops the engine first, so that no QML is left alive when the container it was attached to
    // goes.
    void cleanupTestCase()
    {
        m_engine.reset();
        m_state.reset();
    }

    void imageChoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("logoUrl");  // "served": the sandbox's image; "": absent
        QTest::addColumn<QString>("iconUrl");
        QTest::addColumn<QString>("splashUrl");
        QTest::addColumn<bool>("triesNetwork");
        QTest::addColumn<bool>("showsNetwork");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<qreal>("height"); // at a width of 100

        const QString logoAsset = QStringLiteral("qrc:/assets/logos/logo.png");
        const QString iconAsset = QStringLiteral("qrc:/assets/logos/icon.png");
        const QString splashAsset = QStringLiteral("qrc:/assets/logos/splash.png");
        const QString served = QStringLiteral("served");
        // The "sandbox:" prefix is this table's own marker, replaced by the server's address in
        // imageChoice(). Only wide.png is written to the folder, so this path leads to no file.
        const QString missing = QStringLiteral("sandbox:media/brand/missing.png");
        // An address of the API instead of a media file, so the request reaches the server but the
        // reply cannot be decoded as an image.
        const QString notAnImage = QStringLiteral("sandbox:api/public/branding/");
        const QString refused = QStringLiteral("https://127.0.0.1:1/x.png");

        // The shipped logo is 800×360, the marks are square, the served image 2:1.
        QTest::newRow("logo, no address") << "logo" << "" << "" << "" << false << false << logoAsset << 45.0;
        // With no address nothing is requested, so both flags are false. The logo above has height
        // 100 × 360 / 800 = 45; a square mark has 100.
        QTest::newRow("icon, no address") << "icon" << "" << "" << "" << false << false << iconAsset << 100.0;
        QTest::newRow("splash, no address") << "splash" << "" << "" << "" << false << false << splashAsset << 100.0;
        // In this row and the next three a request is made but fails, so the shipped image stays
        // and the height is that of the asset.
        QTest::newRow("connection refused") << "logo" << refused << "" << "" << true << false << logoAsset << 45.0;
        QTest::newRow("not found") << "logo" << missing << "" << "" << true << false << logoAsset << 45.0;
        QTest::newRow("not an image") << "icon" << "" << notAnImage << "" << true << false << iconAsset << 100.0;
        QTest::newRow("splash fails") << "splash" << "" << "" << refused << true << false << splashAsset << 100.0;
        QTest::newRow("served logo") << "logo" << served << "" << "" << true << true << logoAsset << 50.0;
        QTest::newRow("served icon") << "icon" << "" << served << "" << true << true << iconAsset << 50.0;
        // The icon variant has no address of its own here and takes the logo's. The asset column
        // still names the icon, which is shown until the server's image is ready; then the height
        // goes from 100 to 50.
        QTest::newRow("icon falls back to the logo") << "icon" << served << "" << "" << true << true << iconAsset << 50.0;
        // Both other addresses are set, yet the splash variant requests nothing and keeps its
        // square asset.
        QTest::newRow("splash does not fall back") << "splash" << served << served << "" << false << false << splashAsset << 100.0;
    }

    void imageChoice()
    {
        QFETCH(QString, variant);
        QFETCH(QString, logoUrl);
        QFETCH(QString, iconUrl);
        QFETCH(QString, splashUrl);
        QFETCH(bool, triesNetwork);
        QFETCH(bool, showsNetwork);
        QFETCH(QString, asset);
        QFETCH(qreal, height);

        // Turns a table cell into an address: empty becomes an absent value, "served" a new
        // address at each use, and "sandbox:media/brand/missing.png" loses its 8-character prefix
        // and is resolved against the server. Anything else is passed on as it stands.
        const auto address = [this](const QString &text) -> std::optional<QString> {
            if (text.isEmpty())
                return std::nullopt;
            if (text == QLatin1String("served"))
                return servedImage();
            if (text.startsWith(QLatin1String("sandbox:")))
                return m_sandbox.baseUrl().resolved(QUrl(text.mid(8))).toString();
            return text;
        };
        Branding branding;
        branding.logoUrl = address(logoUrl);
        branding.iconUrl = address(iconUrl);
        branding.splashUrl = address(splashUrl);
        // The expected address comes from the C++ rule, so the QML is tested for agreeing with it.
        // The row's triesNetwork flag separately pins down whether that rule yields an address at
        // all.
        const QString expectedNetwork = brandLogoSource(branding, brandLogoVariantFromName(variant)).networkUrl;
        QCOMPARE(!expectedNetwork.isEmpty(), triesNetwork);

        auto logo = create("import Qelora\nBrandLogo {}",
                           {{QStringLiteral("variant"), variant},
                            {QStringLiteral("size"), 100},
                            {QStringLiteral("branding"), QVariant::fromValue(branding)}});
        QVERIFY(logo);
        QObject *networkImage = logo->findChild<QObject *>(QStringLiteral("networkImage"));
        QObject *assetImage = logo->findChild<QObject *>(QStringLiteral("assetImage"));
        QVERIFY(networkImage && assetImage);
        QCOMPARE(logo->property("networkSource").toString(), expectedNetwork);
        // The asset comes from the resources and has to be ready at once, in the network rows too,
        // because it fills the place until the server's image arrives.
        QCOMPARE(statusOf(assetImage), int(Ready));

        // The event loop has not run since the logo was created, so the reply cannot have been
        // handled yet and Loading can be checked reliably. These checks must stay ahead of
        // waitWhileLoading().
        if (triesNetwork) {
            // While the server's image loads, the shipped one is shown.
            QCOMPARE(statusOf(networkImage), int(Loading));
            QCOMPARE(logo->property("shownSource").toUrl(), QUrl(asset));
            QVERIFY(assetImage->property("visible").toBool());
            QVERIFY(!networkImage->property("visible").toBool());
            QVERIFY(waitWhileLoading(networkImage));
            QCOMPARE(statusOf(networkImage), int(showsNetwork ? Ready : Error));
        } else {
            QCOMPARE(statusOf(networkImage), int(Null));
        }

        QCOMPARE(logo->property("showsNetworkImage").toBool(), showsNetwork);
        QCOMPARE(logo->property("shownSource").toUrl(), showsNetwork ? QUrl(expectedNetwork) : QUrl(asset));
        QCOMPARE(assetImage->property("visible").toBool(), !showsNetwork);
        QCOMPARE(networkImage->property("visible").toBool(), showsNetwork);
        QCOMPARE(logo->property("width").toReal(), 100.0);
        QCOMPARE(logo->property("height").toReal(), height);
    }

    void followsTheLoadedBranding()
    {
        // A logo made before the clinic's branding arrives shows the shipped
        // image, then the clinic's once the load has replaced the record.
        const QString address = servedImage();
        Json data = Json::object();
        data["logo_url"] = address.toStdString();
        // The answer is set before the container is made, so that its load already finds the
        // logo's address.
        QVERIFY(m_sandbox.setBranding(Json{{"data", data}}));
        auto state = container();
        // An engine of its own: the App singleton of an engine is its first container.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        state->attachTo(engine);

        auto logo = create("import Qelora\nBrandLogo { size: 100 }", {}, &engine);
        QVERIFY(logo);
        QObject *networkImage = logo->findChild<QObject *>(QStringLiteral("networkImage"));
        QVERIFY(networkImage);
        BrandingSource *source = state->branding();
        // Makes sure the checks below see the state before the reply, as no events have been
        // processed since the container was made.
        QVERIFY(source->isLoading());
        QCOMPARE(logo->property("networkSource").toString(), QString());
        QCOMPARE(logo->property("shownSource").toUrl(), QUrl(QStringLiteral("qrc:/assets/logos/logo.png")));

        // The load ends only once wait() runs the event loop, so a spy made here does not miss the
        // signal.
        QSignalSpy loaded(source, &BrandingSource::loadingChanged);
        QVERIFY(loaded.wait(20000));
        QCOMPARE(logo->property("networkSource").toString(), address);
        QVERIFY(waitWhileLoading(networkImage));
        QCOMPARE(logo->property("shownSource").toUrl(), QUrl(address));
        QCOMPARE(logo->property("height").toReal(), 50.0);
        // Replaces the answer with an empty object, so that containers made later do not get this
        // case's logo.
        QVERIFY(m_sandbox.setBranding(Json::object()));
    }

    void tagAndTint_data()
    {
        QTest::addColumn<QString>("heroTag");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<bool>("tinted");

        // A fully transparent tint stands for no tint, and an empty tag leaves the objectName
        // empty instead of a bare "hero:".
        QTest::newRow("plain") << "" << QColor(Qt::transparent) << "" << false;
        QTest::newRow("tagged") << "splash-logo" << QColor(Qt::transparent) << "hero:splash-logo" << false;
        QTest::newRow("white tint") << "" << QColor(Qt::white) << "" << true;
        QTest::newRow("tagged and tinted") << "drawer" << QColor(0x00, 0x66, 0xFF) << "hero:drawer" << true;
    }

    void tagAndTint()
    {
        QFETCH(QString, heroTag);
        QFETCH(QColor, tint);
        QFETCH(QString, objectName);
        QFETCH(bool, tinted);
        auto logo = create("import Qelora\nBrandLogo { variant: \"icon\"; size: 40 }",
                           {{QStringLiteral("heroTag"), heroTag}, {QStringLiteral("tint"), tint}});
        QVERIFY(logo);
        QCOMPARE(logo->objectName(), objectName);
        QObject *content = logo->findChild<QObject *>(QStringLiteral("content"));
        QObject *overlay = logo->findChild<QObject *>(QStringLiteral("tintOverlay"));
        QVERIFY(content && overlay);
        // Content and overlay are exclusive: exactly one of them is visible in each row.
        QCOMPARE(content->property("visible").toBool(), !tinted);
        QCOMPARE(overlay->property("visible").toBool(), tinted);
        // The overlay carries the tint even while hidden, so this holds for the transparent rows
        // too.
        QCOMPARE(overlay->property("color").value<QColor>(), tint);
    }

    void brandedTitle_data()
    {
        QTest::addColumn<qreal>("logoSize");
        QTest::addColumn<bool>("showBrandName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("truncated");

        const QString shortTitle = QStringLiteral("ملف فرد العائلة");
        QString longTitle;
        for (int i = 0; i < 12; ++i)
            longTitle += QStringLiteral("طلب عرض سعر للأدوية والمستلزمات ");
        // The two sizes give boxes of 26 + 6 = 32 and 28 + 6 = 34, which shows that the box
        // follows the logo size.
        QTest::newRow("26, title only") << 26.0 << false << shortTitle << false;
        QTest::newRow("28, with the name") << 28.0 << true << shortTitle << false;
        // The phrase ends in a space, so the repeated text is trimmed. Twelve copies are far more
        // than two lines hold at a width of 260.
        QTest::newRow("long title, two lines at most") << 28.0 << true << longTitle.trimmed() << true;
    }

    void brandedTitle()
    {
        QFETCH(qreal, logoSize);
        QFETCH(bool, showBrandName);
        QFETCH(QString, title);
        QFETCH(bool, truncated);

        // Only the name is set. Without addresses the mark has to show the shipped icon, and no
        // network is involved.
        Branding branding;
        branding.name = QStringLiteral("مجمع الشفاء الطبي");
        auto object = create("import Qelora\nBrandedTitle { width: 260 }",
                             {{QStringLiteral("title"), title},
                              {QStringLiteral("logoSize"), logoSize},
                              {QStringLiteral("showBrandName"), showBrandName},
                              {QStringLiteral("branding"), QVariant::fromValue(branding)}});
        QVERIFY(object);
        auto *item = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(item);
        // Layouts arrange their children when the window polishes them.
        QQuickWindow window;
        window.resize(300, 200);
        // This sets the visual parent only; the unique_ptr keeps ownership of the item.
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *box = item->findChild<QQuickItem *>(QStringLiteral("logoBox"));
        auto *mark = item->findChild<QQuickItem *>(QStringLiteral("brandMark"));
        auto *titleLabel = item->findChild<QQuickItem *>(QStringLiteral("titleLabel"));
        auto *nameLabel = item->findChild<QQuickItem *>(QStringLiteral("brandNameLabel"));
        QVERIFY(box && mark && titleLabel && nameLabel);

        // The mark: the icon variant at the logo size, in a light box with 3 points around it.
        QCOMPARE(mark->property("variant").toString(), QStringLiteral("icon"));
        QCOMPARE(mark->width(), logoSize);
        QCOMPARE(mark->property("shownSource").toUrl(), QUrl(QStringLiteral("qrc:/assets/logos/icon.png")));
        QCOMPARE(box->width(), logoSize + 6);
        QCOMPARE(box->height(), logoSize + 6);
        QCOMPARE(mark->x(), 3.0);
        QCOMPARE(mark->y(), 3.0);
        QCOMPARE(box->property("radius").toReal(), 8.0);
        const QColor boxColour = box->property("color").value<QColor>();
        QCOMPARE(boxColour.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(qRound(boxColour.alphaF() * 100), 15);

        // The texts: 8 points after the box, the title in 16 bold, the name under it.
        QTRY_VERIFY(titleLabel->width() > 0);
        // The label may be nested in a layout, so its position is mapped to the title item. The
        // box's x is used directly and therefore has to be in that same coordinate system.
        const qreal titleX = titleLabel->mapToItem(item, QPointF()).x();
        const qreal gap = titleX - (box->x() + box->width());
        // The gap for a mirrored layout, where the text lies left of the box. With a box of 34 at
        // x = 226 and a title ending at 218, this gives 8 while the other gap is negative. Either
        // direction is accepted.
        const qreal gapOtherSide = box->x() - (titleX + titleLabel->width());
        QVERIFY2(qFuzzyCompare(gap, 8.0) || qFuzzyCompare(gapOtherSide, 8.0),
                 qPrintable(QStringLiteral("gap %1 / %2").arg(gap).arg(gapOtherSide)));
        QCOMPARE(titleLabel->property("text").toString(), title);
        const QFont titleFont = titleLabel->property("font").value<QFont>();
        QCOMPARE(titleFont.pixelSize(), 16);
        QVERIFY(titleFont.bold());
        QCOMPARE(titleLabel->property("color").value<QColor>(), QColor(Qt::white));
        QVERIFY(titleLabel->property("lineCount").toInt() <= 2);
        QCOMPARE(titleLabel->property("truncated").toBool(), truncated);

        // isVisible() gives the effective visibility, which also depends on the parents, so the
        // item has to be in the shown window here.
        QCOMPARE(nameLabel->isVisible(), showBrandName);
        QCOMPARE(nameLabel->property("text").toString(), branding.name);
        QCOMPARE(nameLabel->property("maximumLineCount").toInt(), 2);
        const QColor nameColour = nameLabel->property("color").value<QColor>();
        QCOMPARE(nameColour.rgb(), QColor(Qt::white).rgb());
        // rgb() leaves the alpha out, so the opacity is compared on its own, as a rounded
        // percentage because the stored alpha is quantised.
        QCOMPARE(qRound(nameColour.alphaF() * 100), 70);
        const QFont nameFont = nameLabel->property("font").value<QFont>();
        // Converts points to pixels at 96 dpi and compares tenths: 7.875 points × 96 / 72 = 10.5
        // pixels, which gives 105.
        QCOMPARE(qRound(nameFont.pointSizeF() * 96 / 72 * 10), 105);
        // The position is checked only for a visible label, since a layout does not place hidden
        // items.
        if (showBrandName)
            QVERIFY(nameLabel->y() >= titleLabel->y() + titleLabel->height());
        // The window is declared after the item and so is destroyed first; the item is taken out
        // of it beforehand.
        item->setParentItem(nullptr);
    }
};

// Supplies main() with the application object that Quick needs. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestBrandLogo)
#include "tst_brandlogo.moc"
