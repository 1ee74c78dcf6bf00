// The vital signs screen and its add sheet in a real window (offscreen)
// against the sandbox: the chips switch the list (each type its own
// request), a critical blood pressure typed and saved from the keyboard
// comes back flagged on its card and on the chart, a refused save keeps
// every field and shows the server's message, a failed load says so with a
// retry, and the store's button opens the catalogue searched for devices.
// With QELORA_SHOTS set to a file prefix, views are saved as PNG.
#include "QuickHarness.h"
#include "SandboxProcess.h"
#include "ScreenProbe.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/marketplace/ListingFilter.h"
#include "features/vitals/VitalReadings.h"

#include <QQuickItemGrabResult>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const std::string vitalsPath = "api/patient/vitals/";

// What the area's screens warned about (QML, bindings, layouts).
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("features/vitals/")))
        warnings.append(message);
    previousHandler(type, context, message);
}

bool isRed(QRgb pixel)
{
    const QColor alert(0xE1, 0x1D, 0x48); // the critical colour
    return qAlpha(pixel) > 200 && std::abs(qRed(pixel) - alert.red()) < 30
        && std::abs(qGreen(pixel) - alert.green()) < 30 && std::abs(qBlue(pixel) - alert.blue()) < 30;
}

} // namespace

class TestVitalsScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // The window over the sandbox at the vitals screen, signed in as `phone`.
    std::unique_ptr<test::QuickHarness> open(const QString &phone = demoPhone)
    {
        const auto session = m_sandbox.signIn(phone, phone);
        if (!session.is_object())
            return nullptr;
        const QMap<QString, QString> stored = {
            {SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
            {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(420, 800);
        if (!QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
            return nullptr;
        h->router()->go(QStringLiteral("/home"));
        h->router()->push(QStringLiteral("/vitals-tracker"));
        QTest::qWait(200);
        return h;
    }

    // The "vital_type" of each GET of the readings, in order.
    QStringList askedTypes()
    {
        QStringList asked;
        for (const Json &entry : m_sandbox.requests())
            if (entry.at("method") == "GET" && entry.at("path") == vitalsPath)
                asked << QString::fromStdString(entry.at("query").value("vital_type", std::string("<none>")));
        return asked;
    }

    // The visible reading cards' value lines, top to bottom.
    static QStringList valueLines(const test::ScreenProbe &s)
    {
        QList<QQuickItem *> cards = s.all("readingValue");
        std::sort(cards.begin(), cards.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList lines;
        // Without the marks that keep the measurement left to right.
        for (QQuickItem *card : cards)
            lines << card->property("text").toString().remove(QChar(0x2066)).remove(QChar(0x2069));
        return lines;
    }

    // Types into a field from the keyboard, as the patient does.
    void typeKeys(const test::ScreenProbe &s, const char *field, const QString &text)
    {
        QQuickItem *f = s.find(field);
        QVERIFY2(f, field);
        auto *input = f->property("input").value<QQuickItem *>();
        QVERIFY2(input, field);
        input->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(s.h.window(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, s.h.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        warnings.clear();
    }
    void cleanup() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n'))); }

    // The screen opens on blood pressure; each chip pressed from the
    // keyboard shows its own readings, fetched with its own query.
    void chipsSwitchLists()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("vitalsScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(!valueLines(s).isEmpty(), 10000);
        QVERIFY(valueLines(s).constFirst().startsWith(QStringLiteral("الضغط: ")));
        QVERIFY(s.find("vitalChip_blood_pressure")->property("selected").toBool());
        QVERIFY(s.shown("vitalTrendChart"));
        h->shots(QStringLiteral("vitals"));

        const QList<std::pair<const char *, QString>> chips = {
            {"vitalChip_glucose", QStringLiteral("السكر: ")},
            {"vitalChip_weight_bmi", QStringLiteral("الوزن: ")},
            {"vitalChip_spo2", QStringLiteral("الأكسجين: ")},
            {"vitalChip_temperature", QStringLiteral("الحرارة: ")},
            {"vitalChip_blood_pressure", QStringLiteral("الضغط: ")},
        };
        for (const auto &[chip, prefix] : chips) {
            s.press(chip);
            QTRY_VERIFY_WITH_TIMEOUT(!valueLines(s).isEmpty() && valueLines(s).constFirst().startsWith(prefix), 10000);
            for (const QString &line : valueLines(s))
                QVERIFY2(line.startsWith(prefix), qPrintable(line));
            QVERIFY(s.find(chip)->property("selected").toBool());
            // The trend shows above the readings, on the page.
            QQuickItem *chart = s.find("vitalTrendChart");
            QTRY_VERIFY(chart->isVisible() && chart->property("enough").toBool());
            QQuickItem *list = s.find("vitalReadingsList");
            QTRY_VERIFY(chart->mapToScene(QPointF()).y() >= 0
                        && chart->mapToScene(QPointF(0, chart->height())).y() <= list->mapToScene(QPointF()).y());
            QVERIFY(chart->mapToScene(QPointF(0, chart->height())).y()
                    <= s.all("readingValue").constFirst()->mapToScene(QPointF()).y());
            h->shots(QString::fromLatin1(chip));
        }
        // Each type asked once, with its own query; blood pressure was kept.
        QVERIFY(h->roundTrip());
        QCOMPARE(askedTypes(), (QStringList{"blood_pressure", "glucose", "weight_bmi", "spo2", "temperature"}));
    }

    // A blood pressure of 185/125 typed and saved from the keyboard comes
    // back first, on a red card with the "critical alert" chip, and the
    // chart marks it at the newest end (the left, in Arabic).
    void criticalReadingFromTheSheet()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!valueLines(s).isEmpty(), 10000);
        const qsizetype before = h->state().shared<VitalReadingsSource>()->readingsOf(QStringLiteral("blood_pressure")).size();
        s.press("addReadingButton");
        QTRY_VERIFY(s.shown("addReadingSheet"));
        QCOMPARE(s.text("addReadingTitle"), QStringLiteral("تسجيل قراءة: ضغط الدم"));
        QVERIFY(s.shown("systolicField") && s.shown("diastolicField"));
        QVERIFY(!s.shown("glucoseField") && !s.shown("weightField"));
        typeKeys(s, "systolicField", QStringLiteral("185"));
        typeKeys(s, "diastolicField", QStringLiteral("125"));
        typeKeys(s, "readingNotesField", QStringLiteral("صداع"));
        h->shots(QStringLiteral("vitals-add"));
        s.press("saveReadingButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("addReadingSheet"), 10000);

        QTRY_VERIFY_WITH_TIMEOUT(
            h->state().shared<VitalReadingsSource>()->readingsOf(QStringLiteral("blood_pressure")).size() == before + 1,
            10000);
        QTRY_COMPARE(valueLines(s).constFirst(), QStringLiteral("الضغط: 185/125 mmHg"));
        QList<QQuickItem *> cards = s.all("readingCard");
        std::sort(cards.begin(), cards.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QQuickItem *card = cards.constFirst();
        QCOMPARE(card->property("color").value<QColor>(), QColor(QStringLiteral("#FFF1F2")));
        QQuickItem *chip = test::itemNamed(card, QStringLiteral("criticalChip"));
        QVERIFY(chip && chip->isVisible());
        QCOMPARE(test::itemNamed(card, QStringLiteral("criticalChipText"))->property("text").toString(),
                 QStringLiteral("تنبيه حرج"));
        QCOMPARE(test::itemNamed(card, QStringLiteral("readingNote"))->property("text").toString(),
                 QStringLiteral("ملاحظة: صداع"));

        // The chart's newest end (its left tenth) carries a red marker.
        QQuickItem *chart = s.find("vitalTrendChart");
        QVERIFY(chart && chart->isVisible());
        QTRY_VERIFY(chart->property("summary").toString().contains(QStringLiteral("185/125")));
        QSharedPointer<QQuickItemGrabResult> grab = chart->grabToImage();
        QVERIFY(grab);
        QTRY_VERIFY(!grab->image().isNull());
        const QImage image = grab->image().convertToFormat(QImage::Format_ARGB32);
        int redAtNewest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 10; ++x)
                redAtNewest += isRed(image.pixel(x, y)) ? 1 : 0;
        QVERIFY2(redAtNewest > 20, qPrintable(QString::number(redAtNewest)));
        h->shots(QStringLiteral("vitals-critical"));
    }

    // A refused save keeps the sheet open with every field and says why.
    void refusedSaveKeepsTheFields()
    {
        auto h = open(secondPhone);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("vitalsEmpty"), 10000);
        s.press("vitalChip_glucose");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("vitalsEmpty"), 10000);
        s.press("firstReadingButton");
        QTRY_VERIFY(s.shown("addReadingSheet"));
        QCOMPARE(s.text("addReadingTitle"), QStringLiteral("تسجيل قراءة: سكر الدم"));
        QCOMPARE(s.find("glucoseTimingBox")->property("displayText").toString(), QStringLiteral("صائم (Fasting)"));
        // Arabic-Indic digits are no number: the server refuses the reading.
        typeKeys(s, "glucoseField", QStringLiteral("٩٨"));
        typeKeys(s, "readingNotesField", QStringLiteral("بعد المشي"));
        s.press("saveReadingButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("readingSaveError"), 10000);
        QVERIFY2(s.text("readingSaveError").contains(QStringLiteral("نسبة السكر")), qPrintable(s.text("readingSaveError")));
        QVERIFY(s.shown("addReadingSheet"));
        QCOMPARE(s.text("glucoseField"), QStringLiteral("٩٨"));
        QCOMPARE(s.text("readingNotesField"), QStringLiteral("بعد المشي"));
        QVERIFY(s.find("saveReadingButton")->isEnabled());
        h->shots(QStringLiteral("vitals-refused"));

        // Corrected, it saves and closes.
        QQuickItem *field = s.find("glucoseField");
        field->setProperty("text", QString());
        typeKeys(s, "glucoseField", QStringLiteral("98"));
        s.press("saveReadingButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("addReadingSheet"), 10000);
        QTRY_COMPARE(valueLines(s), QStringList{QStringLiteral("السكر: 98 mg/dL (صائم)")});
        // One reading: too few for a trend.
        QVERIFY(!s.shown("vitalTrendChart"));
    }

    // A failed load says so with a retry, never the empty list's text.
    void failedLoadOffersARetry()
    {
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {vitalsPath}}}));
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("vitalsError"), 10000);
        QVERIFY(s.text("vitalsErrorText").startsWith(QStringLiteral("حدث خطأ: ")));
        // Then the failure in Arabic words, not the network layer's English.
        const QString reason = s.text("vitalsErrorText").mid(QStringLiteral("حدث خطأ: ").size());
        QVERIFY2(!reason.isEmpty() && !reason.contains(QLatin1String("Error")), qPrintable(reason));
        QVERIFY2(reason.contains(QRegularExpression(QStringLiteral("^[\\x{0600}-\\x{06FF}]"))), qPrintable(reason));
        QVERIFY(!s.shown("vitalsEmpty"));
        h->shots(QStringLiteral("vitals-error"));
        QVERIFY(m_sandbox.clearFault());
        QQuickItem *retry = test::itemNamed(s.find("vitalsError"), QStringLiteral("retryButton"));
        s.press(retry, "retryButton");
        QTRY_VERIFY_WITH_TIMEOUT(!valueLines(s).isEmpty(), 10000);
        QVERIFY(!s.shown("vitalsError"));
    }

    // "Shop now" opens the catalogue searched for devices.
    void shopNowOpensTheCatalogue()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("shopDevicesButton"));
        s.press("shopDevicesButton");
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/marketplace"));
        QCOMPARE(h->state().shared<ListingFilter>()->search(), QStringLiteral("جهاز"));
    }
};

QTEST_MAIN(TestVitalsScreens)
#include "tst_vitals_screens.moc"
