// The route table's parameters and the navigation operations.
#include "app/AppRoutes.h"
#include "core/navigation/AppRouter.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qelora;

// Checks how a location text becomes a Route and how AppRouter moves between pages. parseRoute()
// is tested from a table; the navigation tests each drive a fresh router built from
// applicationRoutes() and read its state back. That state has a base page, the pages pushed above
// it, the current tab of the shell and the open sheets, and one operation may change several of
// these together. Signal spies are created after the setup steps, so that earlier navigation does
// not add to their counts.
class TestRouter : public QObject
{
    Q_OBJECT

private slots:
    void parameters_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pattern"); // empty: not found
        QTest::addColumn<QVariantMap>("params");
        // -1 means that the location is not one of the shell's tabs.
        QTest::addColumn<int>("tab");

        // What the query leaves out is filled in: /payment/7 alone still gives a clinic, a doctor
        // and a fee of 5000. The next row reuses the map because fee=abc falls back to the same
        // 5000.
        const QVariantMap paymentDefaults = {{"appointmentId", qint64(7)},
                                             {"clinicId", "default"},
                                             {"doctor", "الطبيب المعالج"},
                                             {"fee", 5000.0}};
        QTest::newRow("payment defaults") << "/payment/7" << "/payment/:appointmentId" << paymentDefaults << -1;
        QTest::newRow("payment fee not a number") << "/payment/7?fee=abc" << "/payment/:appointmentId" << paymentDefaults << -1;
        QTest::newRow("payment with query")
            << "/payment/7?clinicId=c2&doctor=%D8%AF.%20%D8%B9%D9%84%D9%8A&fee=7500.5" << "/payment/:appointmentId"
            << QVariantMap{{"appointmentId", qint64(7)}, {"clinicId", "c2"}, {"doctor", "د. علي"}, {"fee", 7500.5}} << -1;
        // A bad number in the path is treated differently from one in the query: here the whole
        // location is not found.
        QTest::newRow("payment id not a number") << "/payment/x" << "" << QVariantMap{} << -1;
        QTest::newRow("book alone") << "/book" << "/book" << QVariantMap{} << -1;
        // doctorName is in the query but not in the expected parameters, so the comparison fails
        // if the route starts passing it on.
        QTest::newRow("book with doctor") << "/book?doctorId=12&doctorName=%D8%B9%D9%84%D9%8A" << "/book"
                                          << QVariantMap{{"doctorId", qint64(12)}} << -1;
        // A doctorId that cannot be read is left out, so the map holds no doctorId rather than a
        // 0.
        QTest::newRow("book doctor not a number") << "/book?doctorId=abc" << "/book" << QVariantMap{} << -1;
        QTest::newRow("book doctor empty") << "/book?doctorId=" << "/book" << QVariantMap{} << -1;
        QTest::newRow("dependant default name") << "/dependent-dossier/5" << "/dependent-dossier/:dependentId"
                                                << QVariantMap{{"dependentId", "5"}, {"name", "فرد العائلة"}} << -1;
        QTest::newRow("dependant encoded arabic name")
            << "/dependent-dossier/d-9?name=%D8%B3%D8%A7%D8%B1%D8%A9%20%D8%A3%D8%AD%D9%85%D8%AF"
            << "/dependent-dossier/:dependentId" << QVariantMap{{"dependentId", "d-9"}, {"name", "سارة أحمد"}} << -1;
        QTest::newRow("plus is a space") << "/dependent-dossier/5?name=a+b" << "/dependent-dossier/:dependentId"
                                         << QVariantMap{{"dependentId", "5"}, {"name", "a b"}} << -1;
        QTest::newRow("doctor") << "/doctor/12" << "/doctor/:id" << QVariantMap{{"id", qint64(12)}} << -1;
        QTest::newRow("doctor not a number") << "/doctor/abc" << "" << QVariantMap{} << -1;
        QTest::newRow("listing slug decoded") << "/marketplace/listing/%D8%AF%D9%88%D8%A7%D8%A1-1"
                                              << "/marketplace/listing/:slug" << QVariantMap{{"slug", "دواء-1"}} << -1;
        QTest::newRow("order id text") << "/marketplace/orders/ORD-1" << "/marketplace/orders/:id"
                                       << QVariantMap{{"id", "ORD-1"}} << -1;
        QTest::newRow("orders") << "/marketplace/orders" << "/marketplace/orders" << QVariantMap{} << -1;
        // The fixed word has to win over the :id pattern; otherwise this would come back as
        // /marketplace/rfq/:id with the id "new".
        QTest::newRow("new rfq") << "/marketplace/rfq/new" << "/marketplace/rfq/new" << QVariantMap{} << -1;
        QTest::newRow("rfq list") << "/marketplace/rfq" << "/marketplace/rfq" << QVariantMap{} << -1;
        QTest::newRow("rfq by id") << "/marketplace/rfq/7" << "/marketplace/rfq/:id" << QVariantMap{{"id", "7"}} << -1;
        QTest::newRow("telemedicine") << "/telemedicine/44" << "/telemedicine/:appointmentId"
                                      << QVariantMap{{"appointmentId", "44"}} << -1;
        QTest::newRow("home tab") << "/home" << "/home" << QVariantMap{} << 0;
        QTest::newRow("dossier tab") << "/dossier" << "/dossier" << QVariantMap{} << 2;
        QTest::newRow("profile tab") << "/profile" << "/profile" << QVariantMap{} << 4;
        QTest::newRow("unknown") << "/nowhere" << "" << QVariantMap{} << -1;
        QTest::newRow("trailing slash") << "/home/" << "" << QVariantMap{} << -1;
        QTest::newRow("root") << "/" << "" << QVariantMap{} << -1;
        QTest::newRow("extra segment") << "/doctor/1/x" << "" << QVariantMap{} << -1;
    }
    void parameters()
    {
        QFETCH(QString, location);
        QFETCH(QString, pattern);
        QFETCH(QVariantMap, params);
        QFETCH(int, tab);
        const Route route = parseRoute(location);
        QCOMPARE(route.pattern, pattern);
        QCOMPARE(route.found(), !pattern.isEmpty());
        QCOMPARE(route.params, params);
        QCOMPARE(route.tab, tab);
        // A location that matched nothing still carries a screen to show, the not found page.
        QVERIFY(route.screen.toString().startsWith("qrc:/qt/qml/Qelora/"));
        if (!route.found())
            QVERIFY(route.screen.toString().endsWith("NotFoundPage.qml"));
    }

    void everyPatternIsReachable()
    {
        for (const QString &pattern : routePatterns()) {
            QString location = pattern;
            // 1 reads both as a number and as text, so /doctor/:id becomes /doctor/1 and either
            // kind of parameter matches. A pattern hidden behind another one shows up here, as the
            // parse then returns the other pattern.
            location.replace(QRegularExpression(":[A-Za-z]+"), QStringLiteral("1"));
            QCOMPARE(parseRoute(location).pattern, pattern);
        }
        // The loop sees just the patterns in the list, so a lost route would go unnoticed without
        // this count. Adding a route means raising the number.
        QCOMPARE(routePatterns().size(), 26);
    }

    void goPushBack()
    {
        AppRouter router(applicationRoutes());
        QCOMPARE(router.base().pattern, QStringLiteral("/splash"));
        router.go("/home");
        QVERIFY(router.shellShown());
        QCOMPARE(router.currentTab(), 0);
        router.push("/doctor/3");
        router.push("/book?doctorId=3");
        // depth() counts the pages above the base, here the doctor and the booking, and leaves out
        // the shell.
        QCOMPARE(router.depth(), 2);
        QCOMPARE(router.location(), QStringLiteral("/book?doctorId=3"));
        router.back();
        QCOMPARE(router.depth(), 1);
        QCOMPARE(router.location(), QStringLiteral("/doctor/3"));
        // Sign-in pushed above the shell, then go home: nothing stays behind.
        router.push("/login");
        QSignalSpy reset(&router, &AppRouter::pagesReset);
        router.go("/home");
        QCOMPARE(router.depth(), 0);
        // go() drops the doctor and the login page together with one signal, even though the base
        // is already the shell.
        QCOMPARE(reset.count(), 1);
        QVERIFY(router.shellShown());
        // Back with nothing above the base does nothing.
        router.back();
        QVERIFY(router.shellShown());
        QCOMPARE(router.location(), QStringLiteral("/home"));
    }

    void replaceSkipsTheReplacedPage()
    {
        AppRouter router(applicationRoutes());
        router.go("/home");
        router.push("/doctor/3");
        router.push("/book?doctorId=3");
        QSignalSpy replaced(&router, &AppRouter::pageReplaced);
        router.replace("/appointment-confirmation", QVariant(41));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(replaced.at(0).at(1), QVariant(41));
        // The confirmation took the place of the booking, so the depth is still 2 and back() goes
        // to the doctor, not to the booking.
        QCOMPARE(router.depth(), 2);
        QCOMPARE(router.location(), QStringLiteral("/appointment-confirmation"));
        router.back();
        QCOMPARE(router.location(), QStringLiteral("/doctor/3"));
        // With nothing above the shell, the page is pushed.
        router.go("/home");
        router.replace("/appointment-confirmation");
        QCOMPARE(router.depth(), 1);
    }

    void goReplacesTheBase()
    {
        AppRouter router(applicationRoutes());
        router.go("/home");
        // The spy starts after the first go(), so it counts /login as 1 and /profile as 2, and
        // goToTab(2) adds nothing.
        QSignalSpy baseChanged(&router, &AppRouter::baseChanged);
        router.go("/login");
        QVERIFY(!router.shellShown());
        QCOMPARE(router.base().pattern, QStringLiteral("/login"));
        QCOMPARE(baseChanged.count(), 1);
        router.go("/profile");
        QVERIFY(router.shellShown());
        QCOMPARE(router.currentTab(), 4);
        // Switching tabs inside the shell keeps the shell as the base.
        router.goToTab(2);
        QCOMPARE(baseChanged.count(), 2);
        QCOMPARE(router.currentTab(), 2);
        QCOMPARE(router.location(), QStringLiteral("/dossier"));
    }

    void tabsAreNeverStacked()
    {
        AppRouter router(applicationRoutes());
        router.go("/home");
        router.push("/doctor/1");
        // /marketplace is a tab, so pushing it does not add a page: it drops the doctor page and
        // selects tab 3.
        router.push("/marketplace");
        QCOMPARE(router.depth(), 0);
        QCOMPARE(router.currentTab(), 3);
        router.goToTab(9);
        QCOMPARE(router.currentTab(), 3);
    }

    void backClosesASheetFirst()
    {
        AppRouter router(applicationRoutes());
        router.go("/home");
        router.push("/emergency-id");
        QSignalSpy closeSheet(&router, &AppRouter::closeSheetRequested);
        router.openSheet(QUrl("qrc:/sheet.qml"));
        router.back();
        // back() asks for the sheet to close and leaves the page where it is. The router learns
        // from sheetClosed() that the sheet is gone, and the test makes that call itself because
        // no view is attached.
        QCOMPARE(closeSheet.count(), 1);
        QCOMPARE(router.depth(), 1);
        router.sheetClosed();
        router.back();
        QCOMPARE(router.depth(), 0);
    }

    // Going elsewhere (a tab, a link) closes every sheet; the count starts
    // again, so that the next back() goes back from a page.
    void goClosesEverySheet()
    {
        AppRouter router(applicationRoutes());
        router.go("/home");
        router.push("/emergency-id");
        router.openSheet(QUrl("qrc:/sheet.qml"));
        router.openSheet(QUrl("qrc:/other.qml"));
        QSignalSpy closeAll(&router, &AppRouter::closeAllSheetsRequested);
        router.goToTab(1);
        QCOMPARE(closeAll.count(), 1);
        // The count is already back at zero, so these two late reports must not push it below; a
        // wrong count would mislead the next back().
        router.sheetClosed(); // the sheets tell as they close
        router.sheetClosed();
        router.push("/emergency-id");
        QSignalSpy closeSheet(&router, &AppRouter::closeSheetRequested);
        router.back();
        QCOMPARE(closeSheet.count(), 0);
        QCOMPARE(router.depth(), 0);
        router.go("/home");
        QCOMPARE(closeAll.count(), 1); // no sheet was open
    }

    void splashHandsOverToHome()
    {
        AppRouter router(applicationRoutes());
        QCOMPARE(AppRouter::splashHandOverMs, 3200);
        router.splashShown();
        // 2500 ms lies before the 3200 ms limit, so the splash must still be there. The later
        // check polls for up to 3000 ms more, which reaches 5500 ms and leaves room for a slow
        // machine.
        QTest::qWait(2500);
        QCOMPARE(router.base().pattern, QStringLiteral("/splash"));
        QTRY_VERIFY_WITH_TIMEOUT(router.shellShown(), 3000);
        QCOMPARE(router.currentTab(), 0);
    }

    void splashLeftEarlyDoesNotHandOver()
    {
        AppRouter router(applicationRoutes());
        router.splashShown();
        router.go("/login");
        // Waits past 3200 ms: a hand-over that go() had not cancelled would have replaced /login
        // with /home by now.
        QTest::qWait(3600);
        QCOMPARE(router.base().pattern, QStringLiteral("/login"));
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
