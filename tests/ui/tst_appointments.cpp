// The appointments tab and the account tab in a real window (offscreen):
// the sign-in invitations, the three appointment lists, the card actions,
// cancelling, and signing out. Canned server replies come from a fake server;
// a stored session signs the patient in at start.
//
// With QELORA_SHOTS set, screenshots are written to /tmp/h3-*.png.
#include "FakeHttpServer.h"
#include "QuickHarness.h"

#include "core/branding/BrandingSource.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/appointments/BookingController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

const QUrl serverDown(QStringLiteral("https://127.0.0.1:9/"));

const QMap<QString, QString> storedSession = {{SessionStore::accessTokenKey, QStringLiteral("t")},
                                              {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
                                              {SessionStore::phoneKey, QStringLiteral("774234456")}};

// A health-record reply holding the given appointments.
QByteArray healthRecord(const QByteArray &appointments)
{
    return R"({"status": "success", "data": {"appointments": [)" + appointments + "]}}";
}

// Every status the lists know, and one they do not.
const QByteArray fiveStatuses = R"(
    {"id": 1, "doctor_name": "سالم الحكيمي", "date": "2025-06-01", "time": "17:00", "status": "scheduled", "fees_collected": 4500.5},
    {"id": 2, "doctor_name": "منى الشرعبي", "date": "2025-06-02", "time": "17:20", "status": "waiting"},
    {"id": 3, "doctor_name": "علي القدسي", "date": "2025-05-01", "time": "18:00", "status": "completed"},
    {"id": 4, "doctor_name": "هدى العريقي", "date": "2025-05-02", "time": "18:20", "status": "cancelled"},
    {"id": 5, "doctor_name": "ياسر المخلافي", "date": "2025-06-03", "time": "19:00", "status": "postponed"})";

const QStringList tabKeys = {QStringLiteral("upcoming"), QStringLiteral("completed"), QStringLiteral("cancelled")};

// Items below `root` (in the item tree) with the object name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const auto found = itemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

void click(QObject *button)
{
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

struct Session
{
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
        const QMap<QRgb, QString> roles = {{h().state().branding()->primaryColor().rgb(), QStringLiteral("primary")},
                                           {h().state().branding()->accentColor().rgb(), QStringLiteral("accent")},
                                           {QColor("#E11D48").rgb(), QStringLiteral("alert")}};
        QStringList shown;
        const auto items = itemsNamed(itemNamed(appointments(), "list:" + tab), QStringLiteral("appointmentCard"));
        for (QQuickItem *card : items) {
            QQuickItem *badge = itemNamed(card, QStringLiteral("statusBadge"));
            const QColor text = badge->property("textColour").value<QColor>();
            const QColor ground = badge->property("color").value<QColor>();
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
        return itemsNamed(itemNamed(appointments(), "list:" + tab), QStringLiteral("appointmentCard")).value(index);
    }
    void showTab(int index)
    {
        QQuickItem *tabs = itemNamed(appointments(), QStringLiteral("appointmentTabs"));
        QVERIFY(tabs);
        tabs->setProperty("currentIndex", index);
    }
    QQuickItem *snackBar() { return h().item(QStringLiteral("snackBar")); }

    // Screenshots at both window sizes when asked for; the window is left at
    // the phone size.
    void shots(const QString &name)
    {
        if (qEnvironmentVariableIsEmpty("QELORA_SHOTS"))
            return;
        for (const QSize size : {QSize(1280, 800), QSize(420, 800)}) {
            h().resize(size.width(), size.height());
            QTest::qWait(300); // layouts and images settle
            h().window()->grabWindow().save(QStringLiteral("/tmp/h3-%1-%2.png").arg(name).arg(size.width()));
        }
    }
};

Session open(const QUrl &baseUrl, const QMap<QString, QString> &stored, const QString &location)
{
    Session s{std::make_unique<test::QuickHarness>(baseUrl, stored)};
    if (!s.h().load())
        return {};
    s.h().resize(420, 800);
    s.h().router()->go(location);
    // A stored session signs in from storage when the server cannot be asked.
    if (!stored.isEmpty() && !QTest::qWaitFor([&] { return s.h().state().auth()->isAuthenticated(); }, 5000))
        return {};
    return s;
}

} // namespace

class TestAppointments : public QObject
{
    Q_OBJECT

private slots:
    void signedOutInvitesToSignIn_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("screen");
        QTest::newRow("appointments") << "/my-appointments" << "myAppointmentsScreen";
        QTest::newRow("profile") << "/profile" << "profileScreen";
    }
    void signedOutInvitesToSignIn()
    {
        QFETCH(QString, location);
        QFETCH(QString, screen);
        Session s = open(serverDown, {}, location);
        QVERIFY(s.harness);
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = s.screen(screen.toLatin1().constData())) && page->isVisible());
        QQuickItem *prompt = itemNamed(page, QStringLiteral("signInPrompt"));
        QVERIFY(prompt && prompt->isVisible());
        QVERIFY(itemNamed(page, QStringLiteral("signedOutBar"))->isVisible());
        s.shots(QStringLiteral("signedout-") + location.mid(1));
        click(itemNamed(page, QStringLiteral("signInButton")));
        QCOMPARE(s.h().router()->location(), QStringLiteral("/login"));
    }

    void listsFollowTheStatus_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the server cannot be reached
        QTest::addColumn<QStringList>("upcoming");
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QStringList>("cancelled");
        QTest::newRow("five statuses") << healthRecord(fiveStatuses)
                                       << QStringList{"د. سالم الحكيمي|مؤكد ومجدول|primary/10",
                                                      "د. منى الشرعبي|في صالة الانتظار|primary/10"}
                                       << QStringList{"د. علي القدسي|زيارة مكتملة|accent/12"}
                                       << QStringList{"د. هدى العريقي|موعد ملغي|alert/10"};
        QTest::newRow("no status is scheduled")
            << healthRecord(R"({"id": 6, "doctor": {"full_name": "ريم الأهدل"}, "date": "2025-06-04", "time": "17:40"})")
            << QStringList{"د. ريم الأهدل|مؤكد ومجدول|primary/10"} << QStringList{} << QStringList{};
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
        QTRY_VERIFY_WITH_TIMEOUT(s.h().state().myAppointments()->isReady(), 5000);
        QVERIFY(!itemNamed(s.appointments(), QStringLiteral("appointmentsError"))->isVisible());
        for (int tab = 0; tab < 3; ++tab) {
            s.showTab(tab);
            QTRY_COMPARE(s.cards(tabKeys[tab]), expected[tab]);
            QQuickItem *list = itemNamed(s.appointments(), "list:" + tabKeys[tab]);
            QVERIFY(list->isVisible());
            QCOMPARE(itemNamed(list, QStringLiteral("emptyList"))->isVisible(), expected[tab].isEmpty());
            // Only the upcoming appointments can be paid, cancelled or joined.
            for (int i = 0; i < expected[tab].size(); ++i)
                QCOMPARE(itemNamed(s.card(tabKeys[tab], i), QStringLiteral("payButton"))->isVisible(), tab == 0);
            s.shots(QStringLiteral("list-%1-%2").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'),
                                                     tabKeys[tab]));
        }
    }

    void cardActionsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariantMap>("params");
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
        const Route top = s.h().router()->pages().constLast();
        QCOMPARE(top.pattern, pattern);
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
        auto *dialog = s.appointments()->findChild<QObject *>(QStringLiteral("cancelDialog"));
        QVERIFY(dialog);
        QSignalSpy finished(s.h().state().booking(), &BookingController::cancelFinished);

        // Going back from the first appointment's dialog.
        click(itemNamed(s.card(QStringLiteral("upcoming"), 0), QStringLiteral("cancelButton")));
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
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Confirming for the second one.
        click(itemNamed(s.card(QStringLiteral("upcoming"), 1), QStringLiteral("cancelButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(dialog->findChild<QObject *>(QStringLiteral("confirmCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        QCOMPARE(finished.at(0).at(0).toLongLong(), 2);

        QList<test::FakeHttpServer::Request> posts;
        for (const auto &request : server.requests())
            if (request.method == "POST")
                posts.append(request);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).path, QByteArray("/api/patient/appointments/2/cancel/"));
        const QJsonObject reason{{"reason", QStringLiteral("ألغي بواسطة المريض عبر تطبيق قيلورا")}};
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
        auto server = std::make_unique<test::FakeHttpServer>();
        server->enqueue({200, healthRecord(fiveStatuses)});
        Session s = open(server->baseUrl(), storedSession, "/my-appointments");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.card(QStringLiteral("upcoming"), 0));
        const QStringList before = s.cards(QStringLiteral("upcoming"));
        server.reset(); // the cancellation cannot reach the server
        QSignalSpy finished(s.h().state().booking(), &BookingController::cancelFinished);
        click(itemNamed(s.card(QStringLiteral("upcoming"), 0), QStringLiteral("cancelButton")));
        auto *dialog = s.appointments()->findChild<QObject *>(QStringLiteral("cancelDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(dialog->findChild<QObject *>(QStringLiteral("confirmCancelButton")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QVERIFY(!s.snackBar()->isVisible());
        QCOMPARE(s.cards(QStringLiteral("upcoming")), before);
    }

    void profileShowsThePatient()
    {
        Session s = open(serverDown, storedSession, "/profile");
        QVERIFY(s.harness);
        QTRY_VERIFY(s.profile() && s.profile()->isVisible());
        QQuickItem *page = s.profile();
        QVERIFY(itemNamed(page, QStringLiteral("profileContent"))->isVisible());
        QVERIFY(!itemNamed(page, QStringLiteral("signInPrompt"))->isVisible());
        QCOMPARE(itemNamed(page, QStringLiteral("fullNameLabel"))->property("text").toString(),
                 QStringLiteral("أحمد العبسي"));
        QCOMPARE(itemNamed(page, QStringLiteral("phoneLabel"))->property("text").toString(), QStringLiteral("774234456"));
        QCOMPARE(itemNamed(page, QStringLiteral("avatarLetter"))->property("text").toString(), QStringLiteral("أ"));
        s.shots(QStringLiteral("profile"));

        const std::pair<const char *, const char *> links[] = {{"familyVaultEntry", "/family-vault"},
                                                               {"emergencyIdEntry", "/emergency-id"}};
        for (const auto &[entry, location] : links) {
            click(itemNamed(page, QString::fromLatin1(entry)));
            QCOMPARE(s.h().router()->location(), QString::fromLatin1(location));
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
        QSignalSpy loggedOut(s.h().state().auth(), &AuthService::logoutFinished);
        click(itemNamed(s.profile(), QStringLiteral("signOutAction")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        if (signsOut)
            s.shots(QStringLiteral("signout-dialog"));
        click(dialog->findChild<QObject *>(button));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (signsOut) {
            QTRY_COMPARE(loggedOut.size(), 1);
            QCOMPARE(s.h().router()->location(), QStringLiteral("/login"));
            QVERIFY(!s.h().state().auth()->isAuthenticated());
            QVERIFY(!s.h().state().session().isSignedIn());
        } else {
            QCOMPARE(loggedOut.size(), 0);
            QCOMPARE(s.h().router()->location(), QStringLiteral("/profile"));
            QVERIFY(s.h().state().auth()->isAuthenticated());
            QVERIFY(s.h().state().session().isSignedIn());
        }
    }
};

QTEST_MAIN(TestAppointments)
#include "tst_appointments.moc"
