// The appointments tab and the account tab in a real window (offscreen):
// the sign-in invitations, the three appointment lists, the card actions,
// cancelling, and signing out. Canned server replies come from a fake server;
// a stored session signs the patient in at start.
//
// With QELORA_SHOTS set to a file prefix, the views are saved as PNG files.
#include "FakeHttpServer.h"
#include "QuickHarness.h"

#include "core/branding/BrandingSource.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/appointments/AppointmentCancellation.h"
#include "features/appointments/PatientAppointments.h"
#include "features/profile/SignOut.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>

// The QML module is linked as a static plugin. This import refers to it explicitly, so the linker
// keeps it and the engine can resolve the module's types at run time.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// A loopback address, so requests to it stay on this machine and fail without a fake server having
// to run.
const QUrl serverDown(QStringLiteral("https://127.0.0.1:9/"));

// The name and phone here are what the account tab must later show. Because the map isn't empty,
// `open()` also waits for the sign-in to finish.
const QMap<QString, QString> storedSession = {{SessionStore::accessTokenKey, QStringLiteral("t")},
                                              {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
                                              {SessionStore::phoneKey, QStringLiteral("774234456")}};

// A health-record reply holding the given appointments.
QByteArray healthRecord(const QByteArray &appointments)
{
    // The argument is spliced in as it stands between the array's brackets: one or more JSON
    // objects separated by commas, without brackets of their own. An empty argument gives an empty
    // list.
    return R"({"status": "success", "data": {"appointments": [)" + appointments + "]}}";
}

// Every status the lists know, and one they do not.
const QByteArray fiveStatuses = R"(
    {"id": 1, "doctor_name": "سالم الحكيمي", "date": "2025-06-01", "time": "17:00", "status": "scheduled", "fees_collected": 4500.5},
    {"id": 2, "doctor_name": "منى الشرعبي", "date": "2025-06-02", "time": "17:20", "status": "waiting"},
    {"id": 3, "doctor_name": "علي القدسي", "date": "2025-05-01", "time": "18:00", "status": "completed"},
    {"id": 4, "doctor_name": "هدى العريقي", "date": "2025-05-02", "time": "18:20", "status": "cancelled"},
    {"id": 5, "doctor_name": "ياسر المخلافي", "date": "2025-06-03", "time": "19:00", "status": "postponed"})";

// In the order of the tab bar: the position is the index that `showTab()` takes, and the key
// completes the list's object name, as in "list:upcoming".
const QStringList tabKeys = {QStringLiteral("upcoming"), QStringLiteral("completed"), QStringLiteral("cancelled")};

using test::click;
using test::itemNamed;
using test::itemsNamed;

// The title of the visible app bar over a page that shows a plain title (no
// clinic mark), or "<none>".
QString plainBarTitle(QQuickItem *page)
{
    // Walks the items depth first and stops at the first title that isn't empty. It is a
    // `std::function` because the lambda has to call itself. A hidden item ends its branch, so
    // bars that exist but aren't shown don't count.
    const std::function<QString(QQuickItem *)> visit = [&](QQuickItem *item) -> QString {
        if (!item->isVisible())
            return {};
        // `property()` gives an invalid variant for a property the item lacks. The validity check
        // thus tells an item without "branded" from a bar whose "branded" is false; without it,
        // any titled item could pass for a plain bar.
        const QVariant branded = item->property("branded");
        if (branded.isValid() && item->property("title").isValid() && !branded.toBool())
            return item->property("title").toString();
        for (QQuickItem *child : item->childItems())
            if (const QString title = visit(child); !title.isEmpty())
                return title;
        return {};
    };
    QQuickItem *header = page ? page->property("header").value<QQuickItem *>() : nullptr;
    const QString title = header ? visit(header) : QString();
    return title.isEmpty() ? QStringLiteral("<none>") : title;
}

// One running window and the lookups the tests make in it. The lookups search the item tree anew
// on each call, so a retrying check also finds pages and cards created after it began.
struct Session
{
    // Null when `open()` failed. `h()` dereferences it unchecked, and nearly everything else here
    // goes through `h()`, so a test must verify this pointer first.
    std::unique_ptr<test::QuickHarness> harness;

    test::QuickHarness &h() { return *harness; }
    QQuickItem *screen(const char *name) { return itemNamed(h().window()->contentItem(), QString::fromLatin1(name)); }
    QQuickItem *appointments() { return screen("myAppointmentsScreen"); }
    QQuickItem *profile() { return screen("profileScreen"); }

    // "د. {doctor}|{badge}|{colour}" of each card of one list; the badge
    // colour by role ("primary", "accent", "alert") with the opacity of its
    // ground in percent.
    QStringList cards(const QString &tab)
    {
        // Keyed by `rgb()`, which leaves the opacity out. The brand colours are read from the
        // running window, so the expected texts name roles and hold for whatever brand is loaded.
        const QMap<QRgb, QString> roles = {{h().state().branding()->primaryColor().rgb(), QStringLiteral("primary")},
                                           {h().state().branding()->accentColor().rgb(), QStringLiteral("accent")},
                                           {QColor("#E11D48").rgb(), QStringLiteral("alert")}};
        QStringList shown;
        const auto items = itemsNamed(itemNamed(appointments(), "list:" + tab), QStringLiteral("appointmentCard"));
        for (QQuickItem *card : items) {
            QQuickItem *badge = itemNamed(card, QStringLiteral("statusBadge"));
            const QColor text = badge->property("textColour").value<QColor>();
            const QColor ground = badge->property("color").value<QColor>();
            // The ground must be the text's colour made translucent. A ground of #E11D48 at
            // opacity 0.1 under text of #E11D48 gives "alert/10". Rounding absorbs the small error
            // of the stored opacity, and a colour with no role appears by its hex name, which
            // makes a mismatch easy to read.
            const QString colour = ground.rgb() == text.rgb()
                                       ? roles.value(text.rgb(), text.name()) + u'/' + QString::number(qRound(ground.alphaF() * 100))
                                       : QStringLiteral("ground differs");
            shown.append(itemNamed(card, QStringLiteral("doctorLabel"))->property("text").toString() + u'|'
                         + badge->property("text").toString() + u'|' + colour);
        }
        return shown;
    }
    QQuickItem *card(const QString &tab, int index)
    {
        // `value()` gives null for an index past the end, so a test can wait for a card that isn't
        // there yet.
        return itemsNamed(itemNamed(appointments(), "list:" + tab), QStringLiteral("appointmentCard")).value(index);
    }
    void showTab(int index)
    {
        QQuickItem *tabs = itemNamed(appointments(), QStringLiteral("appointmentTabs"));
        // On failure this returns from `showTab()` only. The failure is recorded, but the calling
        // test goes on to its next check.
        QVERIFY(tabs);
        tabs->setProperty("currentIndex", index);
    }
    QQuickItem *snackBar() { return h().item(QStringLiteral("snackBar")); }
    // The cancellation that the appointments screen starts.
    AppointmentCancellation *cancellation()
    {
        // Found by its C++ type among the screen's QObject children, as it isn't a visual item.
        // Null while the screen doesn't exist.
        return appointments() ? appointments()->findChild<AppointmentCancellation *>() : nullptr;
    }
    ListLoad<Appointment> *appointmentsLoad() { return h().state().shared<PatientAppointments>()->appointments(); }
    void shots(const QString &name) { h().shots(name); }
};

// Starts a window at a location and returns an empty Session if the QML doesn't load or the stored
// session isn't signed in within five seconds. A server passed by URL must outlive its use, and
// its replies should be queued before this call.
Session open(const QUrl &baseUrl, const QMap<QString, QString> &stored, const QString &location)
{
    Session s{std::make_unique<test::QuickHarness>(baseUrl, stored)};
    if (!s.h().load())
        return {};
    s.h().resize(420, 800);
    // The page is chosen before the sign-in is awaited, so it may first appear signed out. Tests
    // therefore wait for the content they need.
    s.h().router()->go(location);
    // A stored session signs in from storage when the server cannot be asked.
    if (!stored.isEmpty() && !QTest::qWaitFor([&] { return s.h().state().auth()->isAuthenticated(); }, 5000))
        return {};
    return s;
}

} // namespace

// Each slot is a separate test with its own window, and those that need a fake server make their
// own, so no state passes between tests or rows. A slot ending in "_data" supplies the rows for
// the slot of the same name.
class TestAppointments : public QObject
{
    Q_OBJECT

private slots:
    void signedOutInvitesToSignIn_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("titleStart"); // before the clinic's name
        QTest::newRow("appointments") << "/my-appointments" << "myAppointmentsScreen" << "مواعيدي - ";
        QTest::newRow("profile") << "/profile" << "profileScreen" << "";
    }
    void signedOutInvitesToSignIn()
    {
        QFETCH(QString, location);
        QFETCH(QString, screen);
        Session s = open(serverDown, {}, location);
        QVERIFY(s.harness);
        QQuickItem *page = nullptr;
        // The page is assigned inside the retried condition, so after the wait it holds the item
        // found by the last, successful try.
        QTRY_VERIFY((page = s.screen(screen.toLatin1().constData())) && page->isVisible());
        QQuickItem *prompt = itemNamed(page, QStringLiteral("signInPrompt"));
        QVERIFY(prompt && prompt->isVisible());
        QFETCH(QString, titleStart);
        QCOMPARE(plainBarTitle(page), titleStart + s.h().state().branding()->name());
        s.shots(QStringLiteral("signedout-") + location.mid(1));
        click(itemNamed(page, QStringLiteral("signInButton")));
        // Compared without waiting: the route has to change within the click itself.
        QCOMPARE(s.h().router()->location(), QStringLiteral("/login"));
    }

    void listsFollowTheStatus_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the server cannot be reached
        QTest::addColumn<QStringList>("upcoming");
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QStringList>("cancelled");
        // Five appointments give four cards. "waiting" counts as upcoming beside "scheduled", and
        // "postponed" appears in none of the lists.
        QTest::newRow("five statuses") << healthRecord(fiveStatuses)
                                       << QStringList{"د. سالم الحكيمي|مؤكد ومجدول|primary/10",
                                                      "د. منى الشرعبي|في صالة الانتظار|primary/10"}
                                       << QStringList{"د. علي القدسي|زيارة مكتملة|accent/12"}
                                       << QStringList{"د. هدى العريقي|موعد ملغي|alert/10"};
        // This reply also names the doctor in a nested object instead of "doctor_name", so it
        // covers both fallbacks at once.
        QTest::newRow("no status is scheduled")
            << healthRecord(R"({"id": 6, "doctor": {"full_name": "ريم الأهدل"}, "date": "2025-06-04", "time": "17:40"})")
            << QStringList{"د. ريم الأهدل|مؤكد ومجدول|primary/10"} << QStringList{} << QStringList{};
        // An unreachable server must look like a patient without appointments: the load becomes
        // ready, the lists are empty and no error shows.
        QTest::newRow("server down") << QByteArray() << QStringList{} << QStringList{} << QStringList{};
    }
    void listsFollowTheStatus()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, upcoming);
        QFETCH(QStringList, completed);
        QFETCH(QStringList, cancelled);
        test::FakeHttpServer server;
        if (!reply.isEmpty())
            server.enqueue({200, reply});
        Session s = open(reply.isEmpty() ? serverDown : server.baseUrl(), storedSession, "/my-appointments");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.appointments() && s.appointments()->isVisible());
        const QStringList expected[] = {upcoming, completed, cancelled};
        // Must come before the lists are compared. Empty lists would match the "server down" row
        // even if the load had not finished.
        QTRY_VERIFY_WITH_TIMEOUT(s.appointmentsLoad()->isReady(), 5000);
        QVERIFY(!itemNamed(s.appointments(), QStringLiteral("loadError"))->isVisible());
        QVERIFY(!itemNamed(s.appointments(), QStringLiteral("loadSpinner"))->isVisible());
        for (int tab = 0; tab < 3; ++tab) {
            s.showTab(tab);
            QTRY_COMPARE(s.cards(tabKeys[tab]), expected[tab]);
            QQuickItem *list = itemNamed(s.appointments(), "list:" + tabKeys[tab]);
            QVERIFY(list->isVisible());
            // The empty-list notice and the cards exclude each other, so the notice is expected
            // exactly where no cards are.
            QCOMPARE(itemNamed(list, QStringLiteral("emptyList"))->isVisible(), expected[tab].isEmpty());
            // Only the upcoming appointments can be paid, cancelled or joined.
            for (int i = 0; i < expected[tab].size(); ++i)
                QCOMPARE(itemNamed(s.card(tabKeys[tab], i), QStringLiteral("payButton"))->isVisible(), tab == 0);
            // Spaces in the row's name become underscores, giving for example
            // "list-five_statuses-upcoming".
            s.shots(QStringLiteral("list-%1-%2").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'),
                                                     tabKeys[tab]));
        }
    }

    void cardActionsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariantMap>("params");
        // The types matter as well as the values: payment receives the id as a number, the video
        // visit as a string. The doctor and fee are those of appointment 1, the first upcoming
        // card.
        QTest::newRow("pay") << "payButton" << "/payment/:appointmentId"
                             << QVariantMap{{"appointmentId", 1}, {"doctor", QStringLiteral("سالم الحكيمي")}, {"fee", 4500.5}};
        QTest::newRow("video visit") << "videoButton" << "/telemedicine/:appointmentId"
                                     << QVariantMap{{"appointmentId", QStringLiteral("1")}};
    }
    void cardActionsOpenTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, pattern);
        QFETCH(QVariantMap, params);
        test::FakeHttpServer server;
        server.enqueue({200, healthRecord(fiveStatuses)});
        Session s = open(server.baseUrl(), storedSession, "/my-appointments");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.card(QStringLiteral("upcoming"), 0));
        click(itemNamed(s.card(QStringLiteral("upcoming"), 0), button));
        QCOMPARE(s.h().router()->depth(), 1);
        // `constLast()` needs a list that isn't empty; the depth check before it ends the test if
        // the click pushed no page.
        const Route top = s.h().router()->pages().constLast();
        QCOMPARE(top.pattern, pattern);
        // Only the parameters named in the row are compared; further ones on the route go
        // unnoticed.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            QCOMPARE(top.params.value(it.key()), it.value());
    }

    void goingBackSendsNothingAndConfirmingCancels()
    {
        test::FakeHttpServer server;
        server.enqueue({200, healthRecord(fiveStatuses)}); // a success envelope for the cancellation too
        Session s = open(server.baseUrl(), storedSession, "/my-appointments");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.card(QStringLiteral("upcoming"), 1));
        // A Qt Quick popup is a QObject and not an item, so it is found through the object tree
        // and read through its properties.
        auto *dialog = s.appointments()->findChild<QObject *>(QStringLiteral("cancelDialog"));
        QVERIFY(dialog);
        QVERIFY(s.cancellation());
        // One spy covers both dialogs. It is set up before the first click, so the single success
        // expected at the end also rules out one from going back.
        QSignalSpy succeeded(s.cancellation(), &Action::succeeded);

        // Going back from the first appointment's dialog.
        click(itemNamed(s.card(QStringLiteral("upcoming"), 0), QStringLiteral("cancelButton")));
        // "opened" turns true only when the opening transition has ended, so the buttons are in
        // their final place when clicked.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("إلغاء الموعد الطبي"));
        // Less the marks that keep the date's parts in order.
        QCOMPARE(dialog->findChild<QObject *>(QStringLiteral("cancelDialogText"))
                     ->property("text")
                     .toString()
                     .remove(QChar(0x2066))
                     .remove(QChar(0x2069)),
                 QStringLiteral("هل أنت متأكد من رغبتك في إلغاء موعدك مع د. سالم الحكيمي بتاريخ 2025-06-01؟"));
        s.shots(QStringLiteral("cancel-dialog"));
        click(dialog->findChild<QObject *>(QStringLiteral("keepAppointmentButton")));
        // "visible" stays true through the closing transition. Waiting for it to end keeps the old
        // dialog from taking the next click.
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Confirming for the second one.
        click(itemNamed(s.card(QStringLiteral("upcoming"), 1), QStringLiteral("cancelButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(dialog->findChild<QObject *>(QStringLiteral("confirmCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, 5000);

        // The server records the loading requests too, so only the POSTs are counted. Exactly one,
        // for appointment 2, shows that going back sent nothing and that the dialog didn't keep
        // the first card's id.
        QList<test::FakeHttpServer::Request> posts;
        for (const auto &request : server.requests())
            if (request.method == "POST")
                posts.append(request);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).path, QByteArray("/api/patient/appointments/2/cancel/"));
        const QJsonObject reason{{"reason", QStringLiteral("ألغي بواسطة المريض عبر تطبيق قيلورا")}};
        // Compared as parsed objects: spacing doesn't matter, but an extra or missing field fails.
        QCOMPARE(QJsonDocument::fromJson(posts.at(0).body).object(), reason);

        QQuickItem *snack = s.snackBar();
        QTRY_VERIFY(snack->isVisible());
        QCOMPARE(snack->findChild<QQuickItem *>(QStringLiteral("snackBarText"))->property("text").toString(),
                 QStringLiteral("تم إلغاء الموعد بنجاح"));
        QCOMPARE(snack->property("color").value<QColor>(), QColor("#00C48C"));
        QCOMPARE(snack->property("shownFor").toInt(), 4000);
        s.shots(QStringLiteral("cancelled-snack"));
    }

    void refusedCancellationShowsNothing()
    {
        // On the heap so that the test can destroy it midway, after it has served the list.
        auto server = std::make_unique<test::FakeHttpServer>();
        server->enqueue({200, healthRecord(fiveStatuses)});
        Session s = open(server->baseUrl(), storedSession, "/my-appointments");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.card(QStringLiteral("upcoming"), 0));
        const QStringList before = s.cards(QStringLiteral("upcoming"));
        server.reset(); // the cancellation cannot reach the server
        QVERIFY(s.cancellation());
        QSignalSpy failed(s.cancellation(), &Action::failedWith);
        QSignalSpy succeeded(s.cancellation(), &Action::succeeded);
        click(itemNamed(s.card(QStringLiteral("upcoming"), 0), QStringLiteral("cancelButton")));
        auto *dialog = s.appointments()->findChild<QObject *>(QStringLiteral("cancelDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(dialog->findChild<QObject *>(QStringLiteral("confirmCancelButton")));
        // Waiting for the failure first gives the checks below their meaning: before it arrives,
        // no success and no snack bar would be true anyway.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QCOMPARE(succeeded.size(), 0);
        QVERIFY(!s.cancellation()->isRunning());
        QVERIFY(!s.snackBar()->isVisible());
        QCOMPARE(s.cards(QStringLiteral("upcoming")), before);
    }

    void profileShowsThePatient()
    {
        // With no server to ask, the name and phone can only come from the stored session.
        Session s = open(serverDown, storedSession, "/profile");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.profile() && s.profile()->isVisible());
        QQuickItem *page = s.profile();
        QVERIFY(itemNamed(page, QStringLiteral("profileContent"))->isVisible());
        QVERIFY(!itemNamed(page, QStringLiteral("signInPrompt"))->isVisible());
        QCOMPARE(itemNamed(page, QStringLiteral("fullNameLabel"))->property("text").toString(),
                 QStringLiteral("أحمد العبسي"));
        QCOMPARE(itemNamed(page, QStringLiteral("phoneLabel"))->property("text").toString(), QStringLiteral("774234456"));
        // The first letter of the stored name.
        QCOMPARE(itemNamed(page, QStringLiteral("avatarLetter"))->property("text").toString(), QStringLiteral("أ"));
        s.shots(QStringLiteral("profile"));

        const std::pair<const char *, const char *> links[] = {{"familyVaultEntry", "/family-vault"},
                                                               {"emergencyIdEntry", "/emergency-id"}};
        for (const auto &[entry, location] : links) {
            click(itemNamed(page, QString::fromLatin1(entry)));
            QCOMPARE(s.h().router()->location(), QString::fromLatin1(location));
            // Returns to the account page for the next link. `page` was looked up once before the
            // loop, so the page has to survive having another opened above it.
            s.h().router()->back();
        }
    }

    void signOutDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("cancel") << "signOutCancelButton" << false;
        QTest::newRow("sign out") << "signOutConfirmButton" << true;
    }
    void signOutDialog()
    {
        QFETCH(QString, button);
        QFETCH(bool, signsOut);
        Session s = open(serverDown, storedSession, "/profile");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.profile() && s.profile()->isVisible());
        auto *dialog = s.profile()->findChild<QObject *>(QStringLiteral("signOutDialog"));
        QVERIFY(dialog);
        // The sign-out that the account screen starts.
        auto *signOut = s.profile()->findChild<SignOut *>();
        QVERIFY(signOut);
        QSignalSpy loggedOut(signOut, &Action::succeeded);
        click(itemNamed(s.profile(), QStringLiteral("signOutAction")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The dialog looks the same in both rows, so one picture is enough.
        if (signsOut)
            s.shots(QStringLiteral("signout-dialog"));
        click(dialog->findChild<QObject *>(button));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (signsOut) {
            // The server is unreachable here, so signing out has to succeed on the device alone.
            QTRY_COMPARE(loggedOut.size(), 1);
            QCOMPARE(s.h().router()->location(), QStringLiteral("/login"));
            QVERIFY(!s.h().state().auth()->isAuthenticated());
            QVERIFY(!s.h().state().session().isSignedIn());
        } else {
            // By now the dialog has closed. The page, the sign-in service and the session must all
            // be as they were.
            QCOMPARE(loggedOut.size(), 0);
            QCOMPARE(s.h().router()->location(), QStringLiteral("/profile"));
            QVERIFY(s.h().state().auth()->isAuthenticated());
            QVERIFY(s.h().state().session().isSignedIn());
        }
    }
};

// Supplies `main()`, which creates the application object and runs the slots. The moc file is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its meta-object
// code in the same unit.
QTEST_MAIN(TestAppointments)
#include "tst_appointments.moc"
