// Appointments and the queue as the server sends them, the free-time replies,
// the home greeting by hour, and the number and date formats of the screens.

#include "core/api/Clock.h"
#include "core/platform/DesktopServices.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"
#include "core/ui/Format.h"
#include "features/appointments/Appointment.h"
#include "features/appointments/LiveQueue.h"
#include "features/booking/FreeTimes.h"
#include "features/home/Greeting.h"
#include "features/home/GreetingRule.h"

#include <QTest>

using namespace qelora;

namespace {

// Feeds fixed replies to the readers of appointments, the live queue and free times, and fixed
// values to the display rules for greetings, numbers, dates and links. Replies are written as byte
// arrays and parsed by one shared helper before they reach a reader. Two kinds of tolerance are
// checked: a missing or unusable field inside a record takes its default, while a reply that fails
// as a whole gives an empty list, an inactive queue or the fallback times. No server is involved,
// and the greeting gets its time from a clock set by hand.
json::Json parse(const QByteArray &text)
{
    return json::Json::parse(text.toStdString());
}

} // namespace

// QTEST fetches the named column and compares it in one step, so the column's type must be exactly
// that of the actual value. That is why the rows write qint64(0) and 0.0 and not a plain 0.
class TestAppointmentRecords : public QObject
{
    Q_OBJECT

private slots:
    void readsAppointments_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("doctorName");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("complaint"); // "<absent>" when none
        QTest::addColumn<double>("fees");
        QTest::addColumn<qint64>("queue");

        // An empty object is still a valid appointment; this row lists the defaults that the rows
        // below fall back to.
        QTest::newRow("defaults") << QByteArray("{}") << qint64(0) << QStringLiteral("الطبيب المعالج")
                                  << QStringLiteral("scheduled") << QStringLiteral("<absent>") << 0.0 << qint64(0);
        // Numbers sent as text are read as numbers: "5000" gives fees of 5000.0 and "12" the id
        // 12.
        QTest::newRow("text forms") << QByteArray(R"({"id":"12","doctor_name":"سالم","status":"waiting",
                                                      "chief_complaint":"صداع","fees_collected":"5000",
                                                      "queue_number":"3"})")
                                    << qint64(12) << QStringLiteral("سالم") << QStringLiteral("waiting")
                                    << QStringLiteral("صداع") << 5000.0 << qint64(3);
        QTest::newRow("doctor object") << QByteArray(R"({"doctor":{"full_name":"Amal Saleh"}})") << qint64(0)
                                       << QStringLiteral("Amal Saleh") << QStringLiteral("scheduled")
                                       << QStringLiteral("<absent>") << 0.0 << qint64(0);
        QTest::newRow("doctor_name wins") << QByteArray(R"({"doctor_name":"A","doctor":{"full_name":"B"}})")
                                          << qint64(0) << QStringLiteral("A") << QStringLiteral("scheduled")
                                          << QStringLiteral("<absent>") << 0.0 << qint64(0);
        // A null doctor_name does not block the lookup: the name is then taken from the doctor
        // object, as if the key were missing.
        QTest::newRow("null doctor_name") << QByteArray(R"({"doctor_name":null,"doctor":{"full_name":"B"}})")
                                          << qint64(0) << QStringLiteral("B") << QStringLiteral("scheduled")
                                          << QStringLiteral("<absent>") << 0.0 << qint64(0);
        // A doctor that is not an object is ignored without losing the rest of the record: the id
        // 4 is still read.
        QTest::newRow("doctor not an object") << QByteArray(R"({"doctor":7,"id":4})") << qint64(4)
                                              << QStringLiteral("الطبيب المعالج") << QStringLiteral("scheduled")
                                              << QStringLiteral("<absent>") << 0.0 << qint64(0);
        QTest::newRow("doctor without name") << QByteArray(R"({"doctor":{"id":3}})") << qint64(0)
                                             << QStringLiteral("الطبيب المعالج") << QStringLiteral("scheduled")
                                             << QStringLiteral("<absent>") << 0.0 << qint64(0);
        // Unusable numbers become 0 and do not refuse the record. The queue number 2.5 is not cut
        // down to 2; a fraction counts as no number.
        QTest::newRow("bad numbers") << QByteArray(R"({"id":"x","fees_collected":"abc","queue_number":2.5})")
                                     << qint64(0) << QStringLiteral("الطبيب المعالج") << QStringLiteral("scheduled")
                                     << QStringLiteral("<absent>") << 0.0 << qint64(0);
    }
    void readsAppointments()
    {
        QFETCH(QByteArray, record);
        const std::optional<Appointment> read = json::readRecord(parse(record), readAppointment);
        // QVERIFY leaves the slot when the record was refused, so the arrow accesses below have a
        // value.
        QVERIFY(read);
        QTEST(read->id, "id");
        QTEST(read->doctorName, "doctorName");
        QTEST(read->status, "status");
        // An absent complaint is shown as a marker text, so that it cannot be mistaken for an
        // empty one.
        QTEST(read->chiefComplaint.value_or(QStringLiteral("<absent>")), "complaint");
        QTEST(read->feesCollected, "fees");
        QTEST(read->queueNumber, "queue");
    }

    void statusTable_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("colour");

        QTest::newRow("scheduled") << "scheduled" << "مؤكد ومجدول" << "upcoming" << "primary";
        QTest::newRow("waiting") << "waiting" << "في صالة الانتظار" << "upcoming" << "primary";
        QTest::newRow("with_doctor") << "with_doctor" << "مع الطبيب الآن" << "upcoming" << "primary";
        QTest::newRow("completed") << "completed" << "زيارة مكتملة" << "completed" << "secondary";
        QTest::newRow("cancelled") << "cancelled" << "موعد ملغي" << "cancelled" << "danger";
        // A status outside the table is shown as its own text, belongs to no tab and takes the
        // primary colour.
        QTest::newRow("unknown") << "no_show" << "no_show" << "" << "primary";
        // Statuses are compared exactly, so "Cancelled" is treated as unknown and does not get the
        // danger colour of "cancelled".
        QTest::newRow("case matters") << "Cancelled" << "Cancelled" << "" << "primary";
    }
    void statusTable()
    {
        QFETCH(QString, status);
        Appointment appointment;
        // The badge, tab and colour are worked out from the status alone; the other fields keep
        // their initial values.
        appointment.status = status;
        QTEST(appointment.statusBadge(), "badge");
        QTEST(appointment.tabName(), "tab");
        QTEST(appointment.statusColour(), "colour");
    }

    void appointmentsOfHealthRecord_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("statuses");

        // The second appointment has no status and reads as scheduled, and the order of the reply
        // is kept.
        QTest::newRow("in order") << QByteArray(R"({"status":"success","data":{"appointments":[
                                       {"id":1,"status":"completed"},{"id":2},{"id":3,"status":"cancelled"}]}})")
                                  << QStringList{"completed", "scheduled", "cancelled"};
        QTest::newRow("no appointments key") << QByteArray(R"({"status":"success","data":{"vitals":[]}})")
                                             << QStringList();
        QTest::newRow("null list") << QByteArray(R"({"status":"success","data":{"appointments":null}})")
                                   << QStringList();
        // The envelope's status is decisive: the appointment inside an error reply is not read.
        QTest::newRow("error envelope") << QByteArray(R"({"status":"error","data":{"appointments":[{"id":1}]}})")
                                        << QStringList();
        QTest::newRow("data is a list") << QByteArray(R"({"status":"success","data":[{"id":1}]})") << QStringList();
        // One element that is not an object empties the whole list, so the valid appointment with
        // id 1 is dropped too. A wrong field inside an element is milder and just takes its
        // default.
        QTest::newRow("broken element") << QByteArray(R"({"status":"success","data":{"appointments":[{"id":1},5]}})")
                                        << QStringList();
    }
    void appointmentsOfHealthRecord()
    {
        QFETCH(QByteArray, reply);
        QStringList statuses;
        for (const Appointment &appointment : appointmentsFromReply(parse(reply)))
            statuses.append(appointment.status);
        QTEST(statuses, "statuses");
    }

    void liveQueue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("active");
        QTest::addColumn<qint64>("yours");
        QTest::addColumn<qint64>("wait");
        QTest::addColumn<QString>("clinic"); // "<absent>" when none

        // The queue number arrives as text and the waiting time as a number; both are read as
        // numbers.
        QTest::newRow("active") << QByteArray(R"({"status":"success","data":{"has_active_appointment":true,
                                    "clinic_name":"عيادة الأمل","your_queue_number":"7","current_serving_number":4,
                                    "patients_ahead":2,"estimated_wait_minutes":40}})")
                                << true << qint64(7) << qint64(40) << QStringLiteral("عيادة الأمل");
        // The flag must be a real JSON true; the text "true" leaves the queue inactive. Numbers
        // are read more loosely, and the queue number 3 is still taken.
        QTest::newRow("text true is not active")
            << QByteArray(R"({"status":"success","data":{"has_active_appointment":"true","your_queue_number":3}})")
            << false << qint64(3) << qint64(0) << QStringLiteral("<absent>");
        // Under an error status nothing of `data` is used: the queue number is 0 here, not 3.
        QTest::newRow("error envelope")
            << QByteArray(R"({"status":"error","data":{"has_active_appointment":true,"your_queue_number":3}})")
            << false << qint64(0) << qint64(0) << QStringLiteral("<absent>");
        QTest::newRow("data not an object") << QByteArray(R"({"status":"success","data":[1]})") << false
                                            << qint64(0) << qint64(0) << QStringLiteral("<absent>");
    }
    void liveQueue()
    {
        QFETCH(QByteArray, reply);
        const LiveQueue queue = liveQueueFromReply(parse(reply));
        QTEST(queue.hasActiveAppointment, "active");
        QTEST(queue.yourQueueNumber, "yours");
        QTEST(queue.estimatedWaitMinutes, "wait");
        QTEST(queue.clinicName.value_or(QStringLiteral("<absent>")), "clinic");
    }

    void freeTimes_data()
    {
        // The rows below show when the fallback is used; fallbackTimes checks what it contains.
        const QStringList fallback = fallbackSlots();
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("times");

        QTest::newRow("slots of data") << QByteArray(R"({"status":"success","data":{"slots":["09:00","09:20"]}})")
                                       << QStringList{"09:00", "09:20"};
        // An empty list is a real answer, a day with no free time, and must stay empty. Replacing
        // it with the fallback would offer times that are taken.
        QTest::newRow("empty slots: a full day") << QByteArray(R"({"status":"success","data":{"slots":[]}})")
                                                 << QStringList();
        // The list may also stand directly in `data`, and an element that is a number is turned
        // into text: 1030 becomes "1030".
        QTest::newRow("data is the list") << QByteArray(R"({"status":"success","data":["10:00",1030]})")
                                          << QStringList{"10:00", "1030"};
        // From here on the reply gives no usable list, whether by null, a wrong type, an error
        // status or a missing envelope, and the fallback times are expected.
        QTest::newRow("null data") << QByteArray(R"({"status":"success","data":null})") << fallback;
        QTest::newRow("null slots") << QByteArray(R"({"status":"success","data":{"slots":null}})") << fallback;
        QTest::newRow("slots not a list") << QByteArray(R"({"status":"success","data":{"slots":"17:00"}})")
                                          << fallback;
        QTest::newRow("error envelope") << QByteArray(R"({"status":"error","data":{"slots":["09:00"]}})")
                                        << fallback;
        QTest::newRow("not an envelope") << QByteArray(R"(["09:00"])") << fallback;
    }
    void freeTimes()
    {
        QFETCH(QByteArray, reply);
        QTEST(slotsFromReply(parse(reply)), "times");
    }

    void fallbackTimes()
    {
        const QStringList times = fallbackSlots();
        // From 17:00 to 21:20 is 260 minutes, that is 13 steps of 20 minutes and so 14 times with
        // both ends counted.
        QCOMPARE(times.size(), 14);
        QCOMPARE(times.first(), QStringLiteral("17:00"));
        QCOMPARE(times.last(), QStringLiteral("21:20"));
        for (qsizetype i = 1; i < times.size(); ++i) {
            const QTime before = QTime::fromString(times.at(i - 1), QStringLiteral("HH:mm"));
            // A time not written as HH:mm parses to an invalid QTime, for which secsTo gives 0, so
            // a wrong format fails here as well as a wrong step.
            QCOMPARE(before.secsTo(QTime::fromString(times.at(i), QStringLiteral("HH:mm"))), 20 * 60);
        }
    }

    void greetingByHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");

        // The rows sit on both sides of the two changes, at 12:00 and 17:00: the new greeting
        // starts on the full hour, and the minute before it still has the old one.
        QTest::newRow("midnight") << QTime(0, 0) << "صباح الخير";
        QTest::newRow("11:59") << QTime(11, 59) << "صباح الخير";
        QTest::newRow("12:00") << QTime(12, 0) << "طاب مساؤك";
        QTest::newRow("16:59") << QTime(16, 59) << "طاب مساؤك";
        QTest::newRow("17:00") << QTime(17, 0) << "مساء الخير";
        QTest::newRow("23:59") << QTime(23, 59) << "مساء الخير";
    }
    void greetingByHour()
    {
        // Through the home screen's greeting over a state whose clock is set
        // to the hour: a guest is greeted as one.
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        // The options hold the clock's address, so the clock is declared before the state: locals
        // are destroyed in reverse order, and it outlives the state.
        ManualClock clock(QDateTime(QDate(2026, 12, 15), time));
        StateContainer::Options options;
        options.clock = &clock;
        // A new store in memory holds no saved session, which is why the greeting below is the one
        // for a guest.
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        StateContainer state(std::move(options));
        Greeting shown;
        shown.start(state);
        QCOMPARE(shown.text(), greeting + QStringLiteral("، ضيفنا العزيز"));
        // The rule is also checked on its own, so a failure shows whether the hour rule or the
        // text built around it is wrong.
        QCOMPARE(greetingFor(time), greeting);
    }

    void numberForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("whole");

        QTest::newRow("4") << 4.0 << "4.0" << "4";
        // The whole form rounds to the nearest number with halves going up: 4.5 gives 5, where
        // rounding to even would give 4, and 4.25 gives 4. The decimal form keeps the digits it
        // has, with at least one after the point.
        QTest::newRow("4.5") << 4.5 << "4.5" << "5";
        QTest::newRow("5000") << 5000.0 << "5000.0" << "5000";
        QTest::newRow("4.25") << 4.25 << "4.25" << "4";
        QTest::newRow("zero") << 0.0 << "0.0" << "0";
        // A large value must come out in plain digits, without an exponent or grouping marks.
        QTest::newRow("large") << 12500000.0 << "12500000.0" << "12500000";
    }
    void numberForms()
    {
        QFETCH(double, value);
        QTEST(decimalText(value), "decimal");
        QTEST(wholeNumberText(value), "whole");
    }

    void arabicDate()
    {
        // Wednesday 16 December 2026.
        const QString text = arabicLongDate(QDate(2026, 12, 16));
        // The checks look for the day and month names and leave the order and punctuation of the
        // date free. The last one catches a fall back to English month names.
        QVERIFY2(text.contains(QStringLiteral("الأربعاء")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ديسمبر")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Dec")), qPrintable(text));
    }

    // Links are accepted by scheme. The rows allow http, https, tel and mailto and refuse the
    // others tried, including a link with no scheme at all.
    void openableLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");

        QTest::newRow("https") << "https://example.org/a" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("tel") << "tel:+967774234456" << true;
        QTest::newRow("mailto") << "mailto:clinic@example.org" << true;
        // QUrl turns the scheme into lower case when it parses, so the spelling of the link does
        // not matter.
        QTest::newRow("upper-case scheme") << "HTTPS://example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "ms-settings:privacy" << false;
        QTest::newRow("relative") << "/doctors/1" << false;
        QTest::newRow("empty") << "" << false;
        // An accepted scheme is not enough: a tel link with no number after it is refused.
        QTest::newRow("empty tel") << "tel:" << false;
    }
    void openableLinks()
    {
        QFETCH(QString, link);
        QTEST(isOpenableLink(QUrl(link)), "openable");
    }
};

// The guiless main creates no GUI application, so code tested here must not need a window or
// fonts.
QTEST_GUILESS_MAIN(TestAppointmentRecords)
#include "tst_appointmentrecords.moc"
