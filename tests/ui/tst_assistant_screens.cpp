// The request assistant's sheet and the navigation drawer in a real window
// (offscreen) against the sandbox: the sheet opened from the directory's
// microphone button, its listening line that changes once, the suggestions
// and typed requests and where each lands, a blank request that leaves the
// sheet open; the drawer signed out and signed in, every entry (closing the
// drawer, going rather than pushing, the health pass, the customer-service
// call), its shortcut, its keys and the focus it gives back.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/platform/DesktopServices.h"
#include "core/session/AuthService.h"
#include "features/assistant/RequestAssistant.h"
#include "features/doctors/DoctorDirectory.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

const QString demoPhone = QStringLiteral("774234456");

} // namespace

class TestAssistantScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    QList<QUrl> m_opened;
    bool m_openSucceeds = true; // what the system's URL launcher answers
    std::unique_ptr<test::AreaWarnings> m_warnings;

    // The window at `location`, signed in as `phone` (signed out when empty);
    // the links it opens are kept in m_opened.
    std::unique_ptr<test::QuickHarness> open(const QString &location, const QString &phone = demoPhone)
    {
        return test::openOverSandbox(m_sandbox, location, phone, [this](test::QuickHarness &h) {
            h.state().shared<DesktopServices>()->setOpener([this](const QUrl &url) {
                m_opened.append(url);
                return m_openSucceeds;
            });
        });
    }

    static QObject *drawerOf(test::QuickHarness &h) { return h.window()->findChild<QObject *>(QStringLiteral("appDrawer")); }
    static bool drawerShown(test::QuickHarness &h)
    {
        QObject *drawer = drawerOf(h);
        return drawer && drawer->property("opened").toBool();
    }
    static bool drawerHidden(test::QuickHarness &h)
    {
        QObject *drawer = drawerOf(h);
        return drawer && !drawer->property("visible").toBool();
    }
    // Whether `item` is inside the drawer's panel.
    static bool inDrawer(test::QuickHarness &h, QQuickItem *item)
    {
        auto *panel = drawerOf(h)->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *at = item; at; at = at->parentItem())
            if (at == panel)
                return true;
        return false;
    }
    // Opens the sheet with the directory's microphone button.
    static void openSheet(test::QuickHarness &h)
    {
        test::ScreenProbe s{h};
        QTRY_VERIFY(s.find("voiceSearchButton"));
        s.press("voiceSearchButton");
        QTRY_VERIFY(s.shown("assistantSheet"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        m_warnings = std::make_unique<test::AreaWarnings>(
            QStringList{QStringLiteral("features/assistant/"), QStringLiteral("app/qml/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearRequests());
        m_warnings->take();
        m_opened.clear();
        m_openSucceeds = true;
    }
    void cleanup()
    {
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The sheet's texts, the focus in its field, the listening line and
    // badge that change once, and the keys that move through it.
    void sheetListensThenInvites()
    {
        auto h = open(QStringLiteral("/home"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        openSheet(*h);
        // Its top corners are rounder than the other sheets'.
        QCOMPARE(s.find("sheetBackground")->property("radius").toReal(), 28.0);
        QCOMPARE(s.text("assistantListeningLine"), QStringLiteral("أنا أستمع إليك الآن..."));
        QCOMPARE(s.text("assistantExamples"),
                 QStringLiteral("مثال: \"أشتي دكتور عظام\", \"موعد علاجي اليوم\", \"نتائج فحص السكر\""));
        const QStringList chips = {QStringLiteral("أشتي دكتور عظام"), QStringLiteral("موعد دوائي اليوم"),
                                   QStringLiteral("نتائج الفحوصات"), QStringLiteral("جواز قيلورا"),
                                   QStringLiteral("طوارئ وإسعاف")};
        for (int i = 0; i < chips.size(); ++i)
            QCOMPARE(s.text(qPrintable(QStringLiteral("assistantChip:%1").arg(i))), chips.at(i));
        QCOMPARE(s.find("assistantRequestField")->property("placeholderText").toString(),
                 QStringLiteral("أو اكتب استفسارك هنا..."));
        QTRY_COMPARE(h->window()->activeFocusItem(), s.find("assistantRequestField"));

        QQuickItem *badge = s.find("assistantBadge");
        QVERIFY(badge);
        QCOMPARE(badge->property("color").value<QColor>().name(), QStringLiteral("#0066ff"));
        QTRY_COMPARE(s.text("assistantListeningLine"), QStringLiteral("تحدث بالعامية أو الفصحى"));
        const QColor after = badge->property("color").value<QColor>();
        QCOMPARE(after.name(), QStringLiteral("#00c48c"));
        QVERIFY(qAbs(after.alphaF() - 0.12) < 0.01);

        // Tab goes from the field to the send button.
        QTest::keyClick(h->window(), Qt::Key_Tab);
        QCOMPARE(h->window()->activeFocusItem(), s.find("assistantSendButton"));
        // Escape closes the sheet.
        QTest::keyClick(h->window(), Qt::Key_Escape);
        QTRY_VERIFY(!s.shown("assistantSheet"));
        QCOMPARE(h->router()->location(), QStringLiteral("/home"));
    }

    // A suggestion or a typed request (sent with the button or with Enter)
    // closes the sheet and lands where its words lead.
    void requestLands_data()
    {
        QTest::addColumn<int>("chip"); // -1: typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("specialty");
        QTest::addColumn<bool>("pass");

        QTest::newRow("chip: bone doctor") << 0 << QString() << false << "/home" << "orthopedics" << false;
        QTest::newRow("chip: medicine with another hamza") << 1 << QString() << false << "/home" << "" << false;
        QTest::newRow("chip: test results") << 2 << QString() << false << "/home" << "" << false;
        QTest::newRow("chip: passport") << 3 << QString() << false << "/home" << "" << true;
        QTest::newRow("chip: emergency") << 4 << QString() << false << "/emergency-id" << "" << false;
        QTest::newRow("typed: sugar test") << -1 << QStringLiteral("نتائج فحص السكر") << false << "/dossier" << ""
                                          << false;
        QTest::newRow("typed with Enter: medicine") << -1 << QStringLiteral("موعد علاجي اليوم") << true
                                                    << "/pill-reminder" << "" << false;
        QTest::newRow("typed: weight") << -1 << QStringLiteral("  وزني اليوم ") << false << "/vitals-tracker" << ""
                                       << false;
        QTest::newRow("typed with Enter: QR") << -1 << QStringLiteral("QR") << true << "/home" << "" << true;
        QTest::newRow("typed: heart doctor") << -1 << QStringLiteral("أشتي دكتور قلب") << false << "/home"
                                             << "cardiology" << false;
    }
    void requestLands()
    {
        QFETCH(int, chip);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, location);
        QFETCH(QString, specialty);
        QFETCH(bool, pass);

        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        openSheet(*h);
        if (chip >= 0) {
            s.press(qPrintable(QStringLiteral("assistantChip:%1").arg(chip)));
        } else {
            s.type("assistantRequestField", typed);
            if (enter) {
                s.find("assistantRequestField")->forceActiveFocus();
                QTest::keyClick(h->window(), Qt::Key_Return);
            } else {
                s.press("assistantSendButton");
            }
        }
        QTRY_VERIFY(!s.shown("assistantSheet"));
        QCOMPARE(h->router()->location(), location);
        // "/home" and "/dossier" are tabs: shown in the shell, not stacked.
        QCOMPARE(h->router()->depth(), location == u"/home" || location == u"/dossier" ? 0 : 1);
        QCOMPARE(h->state().shared<DoctorDirectory>()->specialty(), specialty);
        if (pass)
            QTRY_VERIFY(s.shown("healthPassSheet"));
        else
            QVERIFY(!s.shown("healthPassSheet"));
    }

    // A doctor's request from a page above the tabs lands on the home tab,
    // with no page left above it and no second home page.
    void doctorRequestFromAPageLandsOnHome()
    {
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->router()->depth(), 1);
        h->state().shared<RequestAssistant>()->showSheet();
        QTRY_VERIFY(s.shown("assistantSheet"));
        s.type("assistantRequestField", QStringLiteral("احجز دكتور عيون"));
        s.press("assistantSendButton");
        QTRY_VERIFY(!s.shown("assistantSheet"));
        QCOMPARE(h->router()->location(), QStringLiteral("/home"));
        QCOMPARE(h->router()->depth(), 0);
        QVERIFY(h->router()->shellShown());
        QCOMPARE(h->state().shared<DoctorDirectory>()->specialty(), QStringLiteral("ophthalmology"));
    }

    // A blank request does nothing: the sheet stays and nothing moves.
    void blankRequestKeepsTheSheet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("empty, send") << QString() << false;
        QTest::newRow("spaces, send") << QStringLiteral("    ") << false;
        QTest::newRow("spaces, Enter") << QStringLiteral("   ") << true;
    }
    void blankRequestKeepsTheSheet()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        openSheet(*h);
        s.type("assistantRequestField", typed);
        if (enter) {
            s.find("assistantRequestField")->forceActiveFocus();
            QTest::keyClick(h->window(), Qt::Key_Return);
        } else {
            s.press("assistantSendButton");
        }
        QVERIFY(h->roundTrip());
        QVERIFY(s.shown("assistantSheet"));
        QVERIFY(s.find("assistantSheet")->window());
        QCOMPARE(s.text("assistantRequestField"), typed);
        QCOMPARE(h->router()->location(), QStringLiteral("/home"));
        QCOMPARE(h->router()->depth(), 0);
        QVERIFY(!s.shown("healthPassSheet"));
    }

    // Signed out: the sign-in button instead of the patient's card; it
    // closes the drawer and opens the sign-in page. The drawer opens from
    // the leading (right) edge with Ctrl+M and takes the focus.
    void drawerSignedOut()
    {
        auto h = open(QStringLiteral("/home"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QVERIFY(drawerOf(*h));
        QVERIFY(!drawerShown(*h));
        QTest::keyClick(h->window(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(drawerShown(*h));
        QQuickItem *panel = drawerOf(*h)->property("contentItem").value<QQuickItem *>();
        // On the right, the leading edge of a right-to-left window.
        QVERIFY(panel->mapToScene(QPointF(0, 0)).x() > 1);
        QVERIFY(qAbs(panel->mapToScene(QPointF(panel->width(), 0)).x() - h->window()->width()) < 1);
        QTRY_VERIFY(inDrawer(*h, h->window()->activeFocusItem()));
        QVERIFY(s.shown("drawerSignInButton"));
        QCOMPARE(s.text("drawerSignInButton"), QStringLiteral("تسجيل الدخول / حساب جديد"));
        QVERIFY(!s.shown("drawerIdentityCard"));
        QVERIFY(!s.text("drawerBrandName").isEmpty());
        s.press("drawerSignInButton");
        QTRY_VERIFY(drawerHidden(*h));
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }

    // Signed in: the patient's name and phone; the card goes to the profile.
    void drawerSignedIn()
    {
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("homeMenuButton"));
        s.press("homeMenuButton");
        QTRY_VERIFY(drawerShown(*h));
        QVERIFY(!s.shown("drawerSignInButton"));
        QVERIFY(s.shown("drawerIdentityCard"));
        QCOMPARE(s.text("drawerPatientName"), QStringLiteral("أحمد العبسي"));
        const QString phone = h->state().auth()->user().phone;
        QVERIFY(!phone.isEmpty());
        QCOMPARE(s.text("drawerPatientPhone"), phone);
        // Escape closes it and the focus goes back to the menu button.
        QTest::keyClick(h->window(), Qt::Key_Escape);
        QTRY_VERIFY(drawerHidden(*h));
        QTRY_COMPARE(h->window()->activeFocusItem(), s.find("homeMenuButton"));

        QTest::keyClick(h->window(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(drawerShown(*h));
        s.press("drawerIdentityCard");
        QTRY_VERIFY(drawerHidden(*h));
        QCOMPARE(h->router()->location(), QStringLiteral("/profile"));
        QCOMPARE(h->router()->depth(), 0);
    }

    // Every entry closes the drawer, then acts: "go" replaces a pushed page.
    void drawerEntries_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("location"); // "pass": the health pass; "call": the phone
        QTest::newRow("directory") << "home" << QStringLiteral("دليل الأطباء والعيادات") << "/home";
        QTest::newRow("booking") << "book" << QStringLiteral("حجز موعد جديد") << "/book";
        QTest::newRow("file") << "dossier" << QStringLiteral("ملفي الطبي الموحد") << "/dossier";
        QTest::newRow("store") << "marketplace" << QStringLiteral("متجر الأدوية والأجهزة المعتمدة") << "/marketplace";
        QTest::newRow("orders") << "orders" << QStringLiteral("مشترياتي وتتبع الشحنات") << "/marketplace/orders";
        QTest::newRow("rare medicine") << "rfq" << QStringLiteral("طلب دواء نادر (مناقصات RFQ)") << "/marketplace/rfq";
        QTest::newRow("pass") << "pass" << QStringLiteral("جواز قيلورا الذكي (QR Pass)") << "pass";
        QTest::newRow("family") << "family" << QStringLiteral("الملف الصحي العائلي") << "/family-vault";
        QTest::newRow("pills") << "pills" << QStringLiteral("منبه ومتابعة الأدوية") << "/pill-reminder";
        QTest::newRow("vitals") << "vitals" << QStringLiteral("سجل العلامات الحيوية") << "/vitals-tracker";
        QTest::newRow("vaccinations") << "vaccinations" << QStringLiteral("جدول التطعيمات") << "/vaccinations";
        QTest::newRow("emergency") << "emergency" << QStringLiteral("بطاقة الطوارئ الهامة (ICE)") << "/emergency-id";
        QTest::newRow("customer service") << "support" << QStringLiteral("خط خدمة العملاء المباشر") << "call";
    }
    void drawerEntries()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, location);

        // Above the tabs a page is pushed, which "go" replaces.
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->router()->depth(), 1);
        QTest::keyClick(h->window(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(drawerShown(*h));
        const QByteArray name = QStringLiteral("drawerEntry-%1").arg(key).toUtf8();
        QCOMPARE(s.text(name.constData()), label);
        s.press(name.constData());
        QTRY_VERIFY(drawerHidden(*h));
        if (location == u"pass") {
            QTRY_VERIFY(s.shown("healthPassSheet"));
            QCOMPARE(s.find("sheetBackground")->property("radius").toReal(), 24.0);
            QCOMPARE(h->router()->location(), QStringLiteral("/emergency-id"));
        } else if (location == u"call") {
            QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("tel:+967 1 800 000"))});
            QCOMPARE(m_opened.constFirst().toString(), QStringLiteral("tel:+967 1 800 000"));
            QCOMPARE(h->router()->location(), QStringLiteral("/emergency-id"));
            QTRY_COMPARE(h->snack(), QStringLiteral("خط خدمة العملاء: \u2066+967 1 800 000\u2069"));
        } else {
            QCOMPARE(h->router()->location(), location);
            QCOMPARE(h->router()->depth(), 0);
        }
        if (location != u"call")
            QVERIFY(m_opened.isEmpty());
    }

    // Without a telephone application the number is still shown, with the
    // reason the call did not start.
    void customerServiceWithoutADialer()
    {
        m_openSucceeds = false;
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTest::keyClick(h->window(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(drawerShown(*h));
        s.press("drawerEntry-support");
        QTRY_VERIFY(drawerHidden(*h));
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("tel:+967 1 800 000"))});
        QTRY_COMPARE(h->snack(), QStringLiteral("تعذر فتح تطبيق الاتصال. خط خدمة العملاء: \u2066+967 1 800 000\u2069"));
    }

    // Down and Up move between entries; Enter chooses.
    void drawerKeys()
    {
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTest::keyClick(h->window(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(drawerShown(*h));
        s.find("drawerEntry-home")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(h->window()->activeFocusItem(), s.find("drawerEntry-book"));
        QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(h->window()->activeFocusItem(), s.find("drawerEntry-dossier"));
        QTest::keyClick(h->window(), Qt::Key_Up);
        QCOMPARE(h->window()->activeFocusItem(), s.find("drawerEntry-book"));
        QTest::keyClick(h->window(), Qt::Key_Return);
        QTRY_VERIFY(drawerHidden(*h));
        QCOMPARE(h->router()->location(), QStringLiteral("/book"));
        QCOMPARE(h->router()->depth(), 0);
    }
};

QTEST_MAIN(TestAssistantScreens)
#include "tst_assistant_screens.moc"
