// The doctor directory's records and rules: reading doctors and their working
// hours, the specialty table, the directory's query, and the display helpers.

#include "features/doctors/Biography.h"
#include "features/doctors/Doctor.h"
#include "features/doctors/DoctorFilter.h"
#include "features/doctors/Specialties.h"

#include <QTest>

using namespace qelora;

namespace {

// Marks an empty optional in the expected columns. Null and empty QStrings compare equal, so
// without this text a row could not tell a field that was never set from one that holds an empty
// text.
const QString absent = QStringLiteral("<absent>");

json::Json parse(const QByteArray &text)
{
    return json::Json::parse(text.toStdString());
}

// The result is empty when readDoctor rejects the record, so a caller has to check it before
// dereferencing.
std::optional<Doctor> doctorFrom(const QByteArray &text)
{
    return json::readRecord(parse(text), readDoctor);
}

// A present but empty text stays "", since value_or replaces just the empty optional.
QString shown(const std::optional<QString> &text)
{
    return text.value_or(absent);
}

// One field of a doctor as text, so that one table covers fields of every type.
QString fieldOf(const Doctor &doctor, const QString &field)
{
    // The names tested here are those of the Doctor members, not the JSON keys: "fullName" is
    // filled from "full_name". The exception is "scheduleCount", which stands for the size of the
    // schedule list.
    if (field == u"id")
        return QString::number(doctor.id);
    if (field == u"fullName")
        return doctor.fullName;
    if (field == u"fullNameAr")
        return shown(doctor.fullNameAr);
    if (field == u"specialization")
        return doctor.specialization;
    if (field == u"profilePicture")
        return shown(doctor.profilePicture);
    // QString::number writes a floating value with up to six significant digits and no trailing
    // zeros, so 4 gives "4" and 3.75 gives "3.75". Expected values have to be written in that
    // form, also for the fee below.
    if (field == u"rating")
        return QString::number(doctor.rating);
    if (field == u"experienceYears")
        return QString::number(doctor.experienceYears);
    if (field == u"consultationFee")
        return QString::number(doctor.consultationFee);
    if (field == u"bio")
        return shown(doctor.bio);
    if (field == u"clinicName")
        return shown(doctor.clinicName);
    if (field == u"clinicAddress")
        return shown(doctor.clinicAddress);
    if (field == u"clinicPhone")
        return shown(doctor.clinicPhone);
    if (field == u"scheduleCount")
        return QString::number(doctor.schedules.size());
    // qFatal ends the program, so a misspelt field name in a table row stops the run at once, and
    // no return value is needed after it.
    qFatal("unknown field %s", qPrintable(field));
}

// The ids are joined in list order, so comparing the result checks which doctors were read, how
// many, and their order.
QStringList idsOf(const QList<Doctor> &doctors)
{
    QStringList ids;
    for (const Doctor &doctor : doctors)
        ids.append(QString::number(doctor.id));
    return ids;
}

// Items become "key=value" without percent encoding, so spaces and Arabic letters are expected
// just as typed. The order of the items is kept and is therefore part of the comparison.
QStringList flatten(const QueryItems &items)
{
    QStringList flat;
    for (const auto &[key, value] : items)
        flat.append(key + u'=' + value);
    return flat;
}

} // namespace

// Qt Test calls the private slots, and runs a slot once for each row that the slot of the same
// name with the _data suffix adds. The class has no members, so no test depends on what another
// one left behind.
class TestDoctors : public QObject
{
    Q_OBJECT

private slots:
    // A row's JSON holds just the keys the case is about; the rest of the doctor takes its
    // defaults. The second column is a name that fieldOf knows, and the third is that field's
    // text.
    void doctorFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // Defaults for missing keys and nulls.
        QTest::newRow("id missing") << QByteArray("{}") << "id" << "0";
        QTest::newRow("full name missing") << QByteArray("{}") << "fullName" << "Doctor";
        // Null counts as missing and gives the default "Doctor".
        QTest::newRow("full name null") << QByteArray(R"({"full_name":null})") << "fullName" << "Doctor";
        // The default replaces a missing or null value, not a blank one: an empty name from the
        // server is kept.
        QTest::newRow("full name empty stays empty") << QByteArray(R"({"full_name":""})") << "fullName" << "";
        QTest::newRow("specialization missing") << QByteArray("{}") << "specialization" << "General Practice";
        QTest::newRow("specialization null")
            << QByteArray(R"({"specialization":null})") << "specialization" << "General Practice";
        QTest::newRow("arabic name missing") << QByteArray("{}") << "fullNameAr" << absent;
        QTest::newRow("arabic name null") << QByteArray(R"({"full_name_ar":null})") << "fullNameAr" << absent;
        // The optional is set and holds an empty text, so shown() gives "" and not the absent
        // mark. doctorDisplayName is what later passes over such an empty name.
        QTest::newRow("arabic name empty is present") << QByteArray(R"({"full_name_ar":""})") << "fullNameAr" << "";
        QTest::newRow("picture missing") << QByteArray("{}") << "profilePicture" << absent;
        QTest::newRow("picture path")
            << QByteArray(R"({"profile_picture":"/media/d.png"})") << "profilePicture" << "/media/d.png";
        QTest::newRow("rating missing") << QByteArray("{}") << "rating" << "0";
        QTest::newRow("experience missing") << QByteArray("{}") << "experienceYears" << "0";
        QTest::newRow("fee missing") << QByteArray("{}") << "consultationFee" << "0";
        QTest::newRow("bio missing") << QByteArray("{}") << "bio" << absent;
        QTest::newRow("schedules missing") << QByteArray("{}") << "scheduleCount" << "0";
        // A null list is read as an empty one. A value of another kind, such as a text, rejects
        // the whole doctor instead.
        QTest::newRow("schedules null") << QByteArray(R"({"schedules":null})") << "scheduleCount" << "0";

        // Text forms of numbers, and numbers in text.
        QTest::newRow("id as text") << QByteArray(R"({"id":"12"})") << "id" << "12";
        QTest::newRow("id as number") << QByteArray(R"({"id":12})") << "id" << "12";
        // Digits are not picked out of a longer text: "x12" gives 0, the same as a missing id.
        QTest::newRow("id not a number") << QByteArray(R"({"id":"x12"})") << "id" << "0";
        // A number in a text field is turned into its text, 5 into "5", and does not fall back to
        // "Doctor".
        QTest::newRow("full name from number") << QByteArray(R"({"full_name":5})") << "fullName" << "5";
        QTest::newRow("rating as text") << QByteArray(R"({"rating":"4.5"})") << "rating" << "4.5";
        QTest::newRow("rating as whole number") << QByteArray(R"({"rating":4})") << "rating" << "4";
        QTest::newRow("rating as fraction") << QByteArray(R"({"rating":3.75})") << "rating" << "3.75";
        QTest::newRow("rating unparsable") << QByteArray(R"({"rating":"high"})") << "rating" << "0";
        QTest::newRow("experience as text") << QByteArray(R"({"experience_years":"7"})") << "experienceYears" << "7";
        QTest::newRow("experience as number") << QByteArray(R"({"experience_years":7})") << "experienceYears" << "7";
        // The years are read as a whole number only. Both the text "2.0" and the number 2.0 give
        // 0, not 2, while "7" and 7 give 7.
        QTest::newRow("experience text 2.0") << QByteArray(R"({"experience_years":"2.0"})") << "experienceYears" << "0";
        QTest::newRow("experience number 2.0") << QByteArray(R"({"experience_years":2.0})") << "experienceYears" << "0";
        // The text is read as a number and printed again by fieldOf, which is why "3000.00" is
        // expected as "3000".
        QTest::newRow("fee as text")
            << QByteArray(R"({"consultation_fee":"3000.00"})") << "consultationFee" << "3000";
        QTest::newRow("fee as number")
            << QByteArray(R"({"consultation_fee":1500.5})") << "consultationFee" << "1500.5";

        // The clinic: its own record names it unless that name is null.
        QTest::newRow("clinic record wins")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":{"name":"Nested"}})") << "clinicName" << "Nested";
        // The order is the nested name, then the flat clinic_name, then nothing. A null nested
        // name lets the flat one through, and so does a record that has no name key.
        QTest::newRow("clinic record with null name")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":{"name":null}})") << "clinicName" << "Flat";
        QTest::newRow("clinic record without name")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":{"address":"Sanaa"}})") << "clinicName" << "Flat";
        // An empty nested name is not null, so it still wins over "Flat" and the clinic name
        // becomes empty.
        QTest::newRow("clinic record with empty name")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":{"name":""}})") << "clinicName" << "";
        QTest::newRow("clinic name flat only") << QByteArray(R"({"clinic_name":"Flat"})") << "clinicName" << "Flat";
        QTest::newRow("clinic record null")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":null})") << "clinicName" << "Flat";
        QTest::newRow("no clinic at all") << QByteArray("{}") << "clinicName" << absent;
        QTest::newRow("null name and no flat name")
            << QByteArray(R"({"clinic_details":{"name":null}})") << "clinicName" << absent;
        QTest::newRow("clinic address")
            << QByteArray(R"({"clinic_details":{"name":"C","address":"Sanaa"}})") << "clinicAddress" << "Sanaa";
        // Unlike the name, the address has no flat form: a top-level clinic_address is not read,
        // and the field stays absent.
        QTest::newRow("clinic address without record")
            << QByteArray(R"({"clinic_name":"C","clinic_address":"Sanaa"})") << "clinicAddress" << absent;
        QTest::newRow("clinic phone")
            << QByteArray(R"({"clinic_details":{"phone":"777123456"}})") << "clinicPhone" << "777123456";
        QTest::newRow("clinic phone missing")
            << QByteArray(R"({"clinic_details":{"name":"C"}})") << "clinicPhone" << absent;
        // A clinic_details that is not an object is treated as no record at all. The doctor is
        // still read, whereas a schedules value of the wrong kind would reject it.
        QTest::newRow("clinic record not an object")
            << QByteArray(R"({"clinic_name":"Flat","clinic_details":"Nested"})") << "clinicName" << "Flat";
    }

    void doctorFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);

        const std::optional<Doctor> doctor = doctorFrom(json);
        // QVERIFY leaves the slot when it fails, so the dereference that follows is not reached
        // with an empty optional.
        QVERIFY(doctor);
        QCOMPARE(fieldOf(*doctor, field), expected);
    }

    void schedule_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("dayName");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("endTime");

        // The name of day 0, which is also the answer when the day is missing, null or unreadable.
        const QString monday = QStringLiteral("الإثنين");
        // The general text given for a number outside 0 to 6.
        const QString workingDay = QStringLiteral("يوم العمل");

        // With no keys at all the row still gets a full set of values: day 0 and the hours 17:00
        // to 22:00.
        QTest::newRow("empty row") << QByteArray("{}") << monday << "17:00" << "22:00";
        QTest::newRow("day number") << QByteArray(R"({"day_of_week":3})") << QStringLiteral("الخميس") << "17:00"
                                    << "22:00";
        QTest::newRow("day number as text")
            << QByteArray(R"({"day_of_week":"5"})") << QStringLiteral("السبت") << "17:00" << "22:00";
        // Days count from Monday as 0, so Sunday is 6. QDate::dayOfWeek counts Monday as 1 and
        // Sunday as 7, so its result cannot be used here without subtracting one.
        QTest::newRow("day 6 is Sunday") << QByteArray(R"({"day_of_week":6})") << QStringLiteral("الأحد") << "17:00"
                                         << "22:00";
        // Numbers past either end do not wrap round: 7 is not Monday and -1 is not Sunday.
        QTest::newRow("day 7") << QByteArray(R"({"day_of_week":7})") << workingDay << "17:00" << "22:00";
        QTest::newRow("day -1") << QByteArray(R"({"day_of_week":-1})") << workingDay << "17:00" << "22:00";
        // A text that is no number is read as 0 and so names Monday. That differs from a readable
        // number out of range, which gives the general text.
        QTest::newRow("day unparsable") << QByteArray(R"({"day_of_week":"Tue"})") << monday << "17:00" << "22:00";
        QTest::newRow("day null") << QByteArray(R"({"day_of_week":null})") << monday << "17:00" << "22:00";
        // A day name in the reply is taken as it stands, without translation, even though day 2
        // alone would give the Arabic name for Wednesday.
        QTest::newRow("day name wins")
            << QByteArray(R"({"day_name":"Friday","day_of_week":2})") << "Friday" << "17:00" << "22:00";
        QTest::newRow("day name null")
            << QByteArray(R"({"day_name":null,"day_of_week":1})") << QStringLiteral("الثلاثاء") << "17:00"
            << "22:00";
        // Only null or a missing key falls back to the number. An empty name is kept, so day 1
        // does not fill it in.
        QTest::newRow("day name empty") << QByteArray(R"({"day_name":"","day_of_week":1})") << "" << "17:00"
                                        << "22:00";

        // The formatted time is preferred, then the raw one, then the default. The two adjacent
        // raw literals join into one JSON object, so the comma at the end of the first is needed.
        QTest::newRow("formatted times win")
            << QByteArray(R"({"start_time_formatted":"09:00 AM","start_time":"09:00:00",)"
                          R"("end_time_formatted":"01:00 PM","end_time":"13:00:00"})")
            << monday << "09:00 AM" << "01:00 PM";
        // Raw times are passed on unchanged, seconds included.
        QTest::newRow("raw times")
            << QByteArray(R"({"start_time":"09:00:00","end_time":"13:00:00"})") << monday << "09:00:00" << "13:00:00";
        QTest::newRow("formatted times null")
            << QByteArray(R"({"start_time_formatted":null,"start_time":"08:00",)"
                          R"("end_time_formatted":null,"end_time":"12:00"})")
            << monday << "08:00" << "12:00";
        QTest::newRow("times null") << QByteArray(R"({"start_time":null,"end_time":null})") << monday << "17:00"
                                    << "22:00";
        // The start and the end fall back separately: the missing start takes 17:00 while the
        // given end stays 23:30.
        QTest::newRow("only end") << QByteArray(R"({"end_time":"23:30"})") << monday << "17:00" << "23:30";
    }

    void schedule()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, dayName);
        QFETCH(QString, startTime);
        QFETCH(QString, endTime);

        const std::optional<DoctorSchedule> row = json::readRecord(parse(json), readDoctorSchedule);
        QVERIFY(row);
        QCOMPARE(row->dayName, dayName);
        QCOMPARE(row->startTime, startTime);
        QCOMPARE(row->endTime, endTime);
    }

    void weekdays_data()
    {
        // The column type has to match the type in QFETCH exactly, which is why the rows below
        // wrap their numbers in qint64.
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QString>("name");

        QTest::newRow("0") << qint64(0) << QStringLiteral("الإثنين");
        QTest::newRow("1") << qint64(1) << QStringLiteral("الثلاثاء");
        QTest::newRow("2") << qint64(2) << QStringLiteral("الأربعاء");
        QTest::newRow("3") << qint64(3) << QStringLiteral("الخميس");
        QTest::newRow("4") << qint64(4) << QStringLiteral("الجمعة");
        QTest::newRow("5") << qint64(5) << QStringLiteral("السبت");
        QTest::newRow("6") << qint64(6) << QStringLiteral("الأحد");
        QTest::newRow("7") << qint64(7) << QStringLiteral("يوم العمل");
        QTest::newRow("-1") << qint64(-1) << QStringLiteral("يوم العمل");
        // The value is 4294967296. Cut to 32 bits it would become 0 and name Monday, so this row
        // shows that the whole 64-bit number is checked against the range.
        QTest::newRow("beyond 32 bits") << (qint64(1) << 32) << QStringLiteral("يوم العمل");
    }

    void weekdays()
    {
        QFETCH(qint64, day);
        QFETCH(QString, name);
        QCOMPARE(weekdayName(day), name);
    }

    // The reply puts day 4 before day 0 with a named row between them, so a list sorted by day
    // would fail here.
    void schedulesKeepReplyOrder()
    {
        const std::optional<Doctor> doctor = doctorFrom(
            R"({"id":4,"schedules":[{"day_of_week":4},{"day_name":"Extra"},{"day_of_week":0,"start_time":"10:00"}]})");
        QVERIFY(doctor);
        QCOMPARE(doctor->schedules.size(), 3);
        QCOMPARE(doctor->schedules.at(0).dayName, QStringLiteral("الجمعة"));
        QCOMPARE(doctor->schedules.at(1).dayName, QStringLiteral("Extra"));
        QCOMPARE(doctor->schedules.at(2).startTime, QStringLiteral("10:00"));
        QCOMPARE(doctor->scheduleList().size(), 3);
        // scheduleList holds the rows as variants. A variant of another type would convert to a
        // default DoctorSchedule, so finding "Extra" shows that the type and the position are both
        // right.
        QCOMPARE(doctor->scheduleList().at(1).value<DoctorSchedule>().dayName, QStringLiteral("Extra"));
    }

    // A bad schedule is not dropped from the list: one entry that is not an object rejects the
    // whole doctor, even after a good entry. Lists of doctors then leave that doctor out and keep
    // the others.
    void scheduleThatIsNotAnObjectSpoilsTheDoctor()
    {
        QVERIFY(!doctorFrom(R"({"id":4,"schedules":[{"day_of_week":4},"Monday"]})"));
        QVERIFY(!doctorFrom(R"({"id":4,"schedules":"Monday"})"));
    }

    // Pins the keys and their order, then the titles and icons of the first row, one from the
    // middle and the last. A specialty that is added or moved has to be changed here as well.
    void specialtyTable()
    {
        const QStringList keys = {
            QString(),         QStringLiteral("orthopedics"),        QStringLiteral("cardiology"),
            QStringLiteral("internal_medicine"), QStringLiteral("pediatrics"), QStringLiteral("general_surgery"),
            QStringLiteral("obgyn"),             QStringLiteral("ophthalmology"),
            QStringLiteral("ent_otolaryngology"), QStringLiteral("dermatology"), QStringLiteral("neurology"),
            QStringLiteral("urology"),           QStringLiteral("dentistry_orthodontics"),
        };
        QStringList actual;
        for (const Specialty &row : specialties())
            actual.append(row.key);
        QCOMPARE(actual, keys);

        // The row for all specialties has an empty key and comes first. The list query test relies
        // on this when it takes first().key to mean no specialty filter.
        const Specialty &all = specialties().first();
        QCOMPARE(all.titleAr, QStringLiteral("الكل"));
        QCOMPARE(all.titleEn, QStringLiteral("All Specialties"));
        QCOMPARE(all.icon, QStringLiteral("medical_services"));
        // Index 6 holds because the key list was compared above; a failed comparison would already
        // have left the slot.
        const Specialty &obgyn = specialties().at(6);
        QCOMPARE(obgyn.titleAr, QStringLiteral("النساء والولادة"));
        QCOMPARE(obgyn.titleEn, QStringLiteral("Obstetrics & Gynecology"));
        QCOMPARE(obgyn.icon, QStringLiteral("pregnant_woman"));
        const Specialty &dentistry = specialties().last();
        QCOMPARE(dentistry.titleAr, QStringLiteral("طب وجراحة الأسنان"));
        QCOMPARE(dentistry.titleEn, QStringLiteral("Dentistry"));
        QCOMPARE(dentistry.icon, QStringLiteral("masks"));
    }

    // A title is found by comparing the whole key without regard to case. A text that matches no
    // key comes back unchanged, so free text from the server can still be shown.
    void specialtyTitles_data()
    {
        QTest::addColumn<QString>("specialization");
        QTest::addColumn<QString>("title");

        QTest::newRow("exact key") << "cardiology" << QStringLiteral("القلب والأوعية الدموية");
        QTest::newRow("upper case") << "CARDIOLOGY" << QStringLiteral("القلب والأوعية الدموية");
        QTest::newRow("mixed case") << "Dentistry_Orthodontics" << QStringLiteral("طب وجراحة الأسنان");
        QTest::newRow("ENT key") << "ent_otolaryngology" << QStringLiteral("الأنف والأذن والحنجرة");
        QTest::newRow("unknown kept") << "General Practice" << "General Practice";
        // "cardio" is the start of a key but not a whole one, so it is returned as given.
        QTest::newRow("prefix is not a match") << "cardio" << "cardio";
        QTest::newRow("english title is not a key") << "Cardiology Dept" << "Cardiology Dept";
        // An empty text equals the key of the first row and so gets that row's title, not an empty
        // one.
        QTest::newRow("empty is the all row") << "" << QStringLiteral("الكل");
    }

    void specialtyTitles()
    {
        QFETCH(QString, specialization);
        QFETCH(QString, title);
        QCOMPARE(specialtyTitle(specialization), title);
    }

    void displayName_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QString>("name");

        // One record serves both locales, so that the flag alone decides which name is expected.
        const QByteArray both = R"({"full_name":"Ali Saleh","full_name_ar":"علي صالح"})";
        QTest::newRow("arabic locale") << both << true << QStringLiteral("علي صالح");
        QTest::newRow("other locale") << both << false << "Ali Saleh";
        // The reader keeps the empty Arabic name as present; the fallback to the full name happens
        // in doctorDisplayName.
        QTest::newRow("arabic name empty")
            << QByteArray(R"({"full_name":"Ali Saleh","full_name_ar":""})") << true << "Ali Saleh";
        QTest::newRow("arabic name missing") << QByteArray(R"({"full_name":"Ali Saleh"})") << true << "Ali Saleh";
        // The name shown is the reader's default for a missing full_name, so even an empty record
        // has something to display.
        QTest::newRow("nothing at all") << QByteArray("{}") << true << "Doctor";
    }

    void displayName()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, arabic);
        QFETCH(QString, name);

        const std::optional<Doctor> doctor = doctorFrom(json);
        QVERIFY(doctor);
        QCOMPARE(doctorDisplayName(*doctor, arabic), name);
    }

    void bio_data()
    {
        // A QString column cannot carry an empty optional, so this flag does. When it is false the
        // bio column is ignored and splitBio gets nullopt.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("bio");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");

        QTest::newRow("absent") << false << QString() << "" << "";
        QTest::newRow("empty") << true << "" << "" << "";
        // Without any marker the whole text counts as Arabic, with the white space at both ends
        // removed.
        QTest::newRow("no markers") << true << QStringLiteral("  طبيب قلب\n") << QStringLiteral("طبيب قلب") << "";
        QTest::newRow("AR and EN headings")
            << true << QStringLiteral("## [AR]\nطبيب قلب\n\n### [EN]\nCardiologist\n") << QStringLiteral("طبيب قلب")
            << "Cardiologist";
        // Headings of level 2 and level 3 both work for either language, and the text may follow
        // the tag on the same line.
        QTest::newRow("level 3 AR heading")
            << true << QStringLiteral("### [AR] طبيب\n## [EN] Doctor") << QStringLiteral("طبيب") << "Doctor";
        // The Arabic part needs no marker of its own: what stands before the English marker is
        // Arabic.
        QTest::newRow("Biography tag")
            << true << QStringLiteral("نبذة\nBiography [EN]\nCardiologist") << QStringLiteral("نبذة")
            << "Cardiologist";
        // Any run of spaces and tabs may stand between the word and the tag, and the marker need
        // not begin a line.
        QTest::newRow("Biography tag with wide space")
            << true << QStringLiteral("نبذة Biography \t [EN] Cardiologist") << QStringLiteral("نبذة")
            << "Cardiologist";
        // No white space is needed between the hashes and the tag or around the marker.
        QTest::newRow("heading without space")
            << true << QStringLiteral("طبيب##[EN]Doctor") << QStringLiteral("طبيب") << "Doctor";
        // AR markers are removed wherever they stand in the Arabic part, here at the start and at
        // the end, not just the first one.
        QTest::newRow("only AR") << true << QStringLiteral("## [AR]\nطبيب قلب ##[AR]") << QStringLiteral("طبيب قلب")
                                 << "";
        // A bare [EN] does not split the text; it has to follow a heading of level 2 or 3 or the
        // word Biography.
        QTest::newRow("EN tag without heading")
            << true << QStringLiteral("طبيب [EN] Doctor") << QStringLiteral("طبيب [EN] Doctor") << "";
        // A single hash makes no marker, so the English line stays in the Arabic part together
        // with its line break.
        QTest::newRow("level 1 heading is no marker")
            << true << QStringLiteral("## [AR] طبيب\n# [EN] Doctor") << QStringLiteral("طبيب\n# [EN] Doctor") << "";
        QTest::newRow("only EN") << true << QStringLiteral("### [EN]\n Cardiologist ") << "" << "Cardiologist";
        // The first EN marker ends the Arabic part, and the next one ends the English part.
        // "Second" and "Third" therefore appear in neither.
        QTest::newRow("several EN markers")
            << true << QStringLiteral("طبيب\n### [EN] First\n## [EN] Second\nBiography [EN] Third")
            << QStringLiteral("طبيب") << "First";
        // AR markers are removed from the Arabic part alone. After the EN marker such a tag is
        // ordinary text and does not switch back to Arabic.
        QTest::newRow("AR marker inside EN section is kept")
            << true << QStringLiteral("طبيب ### [EN] Doctor ## [AR] x") << QStringLiteral("طبيب") << "Doctor ## [AR] x";
    }

    void bio()
    {
        QFETCH(bool, present);
        QFETCH(QString, bio);
        QFETCH(QString, arabic);
        QFETCH(QString, english);

        const BioParts parts = splitBio(present ? std::optional<QString>(bio) : std::nullopt);
        QCOMPARE(parts.arabic, arabic);
        QCOMPARE(parts.english, english);
    }

    void listQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("specialty");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("items");

        // The page is sent even when it is the first, while an empty query or specialty adds no
        // item.
        QTest::newRow("initial filter") << "" << "" << 1 << QStringList{"page=1"};
        QTest::newRow("spaces only") << "   " << "" << 1 << QStringList{"page=1"};
        // A blank query is left out, but any other is sent untrimmed, so the spaces around the
        // name have to appear in the expected item.
        QTest::newRow("query as typed")
            << QStringLiteral(" علي ") << "" << 1 << QStringList{QStringLiteral("q= علي "), "page=1"};
        QTest::newRow("specialty") << "" << "cardiology" << 1 << QStringList{"specialty=cardiology", "page=1"};
        QTest::newRow("all specialties") << "" << specialties().first().key << 1 << QStringList{"page=1"};
        QTest::newRow("both") << "Ali" << "urology" << 1 << QStringList{"q=Ali", "specialty=urology", "page=1"};
        QTest::newRow("a following page") << "Ali" << "" << 3 << QStringList{"q=Ali", "page=3"};
    }

    void listQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, specialty);
        QFETCH(int, page);
        QFETCH(QStringList, items);

        DoctorFilter filter;
        filter.query = query;
        filter.specialty = specialty;
        filter.page = page;
        QCOMPARE(flatten(doctorListQuery(filter)), items);
    }

    void pagesOfTheDirectory_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("doctors");
        // Zero says that no page follows.
        QTest::addColumn<int>("nextPage");

        const QByteArray two = "[{\"id\": 1, \"full_name\": \"A\"}, {\"id\": 2, \"full_name\": \"B\"}]";
        // The argument is pasted in as raw JSON, so a link has to bring its own quotes: null makes
        // a JSON null, and a pair of quotes makes an empty text.
        const auto page = [&two](const QByteArray &next) { return "{\"next\": " + next + ", \"results\": " + two + "}"; };
        QTest::newRow("more after the first page") << page("\"https://x/api/public/doctors/?page=2\"") << 1 << 2 << 2;
        QTest::newRow("more after the second page") << page("\"https://x/api/public/doctors/?page=3\"") << 2 << 2 << 3;
        QTest::newRow("the last page") << page("null") << 3 << 2 << 0;
        QTest::newRow("an empty next") << page("\"\"") << 1 << 2 << 0;
        // Only a text counts as a link. The number 2 is not taken for the next page, and the
        // answer is 0.
        QTest::newRow("next that is not text") << page("2") << 1 << 2 << 0;
        // A list without the paging object is read as the one and only page.
        QTest::newRow("a bare list") << two << 1 << 2 << 0;
        // The link is there, but without results no next page is given, so a caller following
        // nextPage stops here.
        QTest::newRow("no results") << QByteArray("{\"next\": \"https://x/?page=2\"}") << 1 << 0 << 0;
        // The 7 is skipped without spoiling the page: doctor 1 is kept and page 2 still follows.
        QTest::newRow("a bad row is left out")
            << QByteArray("{\"next\": \"https://x/?page=2\", \"results\": [{\"id\": 1}, 7]}") << 1 << 1 << 2;
    }
    void pagesOfTheDirectory()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, page);
        const RecordPage<Doctor> read = readDoctorPage(json::Json::parse(data.toStdString()), page);
        // QTEST compares with the current row's column of the given name, and both sides must have
        // the same type. The size is cast because the column was declared as int.
        QTEST(int(read.items.size()), "doctors");
        QTEST(read.nextPage, "nextPage");
    }

    void filterUpdates()
    {
        const DoctorFilter initial;
        QCOMPARE(initial.query, QString());
        QCOMPARE(initial.specialty, QString());
        QCOMPARE(initial.page, 1);

        const DoctorFilter searched = initial.withQuery(QStringLiteral("Ali"));
        const DoctorFilter narrowed = searched.withSpecialty(QStringLiteral("neurology"));
        // The withQuery call above returned a changed copy, so the first filter still equals a
        // fresh one.
        QCOMPARE(initial, DoctorFilter());
        QCOMPARE(searched.query, QStringLiteral("Ali"));
        QCOMPARE(searched.specialty, QString());
        QCOMPARE(narrowed.query, QStringLiteral("Ali"));
        QCOMPARE(narrowed.specialty, QStringLiteral("neurology"));
        QVERIFY(narrowed != searched);
        // Clearing the query keeps the specialty, and clearing the specialty keeps the query.
        QCOMPARE(narrowed.withQuery(QString()).specialty, QStringLiteral("neurology"));
        QCOMPARE(narrowed.withSpecialty(QString()).query, QStringLiteral("Ali"));
    }

    // An empty list is the answer both when there are no doctors and when the reply cannot be
    // used, so a caller cannot tell the two apart from the result.
    void listFromReply_data()
    {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("paged results")
            << QByteArray(R"({"status":"success","data":{"count":2,"results":[{"id":1},{"id":2}]}})")
            << QStringList{"1", "2"};
        QTest::newRow("plain list") << QByteArray(R"({"status":"success","data":[{"id":3},{"id":4}]})")
                                    << QStringList{"3", "4"};
        QTest::newRow("results null") << QByteArray(R"({"status":"success","data":{"results":null}})")
                                      << QStringList{};
        // An object without results is not taken for a single doctor, even though it has an id.
        QTest::newRow("object without results") << QByteArray(R"({"status":"success","data":{"id":5}})")
                                                << QStringList{};
        QTest::newRow("results not a list")
            << QByteArray(R"({"status":"success","data":{"results":"none"}})") << QStringList{};
        QTest::newRow("empty results") << QByteArray(R"({"status":"success","data":{"results":[]}})")
                                       << QStringList{};
        QTest::newRow("data string") << QByteArray(R"({"status":"success","data":"doctors"})") << QStringList{};
        QTest::newRow("data null") << QByteArray(R"({"status":"success","data":null})") << QStringList{};
        QTest::newRow("data missing") << QByteArray(R"({"status":"success"})") << QStringList{};
        // The data is read only when the status is exactly "success". Another status, a missing
        // one or a different case gives an empty list, whatever the data holds.
        QTest::newRow("not success") << QByteArray(R"({"status":"error","data":[{"id":1}]})") << QStringList{};
        QTest::newRow("status missing") << QByteArray(R"({"data":[{"id":1}]})") << QStringList{};
        QTest::newRow("status in other case") << QByteArray(R"({"status":"Success","data":[{"id":1}]})")
                                              << QStringList{};
        // The paging reader accepts a bare list because it is handed the data alone. Here the
        // envelope with its status is required.
        QTest::newRow("not an envelope") << QByteArray(R"([{"id":1}])") << QStringList{};
        QTest::newRow("element not an object")
            << QByteArray(R"({"status":"success","data":[{"id":1},7,null,{"id":2}]})") << QStringList{"1", "2"};
        // The 3 among its schedules rejects doctor 1, and the list goes on with doctor 2.
        QTest::newRow("element with broken schedules")
            << QByteArray(R"({"status":"success","data":{"results":[{"id":1,"schedules":[3]},{"id":2}]}})")
            << QStringList{"2"};
    }

    void listFromReply()
    {
        QFETCH(QByteArray, envelope);
        QFETCH(QStringList, ids);
        QCOMPARE(idsOf(doctorListFromReply(parse(envelope))), ids);
    }

    // Shows that the list reader fills the nested records too, and that the specialization it
    // yields works as a key for specialtyTitle.
    void listElementsAreFullDoctors()
    {
        const QList<Doctor> doctors = doctorListFromReply(parse(
            R"({"status":"success","data":[{"id":"9","full_name":"Ali","specialization":"urology",)"
            R"("clinic_details":{"name":"Al-Amal","address":"Taiz"},"schedules":[{"day_of_week":2}]}]})"));
        QCOMPARE(doctors.size(), 1);
        const Doctor &doctor = doctors.first();
        QCOMPARE(doctor.id, 9);
        QCOMPARE(doctor.fullName, QStringLiteral("Ali"));
        QCOMPARE(specialtyTitle(doctor.specialization), QStringLiteral("المسالك البولية والذكورة"));
        QCOMPARE(doctor.clinicName, std::optional<QString>(QStringLiteral("Al-Amal")));
        QCOMPARE(doctor.clinicAddress, std::optional<QString>(QStringLiteral("Taiz")));
        QCOMPARE(doctor.schedules.size(), 1);
        QCOMPARE(doctor.schedules.first().dayName, QStringLiteral("الأربعاء"));
    }

    void gadgetProperties()
    {
        const std::optional<Doctor> doctor = doctorFrom(R"({"full_name_ar":"علي","clinic_name":"C"})");
        QVERIFY(doctor);
        const QMetaObject &meta = Doctor::staticMetaObject;
        // Looks a property up by name in the meta-object. An unknown name gives an invalid
        // variant, because indexOfProperty returns -1 for it.
        const auto read = [&](const char *name) {
            const int index = meta.indexOfProperty(name);
            return index < 0 ? QVariant() : meta.property(index).readOnGadget(&*doctor);
        };
        QCOMPARE(read("fullNameAr").toString(), QStringLiteral("علي"));
        QCOMPARE(read("bio").toString(), QString());
        // An invalid variant also converts to an empty text, so the comparison above would pass if
        // the property did not exist. This check tells an absent biography from a missing
        // property.
        QVERIFY(read("bio").isValid());
        QCOMPARE(read("clinicName").toString(), QStringLiteral("C"));
        // An absent optional reads as an empty text, so the has properties are what tells absent
        // from empty.
        QCOMPARE(read("hasClinicName").toBool(), true);
        QCOMPARE(read("hasClinicAddress").toBool(), false);
        QCOMPARE(read("specialization").toString(), QStringLiteral("General Practice"));
    }
};

// Creates a QCoreApplication, so the tests need no display. The moc file has to be included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDoctors)
#include "tst_doctors.moc"
