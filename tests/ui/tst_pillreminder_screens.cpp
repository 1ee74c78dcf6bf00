// The medication reminder in a real window (offscreen) against the sandbox:
// the prescriptions of the patient's file with their dose buttons, the log
// the server keeps, a dose recorded as taken (every dose button waiting
// while it is sent, the snack bar, the log reloaded) or skipped (no snack
// bar, the server's label in red), a refused dose that shows nothing, a
// failed log with a retry, the refill and the pharmacy, a patient without
// prescriptions whose log still shows, and nothing asked while signed out.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "features/marketplace/ListingFilter.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const std::string logPath = "api/patient/adherence/";

QString textOf(const Json &record, const char *key)
{
    return QString::fromStdString(record.at(key).get<std::string>());
}

} // namespace

class TestPillReminderScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    std::unique_ptr<test::AreaWarnings> m_warnings;

    std::unique_ptr<test::QuickHarness> open(const QString &location, const QString &phone = demoPhone)
    {
        return test::openOverSandbox(m_sandbox, location, phone);
    }

    Json server(const QString &phone, const std::string &path, const Json &body = nullptr)
    {
        return test::patientRequest(m_sandbox, phone, body.is_object() ? "POST" : "GET", QString::fromStdString(path), body);
    }

    QList<Json> logged(const std::string &method, const std::string &path)
    {
        return test::loggedRequests(m_sandbox, method, path);
    }

    // The log's cards as (medication, day, label), in screen order.
    static QList<QStringList> logCards(const test::ScreenProbe &s)
    {
        QList<QStringList> rows;
        for (QQuickItem *card : s.all("adherenceEntryCard"))
            rows.append({test::itemNamed(card, QStringLiteral("adherenceMedication"))->property("text").toString(),
                         test::itemNamed(card, QStringLiteral("adherenceDate"))->property("text").toString(),
                         test::itemNamed(card, QStringLiteral("adherenceStatus"))->property("text").toString()});
        return rows;
    }

    // The server's log as the cards should show it.
    QList<QStringList> serverLog(const QString &phone)
    {
        QList<QStringList> rows;
        const Json log = server(phone, logPath);
        for (const Json &entry : log)
            rows.append({textOf(entry, "medication_name"), textOf(entry, "recorded_at").section(u'T', 0, 0),
                         textOf(entry, "status_display")});
        return rows;
    }

    // The dose buttons of every card, and whether all of them are enabled.
    static QList<QQuickItem *> doseButtons(const test::ScreenProbe &s)
    {
        QList<QQuickItem *> buttons;
        for (QQuickItem *card : s.all("reminderCard")) {
            buttons.append(test::itemNamed(card, QStringLiteral("takenDoseButton")));
            buttons.append(test::itemNamed(card, QStringLiteral("skipDoseButton")));
        }
        return buttons;
    }

    static QQuickItem *cardFor(const test::ScreenProbe &s, const QString &medication)
    {
        for (QQuickItem *card : s.all("reminderCard"))
            if (test::itemNamed(card, QStringLiteral("reminderMedicationName"))->property("text").toString() == medication)
                return card;
        return nullptr;
    }

    static void pressIn(const test::ScreenProbe &s, QQuickItem *card, const char *name)
    {
        s.press(test::itemNamed(card, QString::fromLatin1(name)), name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        m_warnings = std::make_unique<test::AreaWarnings>(QStringList{QStringLiteral("features/medications/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        m_warnings->take();
    }
    // No screen of the area warned during the test.
    void cleanup()
    {
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void signedOutAsksNothing()
    {
        auto h = open(QStringLiteral("/pill-reminder"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("pillReminderScreen"));
        QTRY_VERIFY(s.shown("signInPrompt"));
        QVERIFY(!s.find("pillReminderBody"));
        QVERIFY(h->roundTrip());
        QVERIFY(logged("GET", logPath).isEmpty());
        QVERIFY(logged("GET", "api/patient/my-health-record/").isEmpty());
    }

    // One card per prescription of the file, in its order, and the log as the
    // server keeps it, newest first.
    void cardsFollowTheFileAndTheLog()
    {
        const Json file = server(demoPhone, "api/patient/my-health-record/");
        QVERIFY(file.is_object());
        const QList<QStringList> log = serverLog(demoPhone);
        QVERIFY(log.size() > 3);
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("reminderCard").isEmpty() && !s.all("adherenceEntryCard").isEmpty(), 10000);
        QCOMPARE(s.find("pillReminderTitle")->property("title").toString(), QStringLiteral("منبه ومتابعة الأدوية"));

        const QList<QQuickItem *> cards = s.all("reminderCard");
        QCOMPARE(cards.size(), qsizetype(file.at("prescriptions").size()));
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const Json &rx = file.at("prescriptions").at(std::size_t(i));
            // Named at the top, or (when that is missing or null) by the nested medication.
            const QString name = rx.contains("medication_name") && rx.at("medication_name").is_string()
                ? textOf(rx, "medication_name")
                : textOf(rx.at("medication"), "name");
            QCOMPARE(test::itemNamed(cards[i], QStringLiteral("reminderMedicationName"))->property("text").toString(), name);
            QCOMPARE(test::itemNamed(cards[i], QStringLiteral("reminderCourse"))->property("text").toString(),
                     QStringLiteral("%1 • لمدة %2").arg(textOf(rx, "frequency"), textOf(rx, "duration")));
        }
        QCOMPARE(logCards(s), log);
        QVERIFY(!s.shown("noPrescriptions"));
        QVERIFY(!s.shown("noAdherenceLog"));
        h->shots(QStringLiteral("pill-reminder"));
    }

    // "تم التناول": one record with the medication, "taken" and no notes;
    // every dose button waits while it is sent; then the snack bar and the
    // log with the dose first.
    void takenDoseIsRecorded()
    {
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        const QString medication = QStringLiteral("أملوديبين");
        QTRY_VERIFY_WITH_TIMEOUT(cardFor(s, medication) && !s.all("adherenceEntryCard").isEmpty(), 10000);
        QVERIFY(s.all("reminderCard").size() > 1);
        QVERIFY(m_sandbox.clearRequests());
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1500}, {"paths", {logPath}}, {"times", 1}}));

        pressIn(s, cardFor(s, medication), "takenDoseButton");
        for (QQuickItem *button : doseButtons(s))
            QVERIFY(!button->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(h->snack() == QStringLiteral("تم تسجيل تناول %1 بنجاح").arg(medication), 10000);
        for (QQuickItem *button : doseButtons(s))
            QVERIFY(button->isEnabled());

        const QList<Json> sent = logged("POST", logPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at("body").get<std::string>(),
                 Json({{"medication_name", medication.toStdString()}, {"status", "taken"}, {"notes", ""}}).dump());
        QTRY_VERIFY_WITH_TIMEOUT(!logCards(s).isEmpty() && logCards(s).first().first() == medication
                                     && logCards(s) == serverLog(demoPhone), 10000);
        QCOMPARE(logCards(s).first().last(), QStringLiteral("تم التناول"));
    }

    // "تخطي الجرعة": sent with its notes, no snack bar; the log shows the
    // server's label in red.
    void skippedDoseIsRecordedQuietly()
    {
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        const QString medication = QStringLiteral("وارفارين (Warfarin)");
        QTRY_VERIFY_WITH_TIMEOUT(cardFor(s, medication) && !s.all("adherenceEntryCard").isEmpty(), 10000);
        QVERIFY(m_sandbox.clearRequests());
        pressIn(s, cardFor(s, medication), "skipDoseButton");
        QTRY_VERIFY_WITH_TIMEOUT(!logCards(s).isEmpty() && logCards(s).first().first() == medication, 10000);
        QCOMPARE(logCards(s).first().last(), QStringLiteral("تم التخطي"));
        QCOMPARE(h->snack(), QString());

        const QList<Json> sent = logged("POST", logPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(Json::parse(sent.first().at("body").get<std::string>()),
                 Json({{"medication_name", medication.toStdString()}, {"status", "skipped"}, {"notes", "تخطي الجرعة"}}));
        QQuickItem *first = s.all("adherenceEntryCard").first();
        QCOMPARE(first->property("tone").value<QColor>(), QColor(QStringLiteral("#F44336")));
        QCOMPARE(test::itemNamed(first, QStringLiteral("adherenceStatus"))->property("color").value<QColor>(),
                 QColor(QStringLiteral("#F44336")));
        h->shots(QStringLiteral("pill-reminder-skipped"));
    }

    // A refused record shows nothing, frees the buttons and leaves the log.
    void refusedDoseShowsNothing()
    {
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("reminderCard").isEmpty() && !s.all("adherenceEntryCard").isEmpty(), 10000);
        const QList<QStringList> before = logCards(s);
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {logPath}}, {"times", 1}}));
        QVERIFY(m_sandbox.clearRequests());
        pressIn(s, s.all("reminderCard").first(), "takenDoseButton");
        QTRY_VERIFY_WITH_TIMEOUT(logged("POST", logPath).size() == 1, 10000);
        QTRY_VERIFY(doseButtons(s).first()->isEnabled());
        QVERIFY(h->roundTrip());
        QCOMPARE(h->snack(), QString());
        QVERIFY(logged("GET", logPath).isEmpty());
        QCOMPARE(logCards(s), before);
        QCOMPARE(serverLog(demoPhone).first(), before.first());
    }

    // A failed log says so with its retry, never as an empty log; the
    // prescriptions show meanwhile.
    void failedLogOffersARetry()
    {
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {logPath}}, {"times", 1}}));
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("adherenceLogError"), 10000);
        QVERIFY(s.text("adherenceLogError").startsWith(QStringLiteral("تعذر تحميل السجل: ")));
        QVERIFY(!s.shown("noAdherenceLog"));
        QVERIFY(s.all("adherenceEntryCard").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("reminderCard").isEmpty(), 10000);
        h->shots(QStringLiteral("pill-reminder-log-failed"));
        s.press("adherenceLogErrorRetry");
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("adherenceEntryCard").isEmpty(), 10000);
        QVERIFY(!s.shown("adherenceLogError"));
        QCOMPARE(logCards(s), serverLog(demoPhone));
    }

    // The refill opens the catalogue searched for the medication; the bar's
    // button opens the pharmacy.
    void refillAndPharmacyOpenTheStore()
    {
        auto h = open(QStringLiteral("/pill-reminder"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        const QString medication = QStringLiteral("ميتفورمين");
        QTRY_VERIFY_WITH_TIMEOUT(cardFor(s, medication), 10000);
        pressIn(s, cardFor(s, medication), "refillButton");
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/marketplace"));
        QCOMPARE(h->state().shared<ListingFilter>()->search(), medication);

        // The store is a tab: the reminder is opened again from the home tab.
        h->router()->go(QStringLiteral("/home"));
        h->router()->push(QStringLiteral("/pill-reminder"));
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("pillReminderScreen"));
        QTRY_VERIFY(s.shown("pharmacyAction"));
        s.press("pharmacyAction");
        QTRY_COMPARE(h->router()->location(), QStringLiteral("/marketplace"));
    }

    // A patient whose file has no prescriptions still reads the log.
    void noPrescriptionsButALog()
    {
        const Json recorded = server(secondPhone, logPath,
                                     Json{{"medication_name", "باراسيتامول"}, {"status", "taken"}, {"notes", ""}});
        QVERIFY(recorded.is_object());
        auto h = open(QStringLiteral("/pill-reminder"), secondPhone);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("noPrescriptions") && !s.all("adherenceEntryCard").isEmpty(), 10000);
        QCOMPARE(s.text("noPrescriptionsText"), QStringLiteral("لا توجد أدوية أو وصفات نشطة مسجلة في ملفك الطبي."));
        QVERIFY(s.all("reminderCard").isEmpty());
        QCOMPARE(logCards(s), serverLog(secondPhone));
        QCOMPARE(logCards(s).first().first(), QStringLiteral("باراسيتامول"));
        h->shots(QStringLiteral("pill-reminder-empty-file"));
    }
};

QTEST_MAIN(TestPillReminderScreens)
#include "tst_pillreminder_screens.moc"
