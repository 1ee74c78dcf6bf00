// The appointments store on its own: a doctor's times, the free ones, and
// the refusal of a taken time, over a database in a temporary folder with
// the server's schema.
#include "areas/Areas.h"
#include "areas/appointments/Appointments.h"
#include "areas/auth/Users.h"
#include "core/Dates.h"
#include "core/Db.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qelora::sandbox;

namespace {

// Monday is 0, and weekday() compares these values directly with weekdayIndex(), so the order must
// not change. The schedule rows that init() writes with day_of_week 1 are Tuesday for the same
// reason.
enum Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// The first date at least a week after today that falls on `day`, moved by `weeks`.
Date weekday(int day, int weeks = 0)
{
    // Starting a week ahead puts a date with `weeks` 0 between 7 and 13 days from today, so none
    // of its times has passed yet. With `weeks` -3 it lies 8 to 14 days back.
    Date date = localToday() + std::chrono::days(7);
    // Ends after at most six steps, provided `day` is a value that weekdayIndex() can return; any
    // other number would loop forever.
    while (weekdayIndex(date) != day)
        date += std::chrono::days(1);
    return date + std::chrono::days(7 * weeks);
}

// Takes minutes since midnight, so 980 is 16:20, and gives the text form in which the data rows
// list their times.
QStringList clockTimes(const std::vector<int> &minutes)
{
    QStringList times;
    for (const int m : minutes)
        times << QString::fromStdString(formatClock(m));
    return times;
}

QStringList texts(const std::vector<std::string> &list)
{
    QStringList out;
    for (const auto &item : list)
        out << QString::fromStdString(item);
    return out;
}

// "HH:MM" every 20 minutes from `from` up to, not including, `to`.
QStringList every20Minutes(int fromHour, int toHour)
{
    QStringList times;
    // From 17 to 22 this runs from minute 1020 to 1300: 15 times, 17:00 to 21:40.
    for (int m = fromHour * 60; m < toHour * 60; m += 20)
        times << QString::fromStdString(formatClock(m));
    return times;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so a booking
// made in one test is never seen by another.
class TestSandboxAppointmentsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void times_data();
    void times();
    void takenTimeIsRefused();

private:
    NewAppointment booking(const std::string &time, const std::string &phone = "771234567") const;

    // Declared before m_db, since members are destroyed in reverse order and the database has to
    // be closed before its folder goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Db> m_db;
    std::int64_t m_patient = 0;
    std::int64_t m_withHours = 0;    // Tuesdays 16:00-17:00 and 16:40-17:20
    std::int64_t m_withoutHours = 0; // the usual evening hours
};

void TestSandboxAppointmentsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("store.db")).toStdString());
    createSchema(*m_db);

    User user;
    user.username = "771234567";
    user.passwordHash = "x";
    user.firstName = "علي";
    m_patient = Users(*m_db).insert(user);

    // Returns what execute() gives for the insert, which the tests then use as the doctor's id.
    const auto doctor = [&](const char *name, const char *fee) {
        return m_db->execute("INSERT INTO doctors (full_name, full_name_ar, specialization, consultation_fee, "
                             "clinic_name) VALUES (?, 'طبيب', 'cardiology', ?, 'مجمع الشفاء')",
            {std::string(name), std::string(fee)});
    };
    m_withHours = doctor("Ali Al-Wazir", "2500.5");
    // This doctor gets no schedule rows at all, which is what brings in the usual hours.
    m_withoutHours = doctor("Ahmed Al-Sayani", "3000");
    // The rows overlap from 16:40 to 17:00. The first gives 16:00, 16:20 and 16:40, the second
    // 16:40 and 17:00; times() expects 16:40 just once.
    for (const auto &[start, end] : {std::pair{"16:00", "17:00"}, std::pair{"16:40", "17:20"}})
        m_db->execute("INSERT INTO doctor_schedules (doctor_id, day_of_week, start_time, end_time) VALUES (?, 1, ?, ?)",
            {m_withHours, std::string(start), std::string(end)});
}

void TestSandboxAppointmentsStore::cleanup()
{
    // The open database file is released first, because some platforms refuse to delete a file in
    // use.
    m_db.reset();
    m_dir.reset();
}

NewAppointment TestSandboxAppointmentsStore::booking(const std::string &time, const std::string &phone) const
{
    NewAppointment a;
    a.patientId = m_patient;
    // Always the doctor with schedule rows, on the Tuesday the tests compute too, so only the time
    // and phone differ between bookings.
    a.doctorId = m_withHours;
    a.date = weekday(Tuesday);
    a.time = time;
    a.patientName = "علي";
    a.patientPhone = phone;
    return a;
}

void TestSandboxAppointmentsStore::times_data()
{
    QTest::addColumn<bool>("withHours");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weeks"); // from a date at least a week ahead
    QTest::addColumn<QStringList>("working");
    QTest::addColumn<QStringList>("free");

    const QStringList tuesday{"16:00", "16:20", "16:40", "17:00"};
    QTest::newRow("overlapping rows of the day") << true << int(Tuesday) << 0 << tuesday << tuesday;
    QTest::newRow("day without rows") << true << int(Wednesday) << 0 << QStringList{} << QStringList{};
    // The working times of a past day are still listed, while none of them is free any more.
    QTest::newRow("past working day") << true << int(Tuesday) << -3 << tuesday << QStringList{};
    QTest::newRow("usual evening hours") << false << int(Saturday) << 0 << every20Minutes(17, 22)
                                         << every20Minutes(17, 22);
    QTest::newRow("usual hours: Friday off") << false << int(Friday) << 0 << QStringList{} << QStringList{};
}

void TestSandboxAppointmentsStore::times()
{
    QFETCH(bool, withHours);
    QFETCH(int, day);
    QFETCH(int, weeks);
    QFETCH(QStringList, working);
    QFETCH(QStringList, free);

    Appointments appointments(*m_db);
    const std::int64_t doctor = withHours ? m_withHours : m_withoutHours;
    const Date date = weekday(day, weeks);
    QCOMPARE(clockTimes(appointments.workingTimes(doctor, date)), working);
    QCOMPARE(texts(appointments.freeSlots(doctor, date)), free);
}

void TestSandboxAppointmentsStore::takenTimeIsRefused()
{
    Appointments appointments(*m_db);
    const Date date = weekday(Tuesday);

    const std::int64_t first = appointments.insert(booking("16:20"));
    QVERIFY(appointments.isTaken(m_withHours, date, "16:20"));
    QVERIFY(!appointments.isTaken(m_withHours, date, "16:40"));
    // A time is taken for one doctor only; the other doctor's 16:20 stays open.
    QVERIFY(!appointments.isTaken(m_withoutHours, date, "16:20"));
    QCOMPARE(texts(appointments.freeSlots(m_withHours, date)), (QStringList{"16:00", "16:40", "17:00"}));

    const auto stored = appointments.find(first);
    QVERIFY(stored.has_value());
    QCOMPARE((*stored)["status"], "scheduled");
    QCOMPARE((*stored)["fees_collected"].get<double>(), 2500.5); // the doctor's fee at booking
    QCOMPARE((*stored)["queue_number"], 1);

    // A second live booking at that time is refused by the database itself.
    try {
        // The phone differs but doctor, date and time match the first booking, so those alone must
        // cause the refusal. isConstraint() tells this from other database errors, and the
        // patient's count of one below shows that no row was left behind.
        appointments.insert(booking("16:20", "771234568"));
        QFAIL("a taken time was booked twice");
    } catch (const DbError &e) {
        QVERIFY(e.isConstraint());
    }
    QCOMPARE(appointments.forPatient(m_patient).size(), std::size_t(1));

    // An earlier time booked later comes first in the queue.
    const std::int64_t earlier = appointments.insert(booking("16:00"));
    // Both rows are read again, as the new booking changes the number of the older one: 16:00 is
    // now 1 and 16:20 moves from 1 to 2.
    QCOMPARE((*appointments.find(earlier))["queue_number"], 1);
    QCOMPARE((*appointments.find(first))["queue_number"], 2);

    // Cancelling frees the time, keeps the reason, and moves the queue up.
    appointments.setStatus(earlier, "cancelled", "سافرت");
    QVERIFY(!appointments.isTaken(m_withHours, date, "16:00"));
    // 16:20 is still held by the first booking, so only 16:00 comes back.
    QCOMPARE(texts(appointments.freeSlots(m_withHours, date)), (QStringList{"16:00", "16:40", "17:00"}));
    QCOMPARE((*appointments.find(earlier))["cancellation_reason"], "سافرت");
    QCOMPARE((*appointments.find(first))["queue_number"], 1);
    // The cancelled row still exists with the same doctor, date and time, so this insert succeeds
    // only if cancelled rows don't count as taken. The new id shows that a row was added and the
    // old one not revived.
    const std::int64_t again = appointments.insert(booking("16:00", "771234568"));
    QVERIFY(again != earlier);
    QVERIFY(appointments.isTaken(m_withHours, date, "16:00"));
}

QTEST_MAIN(TestSandboxAppointmentsStore)
#include "tst_sandbox_appointments_store.moc"
