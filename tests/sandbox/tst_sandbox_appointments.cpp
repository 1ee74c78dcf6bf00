// Free times, booking (signed in or as a visitor), cancellation, the
// patient's health record and today's queue.
#include "SandboxClient.h"

#include <QDate>
#include <QSet>
#include <QTime>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace qelora::test;

namespace {

// Counts from Monday as 0, one less than QDate::dayOfWeek(); nextWeekday() depends on this order.
enum Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

const QString slotTaken = QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر");
const QString outsideHours = QStringLiteral("الوقت المحدد خارج مواعيد دوام الطبيب في هذا اليوم، يرجى اختيار وقت آخر");
const QString badDate = QStringLiteral("تاريخ الموعد غير صحيح، يرجى استخدام الصيغة yyyy-MM-dd");

// The first date at least `daysAhead` days after today that falls on `day`.
QDate nextWeekday(Weekday day, int daysAhead = 1)
{
    QDate date = QDate::currentDate().addDays(daysAhead);
    // Takes at most six steps. Asked on a Wednesday for Wednesday with the default of one day
    // ahead, it starts on Thursday and ends a full week from today, so the default never returns
    // today itself.
    while (date.dayOfWeek() - 1 != day)
        date = date.addDays(1);
    return date;
}

std::string isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// "HH:MM" every 20 minutes from `from` up to, not including, `to`.
QStringList every20Minutes(const QString &from, const QString &to)
{
    QStringList times;
    const QTime end = QTime::fromString(to, QStringLiteral("HH:mm"));
    // The end is left out: 16:00 to 17:00 gives 16:00, 16:20 and 16:40. QTime wraps around at
    // midnight, so `to` must be no later than 23:40 or the loop might never reach its end.
    for (QTime t = QTime::fromString(from, QStringLiteral("HH:mm")); t < end; t = t.addSecs(20 * 60))
        times << t.toString(QStringLiteral("HH:mm"));
    return times;
}

QStringList textList(const Json &array)
{
    QStringList list;
    // A JSON null iterates as empty, so a reply without the list gives no entries. An item that is
    // not a string throws.
    for (const auto &item : array)
        list << QString::fromStdString(item.get<std::string>());
    return list;
}

QStringList freeSlots(Client &client, qint64 doctorId, const QDate &date)
{
    // The status is not looked at: a refused request comes back as an empty list, just like a day
    // without free times. Tests that care about the difference check the reply themselves.
    Reply reply = client.get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId).arg(date.toString(Qt::ISODate)));
    return textList(reply.json["data"]["slots"]);
}

Json bookingBody(qint64 doctorId, const QDate &date, const QString &time, const QString &phone,
    const QString &name = QStringLiteral("سلمى عبده القباطي"))
{
    // A booking that is complete and well formed as long as the arguments are; tests of refusals
    // replace single keys in it.
    return {{"doctor_id", doctorId}, {"date", isoDate(date)}, {"time", time.toStdString()},
        {"patient_name", name.toStdString()}, {"patient_phone", phone.toStdString()},
        {"chief_complaint", "صداع متكرر منذ أسبوع"}};
}

// The "appointments" of the patient's health record; null when refused.
Json appointmentsOf(Client &client, const QByteArray &access)
{
    Reply reply = client.get(QStringLiteral("api/patient/my-health-record/"), access);
    // Null keeps a refusal apart from the empty array of a patient without appointments.
    return reply.status == 200 ? reply.json["data"]["appointments"] : Json(nullptr);
}

Json appointmentWithId(const Json &appointments, const Json &id)
{
    for (const auto &appointment : appointments)
        if (appointment["id"] == id)
            return appointment;
    // Indexing the returned null gives null again, so a missing appointment makes the caller's
    // comparison fail instead of throwing.
    return nullptr;
}

// An appointment made through the admin channel, at any date and time; the
// patient's account (password: the phone) is opened when needed.
Json adminAppointment(SandboxProcess &sandbox, const QString &phone, qint64 doctorId, const std::string &date,
    const QString &time, const QString &status = QStringLiteral("scheduled"))
{
    // The date is passed on as text and not as a QDate, because liveQueue() also sends the word
    // "today".
    const Json reply = sandbox.admin("POST", QStringLiteral("__admin/appointments"),
        {{"phone", phone.toStdString()}, {"doctor_id", doctorId}, {"date", date}, {"time", time.toStdString()},
            {"status", status.toStdString()}});
    return reply.is_object() && reply["status"] == "success" ? reply["data"] : Json(nullptr);
}

} // namespace

// The tests share one sandbox, where bookings and accounts pile up from one test to the next. They
// keep out of each other's way by using different doctors, times and phone numbers, so a new test
// should pick a doctor and numbers that are not yet taken. Otherwise checks on full lists of free
// times or on queue numbers may start to fail.
class TestSandboxAppointments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Free times and booking
    void freeTimes_data();
    void freeTimes();
    void freeTimesRefused_data();
    void freeTimesRefused();
    void bookingTakesSlot();
    void guestBookingOpensAccount();
    void guestBookingForExistingPhone();
    void signedInBooking();
    void bookingRefused_data();
    void bookingRefused();

    // The patient's appointments and today's queue
    void patientEndpointsNeedSession_data();
    void patientEndpointsNeedSession();
    void cancellation();
    void cancelRefused_data();
    void cancelRefused();
    void healthRecordNewestFirst();
    void demoPatientAppointments();
    void liveQueue_data();
    void liveQueue();

private:
    // Must outlive m_client, which holds a reference to it. Members are destroyed in reverse
    // order, so it has to stay declared first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxAppointments::initTestCase()
{
    // Started before the client is made; a failure here makes Qt skip the other tests instead of
    // letting each fail on its own.
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxAppointments::freeTimes_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected");

    // Mohammed Al-Hakimi: Saturday, Monday and Wednesday, 09:00-12:00 and 16:00-20:00.
    // Ahmed Al-Sayani: no hours given. Omar Al-Kaf: Thursday and Friday 15:00-19:00.
    const QString hakimi = QStringLiteral("Mohammed Al-Hakimi");
    const QString sayani = QStringLiteral("Ahmed Al-Sayani");
    // Both periods must come back in one list in time order: 9 times from the three morning hours
    // and 12 from the four evening hours, 21 in all.
    QTest::newRow("two rows on one day")
        << hakimi << nextWeekday(Saturday)
        << every20Minutes(QStringLiteral("09:00"), QStringLiteral("12:00")) + every20Minutes(QStringLiteral("16:00"), QStringLiteral("20:00"));
    // A day off is not an error: freeTimes() expects status 200 with an empty list.
    QTest::newRow("day without hours") << hakimi << nextWeekday(Sunday) << QStringList();
    // The next Saturday is at most seven days away, so going back 14 days lands at least a week in
    // the past. It is still a Saturday, which leaves the past date as the only reason for an empty
    // list.
    QTest::newRow("past working day") << hakimi << nextWeekday(Saturday).addDays(-14) << QStringList();
    // A doctor without hours of his own gets the usual ones, here 15 times between 17:00 and
    // 22:00.
    QTest::newRow("usual evening hours") << sayani << nextWeekday(Saturday)
                                         << every20Minutes(QStringLiteral("17:00"), QStringLiteral("22:00"));
    QTest::newRow("usual hours: Friday off") << sayani << nextWeekday(Friday) << QStringList();
    // Shows that the free Friday belongs to the usual hours only; a doctor who lists Friday is
    // offered on it.
    QTest::newRow("Friday hours") << QStringLiteral("Omar Al-Kaf") << nextWeekday(Friday)
                                  << every20Minutes(QStringLiteral("15:00"), QStringLiteral("19:00"));
}

void TestSandboxAppointments::freeTimes()
{
    QFETCH(QString, fullName);
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);

    // Looked up by name, so the table does not depend on the ids the seed hands out. A name that
    // is not found gives 0 and stops the test here.
    const qint64 doctorId = doctorIdNamed(*m_client, fullName);
    QVERIFY(doctorId > 0);
    // Requested directly and not through freeSlots(), because the status and the echoed date and
    // doctor are checked too.
    Reply reply = m_client->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId).arg(date.toString(Qt::ISODate)));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["date"], isoDate(date));
    QCOMPARE(reply.json["data"]["doctor_id"], doctorId);
    QCOMPARE(textList(reply.json["data"]["slots"]), expected);
}

void TestSandboxAppointments::freeTimesRefused_data()
{
    QTest::addColumn<QString>("doctor"); // a Latin name, or the path segment itself
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString hakimi = QStringLiteral("Mohammed Al-Hakimi");
    // 2031 is not a leap year, so this date is well formed but does not exist.
    QTest::newRow("impossible date") << hakimi << QStringLiteral("2031-02-29") << 400 << badDate;
    QTest::newRow("day first") << hakimi << QStringLiteral("05-01-2031") << 400 << badDate;
    // A valid date followed by a time is refused as well: the segment has to be the date alone.
    QTest::newRow("date and time") << hakimi << QStringLiteral("2031-01-04T10:00") << 400 << badDate;
    QTest::newRow("unknown doctor") << QStringLiteral("99999") << QStringLiteral("2031-01-04") << 404 << noSuchDoctor;
    // Answered like an unknown doctor, with 404, and not as a badly formed request.
    QTest::newRow("doctor not a number") << QStringLiteral("x1") << QStringLiteral("2031-01-04") << 404 << noSuchDoctor;
}

void TestSandboxAppointments::freeTimesRefused()
{
    QFETCH(QString, doctor);
    QFETCH(QString, date);
    QFETCH(int, status);
    QFETCH(QString, message);

    // A space tells a name from a path segment: "Mohammed Al-Hakimi" is looked up, while "99999"
    // and "x1" go into the path as they are.
    const QString segment = doctor.contains(' ') ? QString::number(doctorIdNamed(*m_client, doctor)) : doctor;
    Reply reply = m_client->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(segment, date));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);
}

void TestSandboxAppointments::bookingTakesSlot()
{
    // Ali Al-Wazir works Saturday, Tuesday and Thursday, 16:00-20:00.
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ali Al-Wazir"));
    const QDate date = nextWeekday(Tuesday);
    const QStringList before = freeSlots(*m_client, doctorId, date);
    // The full list is expected, so no earlier test may have booked this doctor on the coming
    // Tuesday.
    QCOMPARE(before, every20Minutes(QStringLiteral("16:00"), QStringLiteral("20:00")));

    Reply booked = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100100")));
    QCOMPARE(booked.status, 201);
    // Exactly one time may disappear; the others keep their order.
    QStringList expected = before;
    expected.removeOne(QStringLiteral("17:00"));
    QCOMPARE(freeSlots(*m_client, doctorId, date), expected);
    // The only booking of that doctor's day so far, so it is number 1.
    QCOMPARE(booked.json["data"]["queue_number"], 1);

    // The same time again, by someone else: refused, and nothing changes.
    Reply again = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100101")));
    QCOMPARE(again.status, 400);
    QCOMPARE(again.json["status"], "error");
    QCOMPARE(again.message(), slotTaken);
    QCOMPARE(freeSlots(*m_client, doctorId, date), expected);
    // A visitor's booking opens an account with the phone as its password. That this sign-in fails
    // shows that the refused booking left no account behind.
    QVERIFY(m_client->login(QStringLiteral("735100101"), QStringLiteral("735100101")).first.isEmpty());

    // The same time on another day is free.
    Reply nextWeek = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date.addDays(7), QStringLiteral("17:00"), QStringLiteral("735100101")));
    // Seven days later is again a Tuesday, so the doctor's hours apply and only the date differs.
    QCOMPARE(nextWeek.status, 201);

    // Queue numbers follow the times of the day's bookings: an earlier time
    // booked later comes first.
    Reply earlier = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("16:20"), QStringLiteral("735100102")));
    QCOMPARE(earlier.status, 201);
    QCOMPARE(earlier.json["data"]["queue_number"], 1);
    // The first booking was made by a new visitor, so its reply carries a session, which is used
    // to read that patient's record.
    const QByteArray access = QByteArray::fromStdString(booked.json["data"]["auth_tokens"]["access"].get<std::string>());
    // The first reply still says 1, so the current number has to be read from the record: 16:20 is
    // now number 1 and 17:00 has moved to 2.
    QCOMPARE(appointmentWithId(appointmentsOf(*m_client, access), booked.json["data"]["id"])["queue_number"], 2);
}

void TestSandboxAppointments::guestBookingOpensAccount()
{
    // The whole directory entry is kept, because the names, specialization and fee in the booking
    // are compared with it and not with fixed values.
    const Json doctor = doctorNamed(*m_client, QStringLiteral("Dina Al-Khamiri"));
    QVERIFY(doctor.is_object());
    const QDate date = nextWeekday(Monday);
    // The phone has its country code and spaces, and the name has spaces around it. The checks
    // below expect "735100200" and the trimmed name.
    Json body = bookingBody(doctor["id"].get<qint64>(), date, QStringLiteral("17:20"), QStringLiteral("+967 735 100 200"),
        QStringLiteral("  سلمى عبده القباطي "));

    Reply reply = m_client->post(QStringLiteral("api/appointments/"), body);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.message(), QStringLiteral("تم حجز الموعد بنجاح"));
    // A copy, so that the tokens can be erased from it further down without changing the reply.
    Json data = reply.json["data"];
    QVERIFY(data["id"].is_number_integer());
    QCOMPARE(data["doctor_id"], doctor["id"]);
    QCOMPARE(data["doctor_name"], doctor["full_name_ar"]);
    // An ordered_json object also compares the order of its keys, so the reply has to list these
    // four in this order.
    QCOMPARE(data["doctor"], Json({{"id", doctor["id"]}, {"full_name", doctor["full_name"]},
                                 {"full_name_ar", doctor["full_name_ar"]}, {"specialization", doctor["specialization"]}}));
    QCOMPARE(data["date"], isoDate(date));
    QCOMPARE(data["time"], "17:20");
    QCOMPARE(data["status"], "scheduled");
    QCOMPARE(data["chief_complaint"], body["chief_complaint"]);
    // Checked first, because get<double>() throws on a fee sent as text.
    QVERIFY(data["fees_collected"].is_number());
    QCOMPARE(data["fees_collected"].get<double>(), doctor["consultation_fee"].get<double>());
    // The first booking of this doctor's day; guestBookingForExistingPhone() adds a later time on
    // the same Monday.
    QCOMPARE(data["queue_number"], 1);
    QCOMPARE(data["patient_name"], "سلمى عبده القباطي");

    // A session for the account opened with the booking.
    const Json tokens = data["auth_tokens"];
    QVERIFY(tokens["access"].is_string() && tokens["refresh"].is_string() && tokens["access"] != tokens["refresh"]);
    const Json &profile = tokens["user_profile"];
    QCOMPARE(profile["username"], "735100200");
    QCOMPARE(profile["phone_number"], "735100200");
    // The trimmed name is split at its first space: the first word is the first name, and the
    // remaining two together are the last name.
    QCOMPARE(profile["first_name"], "سلمى");
    QCOMPARE(profile["last_name"], "عبده القباطي");
    QCOMPARE(profile["full_name"], "سلمى عبده القباطي");
    QCOMPARE(profile["role"], "PATIENT");
    const QByteArray access = QByteArray::fromStdString(tokens["access"].get<std::string>());
    // Proves that the access token works and that the profile sent with the booking is the same as
    // the one the profile endpoint returns.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["data"], profile);

    // The phone number is the new account's password.
    const auto [signedIn, refresh] = m_client->login(QStringLiteral("+967735100200"), QStringLiteral("735100200"));
    QVERIFY(!signedIn.isEmpty());
    // The health record lists appointments without tokens. With them removed, the rest of the
    // booking must match the record's single entry key for key.
    data.erase("auth_tokens");
    QCOMPARE(appointmentsOf(*m_client, signedIn), Json::array({data}));
}

void TestSandboxAppointments::guestBookingForExistingPhone()
{
    const QString phone = QStringLiteral("735100300");
    // The password differs from the phone on purpose, so the sign-ins below can tell whether the
    // booking reset it.
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("own-pass-300")));
    // The booking that follows sends the phone as 0735100300. The leading zero has to be dropped
    // for it to reach the account registered above.
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Dina Al-Khamiri"));

    // Knowing a phone number books for its account but does not sign in as it.
    Reply reply = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, nextWeekday(Monday), QStringLiteral("18:00"), QStringLiteral("0") + phone));
    QCOMPARE(reply.status, 201);
    QVERIFY(!reply.json["data"].contains("auth_tokens"));
    // Searches the raw text, so a token under any other key containing that word would be noticed
    // too.
    QVERIFY(!reply.body.contains("access"));

    QVERIFY(m_client->login(phone, phone).first.isEmpty()); // the password stays the patient's own
    const auto [access, refresh] = m_client->login(phone, QStringLiteral("own-pass-300"));
    QVERIFY(!access.isEmpty());
    // The booking is in the existing account's record even though the visitor who made it got no
    // session.
    QCOMPARE(appointmentsOf(*m_client, access), Json::array({reply.json["data"]}));
}

void TestSandboxAppointments::signedInBooking()
{
    const QString phone = QStringLiteral("735100400");
    // Registered first, so that the booking is made with a session from an ordinary sign-in.
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("pass-400")));
    const auto [access, refresh] = m_client->login(phone, QStringLiteral("pass-400"));
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Fatima Al-Sallal"));
    const QDate date = nextWeekday(Monday);

    // Booked for a relative's number: the appointment is still the signed-in patient's.
    const QString relative = QStringLiteral("735100499");
    Reply reply = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:40"), relative, QStringLiteral("نورة الشرعبي")), access);
    QCOMPARE(reply.status, 201);
    QVERIFY(!reply.json["data"].contains("auth_tokens"));
    QCOMPARE(reply.json["data"]["patient_name"], "نورة الشرعبي");
    // The record must hold exactly this booking, although both the name and the phone in it are
    // the relative's.
    QCOMPARE(appointmentsOf(*m_client, access), Json::array({reply.json["data"]}));
    // No account was opened for the relative's number either, unlike for a visitor's.
    QVERIFY(m_client->login(relative, relative).first.isEmpty());

    // A session that is no longer valid is refused rather than taken for a visitor.
    Reply stale = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("18:00"), phone), QByteArray(64, 'a'));
    QCOMPARE(stale.status, 401);
    // Had the request been handled as a visitor's booking, 18:00 would be gone from the list.
    QVERIFY(freeSlots(*m_client, doctorId, date).contains(QStringLiteral("18:00")));
}

void TestSandboxAppointments::bookingRefused_data()
{
    QTest::addColumn<QByteArray>("change"); // JSON keys that replace those of a valid booking
    QTest::addColumn<QString>("message");

    // Hamoud Al-Dhabbi works Saturday, Tuesday and Thursday, 16:00-20:00.
    const auto change = [](const Json &keys) { return QByteArray::fromStdString(keys.dump()); };
    // In each row a single key differs from a valid booking, so the message can only come from
    // that key.
    QTest::newRow("before the hours") << change({{"time", "13:00"}}) << outsideHours;
    // Within the hours, but not one of the 20-minute times, which go from 16:00 to 16:20.
    QTest::newRow("between two times") << change({{"time", "16:10"}}) << outsideHours;
    // The end of the hours is not bookable; the last time is 19:40.
    QTest::newRow("end of the hours") << change({{"time", "20:00"}}) << outsideHours;
    // 16:20 is free, but the time has to be written exactly as the list of free times gives it.
    QTest::newRow("time with seconds") << change({{"time", "16:20:00"}}) << outsideHours;
    QTest::newRow("day without hours") << change({{"date", isoDate(nextWeekday(Sunday))}}) << outsideHours;
    QTest::newRow("no time") << change({{"time", ""}}) << QStringLiteral("يرجى تحديد وقت الموعد من الأوقات المتاحة");
    // A Saturday at least a week ago. The doctor works on that day, so the date is refused for
    // being past and not for lying outside the hours.
    QTest::newRow("past date") << change({{"date", isoDate(nextWeekday(Saturday).addDays(-14))}})
                               << QStringLiteral("لا يمكن حجز موعد في تاريخ سابق");
    QTest::newRow("impossible date") << change({{"date", "2031-02-29"}}) << badDate;
    // The message is the one for free times, but the status is not: a booking answers 400 here,
    // where freeTimesRefused() expects 404.
    QTest::newRow("unknown doctor") << change({{"doctor_id", 99999}}) << noSuchDoctor;
    // A missing choice has its own message, apart from that for an id that does not exist.
    QTest::newRow("no doctor") << change({{"doctor_id", nullptr}}) << QStringLiteral("يرجى اختيار الطبيب المعالج");
    QTest::newRow("blank name") << change({{"patient_name", "   "}}) << QStringLiteral("يرجى إدخال اسم المريض");
    QTest::newRow("eight-digit phone") << change({{"patient_phone", "73510050"}})
                                       << QStringLiteral("رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
    QTest::newRow("landline") << change({{"patient_phone", "01412345"}})
                              << QStringLiteral("رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
}

void TestSandboxAppointments::bookingRefused()
{
    QFETCH(QByteArray, change);
    QFETCH(QString, message);

    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Hamoud Al-Dhabbi"));
    const QDate date = nextWeekday(Saturday);
    const QString phone = QStringLiteral("735100500");
    Json body = bookingBody(doctorId, date, QStringLiteral("16:20"), phone);
    // Overwrites only the keys it names: {"time": "13:00"} changes the time and leaves the date,
    // doctor, name and phone valid.
    body.update(Json::parse(change.toStdString()));
    const QStringList before = freeSlots(*m_client, doctorId, date);
    // Makes sure the unchanged booking would find its time free, so a refusal can't come from a
    // taken slot.
    QVERIFY(before.contains(QStringLiteral("16:20")));

    Reply reply = m_client->post(QStringLiteral("api/appointments/"), body);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // Nothing was booked and no account was opened.
    QCOMPARE(freeSlots(*m_client, doctorId, date), before);
    // Rows share this phone, so an account opened by an earlier row would make the sign-in succeed
    // here and in the rows after it.
    QVERIFY(m_client->login(phone, phone).first.isEmpty());
}

void TestSandboxAppointments::patientEndpointsNeedSession_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("health record") << QByteArray("GET") << QStringLiteral("api/patient/my-health-record/");
    QTest::newRow("live queue") << QByteArray("GET") << QStringLiteral("api/patient/live-queue-today/");
    // Whether appointment 1 exists or whose it is does not matter: the session is checked first.
    QTest::newRow("cancel") << QByteArray("POST") << QStringLiteral("api/patient/appointments/1/cancel/");
}

void TestSandboxAppointments::patientEndpointsNeedSession()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);

    // No token and an unknown token of 64 letters must be answered alike, with the same status and
    // message.
    for (const QByteArray &token : {QByteArray(), QByteArray(64, 'b')}) {
        Reply reply = method == "GET" ? m_client->get(path, token)
                                      : m_client->post(path, QByteArray(R"({"reason":"x"})"), token);
        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.message(), QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً"));
    }
}

void TestSandboxAppointments::cancellation()
{
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ibtisam Al-Hamdani"));
    const QDate date = nextWeekday(Wednesday);
    const QString phone = QStringLiteral("735100600");
    Reply first = m_client->post(QStringLiteral("api/appointments/"), bookingBody(doctorId, date, QStringLiteral("17:00"), phone));
    QCOMPARE(first.status, 201);
    // The first booking opens the account, so its reply brings the session used for the second
    // booking and the cancellation.
    const QByteArray access = QByteArray::fromStdString(first.json["data"]["auth_tokens"]["access"].get<std::string>());
    Reply second = m_client->post(QStringLiteral("api/appointments/"), bookingBody(doctorId, date, QStringLiteral("17:20"), phone), access);
    QCOMPARE(second.status, 201);
    // 17:20 comes after 17:00 on the same day, hence number 2.
    QCOMPARE(second.json["data"]["queue_number"], 2);
    const Json firstId = first.json["data"]["id"];

    const std::string reason = "ألغي بواسطة المريض عبر تطبيق قيلورا";
    Reply cancelled = m_client->post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(firstId.get<qint64>()),
        Json{{"reason", reason}}, access);
    QCOMPARE(cancelled.status, 200);
    QCOMPARE(cancelled.json["status"], "success");
    QCOMPARE(cancelled.message(), QStringLiteral("تم إلغاء الموعد بنجاح"));
    QCOMPARE(cancelled.json["data"]["id"], firstId);
    QCOMPARE(cancelled.json["data"]["status"], "cancelled");
    QCOMPARE(cancelled.json["data"]["cancellation_reason"], reason);

    // The record shows it; its time is free again and the later booking moves up.
    const Json appointments = appointmentsOf(*m_client, access);
    // The record must hold the same entry the cancellation returned, reason included. Cancelled
    // appointments stay listed.
    QCOMPARE(appointmentWithId(appointments, firstId), cancelled.json["data"]);
    QCOMPARE(appointmentWithId(appointments, second.json["data"]["id"])["status"], "scheduled");
    // A cancelled appointment no longer counts in the queue: with 17:00 gone, 17:20 moves from 2
    // to 1.
    QCOMPARE(appointmentWithId(appointments, second.json["data"]["id"])["queue_number"], 1);
    QVERIFY(freeSlots(*m_client, doctorId, date).contains(QStringLiteral("17:00")));
    // Books the time for another patient, which shows that it is really free and not merely listed
    // as such.
    Reply rebooked = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100601")));
    QCOMPARE(rebooked.status, 201);
}

void TestSandboxAppointments::cancelRefused_data()
{
    QTest::addColumn<QString>("status");   // of the appointment to cancel
    QTest::addColumn<QString>("owner");    // its patient's phone
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("message");

    // The rows share one doctor and one day, so each appointment gets a time of its own.
    const QString me = QStringLiteral("735100700");
    QTest::newRow("already cancelled") << QStringLiteral("cancelled") << me << QStringLiteral("09:00") << 400
                                       << QStringLiteral("هذا الموعد ملغي مسبقاً");
    QTest::newRow("completed") << QStringLiteral("completed") << me << QStringLiteral("09:20") << 400
                               << QStringLiteral("لا يمكن إلغاء موعد مكتمل");
    QTest::newRow("with the doctor") << QStringLiteral("with_doctor") << me << QStringLiteral("09:40") << 400
                                     << QStringLiteral("لا يمكن إلغاء الموعد أثناء المعاينة");
    // Gives the same 404 and message as an id that does not exist, so the answer does not reveal
    // that the appointment is there.
    QTest::newRow("another patient's") << QStringLiteral("scheduled") << QStringLiteral("735100701")
                                       << QStringLiteral("10:00") << 404 << QStringLiteral("الموعد غير موجود");
    // The empty status marks the row without an appointment; cancelRefused() then tries an id that
    // was not created.
    QTest::newRow("unknown") << QString() << me << QString() << 404 << QStringLiteral("الموعد غير موجود");
}

void TestSandboxAppointments::cancelRefused()
{
    QFETCH(QString, status);
    QFETCH(QString, owner);
    QFETCH(QString, time);
    QFETCH(int, httpStatus);
    QFETCH(QString, message);

    const QString me = QStringLiteral("735100700");
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Rasha Al-Yafei"));
    // In the last two rows the test creates no appointment for this patient, so the account the
    // sign-in below needs has to come from here. The result is ignored because later rows find the
    // account already open.
    m_client->registerPatient(me, me); // once, for the first row
    Json appointment = Json{{"id", 999999}};
    if (!status.isEmpty()) {
        // Made through the admin channel, since a normal booking starts as "scheduled" and these
        // rows need other states.
        appointment = adminAppointment(*m_sandbox, owner, doctorId, isoDate(nextWeekday(Saturday)), time, status);
        QVERIFY(appointment.is_object());
    }

    const auto [access, refresh] = m_client->login(me, me);
    QVERIFY(!access.isEmpty());
    Reply reply = m_client->post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(appointment["id"].get<qint64>()),
        Json{{"reason", "لم أعد بحاجة للموعد"}}, access);
    QCOMPARE(reply.status, httpStatus);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // The appointment is as it was.
    if (!status.isEmpty()) {
        // Signed in as the owner, because in the row with another patient's appointment it is not
        // in this patient's record. Both accounts have the phone as their password.
        const auto [ownerAccess, ownerRefresh] = m_client->login(owner, owner);
        // Compares the whole entry, so a changed status or an added reason would show.
        QCOMPARE(appointmentWithId(appointmentsOf(*m_client, ownerAccess), appointment["id"]), appointment);
    }
}

void TestSandboxAppointments::healthRecordNewestFirst()
{
    const QString phone = QStringLiteral("735100800");
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ghassan Al-Attas"));
    const QDate today = QDate::currentDate();
    // Made in an order that is neither date nor time order: the later time of
    // one day is made first.
    const QList<std::pair<QDate, QString>> visits = {{today.addDays(10), QStringLiteral("11:00")},
        {today.addDays(-30), QStringLiteral("10:00")}, {today, QStringLiteral("08:00")},
        {today.addDays(10), QStringLiteral("09:00")}, {today.addDays(-2), QStringLiteral("12:00")}};
    // The first of these also opens the account, with the phone as its password, which the sign-in
    // below uses.
    for (const auto &[date, time] : visits)
        QVERIFY(adminAppointment(*m_sandbox, phone, doctorId, isoDate(date), time).is_object());
    // Another patient's visit the same day is not in the record.
    QVERIFY(adminAppointment(*m_sandbox, QStringLiteral("735100801"), doctorId, isoDate(today), QStringLiteral("08:20")).is_object());

    const auto [access, refresh] = m_client->login(phone, phone);
    const Json appointments = appointmentsOf(*m_client, access);
    QStringList got;
    // Date and time are joined as "yyyy-MM-dd HH:MM", a form whose text order is also its time
    // order.
    for (const auto &a : appointments)
        got << QString::fromStdString(a["date"].get<std::string>() + ' ' + a["time"].get<std::string>());
    QStringList expected;
    for (const auto &[date, time] : visits)
        expected << date.toString(Qt::ISODate) + QLatin1Char(' ') + time;
    // Descending, so the expected order is 11:00 and 09:00 in ten days, 08:00 today, 12:00 two
    // days ago and 10:00 thirty days ago.
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QCOMPARE(got, expected);
}

// The demo account has something in each tab of the appointments screen.
void TestSandboxAppointments::demoPatientAppointments()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    const Json appointments = appointmentsOf(*m_client, access);
    QVERIFY(appointments.is_array());
    // ISO dates compare correctly as text, so the checks below need no parsing.
    const std::string today = isoDate(QDate::currentDate());
    QSet<QString> statuses;
    for (const auto &a : appointments) {
        const std::string status = a["status"].get<std::string>();
        statuses << QString::fromStdString(status);
        QVERIFY(hasArabic(QString::fromStdString(a["doctor_name"].get<std::string>())));
        // Completed visits lie strictly before today and scheduled ones strictly after it, so
        // neither kind may fall on today.
        if (status == "completed")
            QVERIFY(a["date"].get<std::string>() < today);
        if (status == "scheduled")
            QVERIFY(a["date"].get<std::string>() > today);
        if (status == "cancelled")
            QVERIFY(a["cancellation_reason"].is_string());
    }
    // Equal sets mean that each of the three statuses occurs and that no other one does.
    QCOMPARE(statuses, (QSet<QString>{QStringLiteral("completed"), QStringLiteral("cancelled"), QStringLiteral("scheduled")}));
}

void TestSandboxAppointments::liveQueue_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("me");
    // "who day time status": who is "me" or another patient's phone; day is today, tomorrow or yesterday.
    QTest::addColumn<QStringList>("bookings");
    QTest::addColumn<bool>("active");
    // The three numbers are compared only when `active` is true; in the other rows they are just
    // filled with zeros.
    QTest::addColumn<int>("yourNumber");
    QTest::addColumn<int>("serving");
    QTest::addColumn<int>("ahead");

    // Appointments on the days around today do not count, even while they are still scheduled.
    QTest::newRow("nothing today") << QStringLiteral("Basem Al-Haddad") << QStringLiteral("735100900")
                                   << QStringList{QStringLiteral("me tomorrow 08:00 scheduled"), QStringLiteral("me yesterday 08:00 scheduled")}
                                   << false << 0 << 0 << 0;
    // The patient was booked for today, but neither a finished nor a cancelled appointment is
    // active any more.
    QTest::newRow("only finished or cancelled today") << QStringLiteral("Omar Al-Kaf") << QStringLiteral("735100910")
        << QStringList{QStringLiteral("me today 08:00 completed"), QStringLiteral("me today 08:20 cancelled")} << false << 0 << 0 << 0;
    // The later booking does not count as ahead. Nobody has been called in yet, so the number
    // being served is 0.
    QTest::newRow("first in line") << QStringLiteral("Laila Al-Mikhlafi") << QStringLiteral("735100920")
        << QStringList{QStringLiteral("me today 08:00 scheduled"), QStringLiteral("735100921 today 08:20 scheduled")} << true << 1 << 0 << 0;
    // Scheduled and waiting patients count alike: two come before 08:00, which gives number 3 with
    // two ahead.
    QTest::newRow("behind two") << QStringLiteral("Reem Al-Maswari") << QStringLiteral("735100930")
        << QStringList{QStringLiteral("735100931 today 07:00 scheduled"), QStringLiteral("735100932 today 07:20 waiting"),
               QStringLiteral("me today 08:00 waiting")} << true << 3 << 0 << 2;
    // The cancelled booking gets no number, so 07:00 is 1, 07:20 is 2 and 08:00 is 3. Number 2 is
    // being served and is the only one ahead, since the finished visit no longer counts.
    QTest::newRow("after a visit and one in progress") << QStringLiteral("Sumaya Al-Jabri") << QStringLiteral("735100940")
        << QStringList{QStringLiteral("735100941 today 07:00 completed"), QStringLiteral("735100942 today 07:20 with_doctor"),
               QStringLiteral("735100943 today 07:40 cancelled"), QStringLiteral("me today 08:00 scheduled")} << true << 3 << 2 << 1;
    // Once the patient is with the doctor nobody is ahead, although number 2 at 07:20 is still
    // only scheduled.
    QTest::newRow("with the doctor now") << QStringLiteral("Murad Al-Qirshi") << QStringLiteral("735100950")
        << QStringList{QStringLiteral("735100951 today 07:00 completed"), QStringLiteral("735100952 today 07:20 scheduled"),
               QStringLiteral("me today 07:40 with_doctor")} << true << 3 << 3 << 0;
    // The patient has two appointments today, made with the later one first. The queue reports the
    // earlier, 07:20, which is number 2 behind the one at 07:00.
    QTest::newRow("earliest of the day") << QStringLiteral("Anwar Al-Kibsi") << QStringLiteral("735100960")
        << QStringList{QStringLiteral("735100961 today 07:00 waiting"), QStringLiteral("me today 09:00 scheduled"),
               QStringLiteral("me today 07:20 scheduled")} << true << 2 << 0 << 1;
}

void TestSandboxAppointments::liveQueue()
{
    QFETCH(QString, doctor);
    QFETCH(QString, me);
    QFETCH(QStringList, bookings);
    QFETCH(bool, active);
    QFETCH(int, yourNumber);
    QFETCH(int, serving);
    QFETCH(int, ahead);

    const Json doctorJson = doctorNamed(*m_client, doctor);
    QVERIFY(doctorJson.is_object());
    const QDate today = QDate::currentDate();
    for (const QString &booking : bookings) {
        // "me today 08:00 waiting" splits into who, day, time and status, so none of the four may
        // contain a space.
        const QStringList parts = booking.split(' ');
        const QString day = parts[1];
        // "today" is the server's own date, so a test that crosses midnight still agrees with it.
        const std::string date = day == QStringLiteral("today") ? "today"
            : isoDate(today.addDays(day == QStringLiteral("tomorrow") ? 1 : -1));
        // Each phone's account is opened with its first appointment. In every row at least one
        // booking is for `me`, so the sign-in below has an account to use.
        QVERIFY(adminAppointment(*m_sandbox, parts[0] == QStringLiteral("me") ? me : parts[0],
            doctorJson["id"].get<qint64>(), date, parts[2], parts[3]).is_object());
    }

    const auto [access, refresh] = m_client->login(me, me);
    Reply reply = m_client->get(QStringLiteral("api/patient/live-queue-today/"), access);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    const Json &queue = reply.json["data"];
    QCOMPARE(queue["has_active_appointment"], active);
    // Without an active appointment only the flag is checked.
    if (!active)
        return;
    QCOMPARE(queue["doctor_name"], doctorJson["full_name_ar"]);
    // The clinic's name comes from "clinic_details" when the entry has it, otherwise from
    // "clinic_name". The key is tested first because a const JSON object must not be indexed with
    // a missing key.
    const Json &clinic = doctorJson.contains("clinic_details") ? doctorJson["clinic_details"]["name"] : doctorJson["clinic_name"];
    QCOMPARE(queue["clinic_name"], clinic);
    QCOMPARE(queue["your_queue_number"], yourNumber);
    QCOMPARE(queue["current_serving_number"], serving);
    QCOMPARE(queue["patients_ahead"], ahead);
    // Twenty minutes for each patient ahead, so two ahead make 40 and none makes 0.
    QCOMPARE(queue["estimated_wait_minutes"], ahead * 20);
}

QTEST_MAIN(TestSandboxAppointments)
#include "tst_sandbox_appointments.moc"
