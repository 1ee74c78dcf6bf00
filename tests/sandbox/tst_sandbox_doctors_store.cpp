// The doctor directory's store on its own: search, paging and the doctor
// object, over a database in a temporary folder with the server's schema.
#include "areas/Areas.h"
#include "areas/doctors/Doctors.h"
#include "core/Db.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qelora::sandbox;

namespace {

// Field order matters: tests fill this struct by position, as in {"Amal Al-Saqqaf", "أمل السقاف",
// "cardiology"}, and leave the rest to the defaults. A field put in the middle would shift those
// values.
struct NewDoctor
{
    std::string fullName;
    std::string fullNameAr;
    std::string specialty;
    // Null stands for a doctor without a clinic; insertDoctor then stores null for the address and
    // phone too.
    DbValue clinic = nullptr;
    bool clinicNested = true;
    // Names the form in which the schedule days are given; the rows of doctorObject_data use
    // "day_of_week", "day_name" and "formatted".
    std::string scheduleKeys = "day_of_week";
    // A DbValue rather than a double, so that a test can store the rating as the text "4.5" and
    // expect it back as text.
    DbValue rating = 4.5;
};

// Returns what execute gives for the insert, which doctorObject uses as the new doctor's id. The
// fee is fixed at 3000, and doctorObject checks for that number.
std::int64_t insertDoctor(Db &db, const NewDoctor &d)
{
    // Values are bound by position: nine placeholders for ten columns, since the fee is written
    // into the statement. A new column needs its name, its placeholder and its value at the same
    // place in the three lists.
    return db.execute(
        "INSERT INTO doctors (full_name, full_name_ar, specialization, rating, consultation_fee, clinic_name, "
        "clinic_address, clinic_phone, clinic_nested, schedule_keys) VALUES (?, ?, ?, ?, 3000, ?, ?, ?, ?, ?)",
        {d.fullName, d.fullNameAr, d.specialty, d.rating, d.clinic,
            std::holds_alternative<std::nullptr_t>(d.clinic) ? DbValue(nullptr) : DbValue("صنعاء - شارع الزبيري"),
            std::holds_alternative<std::nullptr_t>(d.clinic) ? DbValue(nullptr) : DbValue("01-412345"),
            std::int64_t{d.clinicNested ? 1 : 0}, d.scheduleKeys});
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the set of
// doctors.
QStringList namesOf(const std::vector<Json> &doctors)
{
    QStringList names;
    for (const auto &doctor : doctors)
        names << QString::fromStdString(doctor["full_name"].get<std::string>());
    return names;
}

// "Doctor 01" ... for the numbers given.
QStringList numbered(std::initializer_list<int> numbers)
{
    QStringList names;
    // Width 2 with a zero fill turns 7 into "Doctor 07", so the names of the 45 doctors have equal
    // length.
    for (const int n : numbers)
        names << QStringLiteral("Doctor %1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

// Both ends are included: 41 to 45 gives five names. A range whose start is past its end gives an
// empty list.
QStringList numberedRange(int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << numbered({n});
    return names;
}

} // namespace

// Qt Test runs init and cleanup around each data row, so a row starts with an empty database and
// its inserts cannot reach the next one.
class TestSandboxDoctorsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void search_data();
    void search();
    void paging_data();
    void paging();
    void doctorObject_data();
    void doctorObject();

private:
    // Declared before m_db, so that on destruction the database goes first and its folder after
    // it, the same order as in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Db> m_db;
};

void TestSandboxDoctorsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("store.db")).toStdString());
    // The tables must exist before insertDoctor runs, and a new temporary folder holds no database
    // yet.
    createSchema(*m_db);
}

void TestSandboxDoctorsStore::cleanup()
{
    // The database is closed before its folder is deleted; on Windows an open file cannot be
    // removed, so the other order could leave the folder behind.
    m_db.reset();
    m_dir.reset();
}

void TestSandboxDoctorsStore::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("specialty");
    QTest::addColumn<QStringList>("names"); // in id order

    // The first row lists these names in the order in which search() inserts them, which is the id
    // order expected of the store.
    const QString maqtari = QStringLiteral("Khaled Al-Maqtari"), saqqaf = QStringLiteral("Amal Al-Saqqaf"),
                  salem = QStringLiteral("Salem Bin Break"), nadia = QStringLiteral("Nadia Al-Zubairi"),
                  hisham = QStringLiteral("Hisham Al-Aghbari");
    QTest::newRow("no filter") << "" << "" << QStringList{maqtari, saqqaf, salem, nadia, hisham};
    QTest::newRow("latin part, other case") << "MAQTARI" << "" << QStringList{maqtari};
    // This text occurs in the Arabic name alone, so the row fails if the search looks only at
    // full_name.
    QTest::newRow("arabic part") << "السقاف" << "" << QStringList{saqqaf};
    QTest::newRow("clinic name") << "النور" << "" << QStringList{hisham};
    // As an unescaped LIKE wildcard this would match the five doctors. Taken literally it matches
    // one, through the clinic name "Care 100%".
    QTest::newRow("percent sign is literal") << "%" << "" << QStringList{salem};
    // An unescaped underscore stands for any one character in LIKE and would match everybody; the
    // one real underscore is in "Ward_7".
    QTest::newRow("underscore is literal") << "_" << "" << QStringList{nadia};
    // The text is a single backslash, which none of the stored fields holds, so the right answer
    // is an empty list and not an SQL error.
    QTest::newRow("escape character is literal") << "\\" << "" << QStringList{};
    // The stored values are "cardiology" and "Cardiology", and both must be found.
    QTest::newRow("specialty in any case") << "" << "CARDIOLOGY" << QStringList{saqqaf, salem};
    QTest::newRow("specialty is matched whole") << "" << "cardio" << QStringList{};
    // Both conditions must hold. "al-" fits four doctors and "cardiology" fits Amal and Salem,
    // which leaves Amal.
    QTest::newRow("text within specialty") << "al-" << "cardiology" << QStringList{saqqaf};
    QTest::newRow("nothing matches") << "zzz" << "" << QStringList{};
}

void TestSandboxDoctorsStore::search()
{
    QFETCH(QString, text);
    QFETCH(QString, specialty);
    QFETCH(QStringList, names);

    insertDoctor(*m_db, {"Khaled Al-Maqtari", "خالد المقطري", "orthopedics", "مجمع الشفاء الطبي"});
    // No clinic is given here, so the searches also run over a row whose clinic name is null.
    insertDoctor(*m_db, {"Amal Al-Saqqaf", "أمل السقاف", "cardiology"});
    insertDoctor(*m_db, {"Salem Bin Break", "سالم بن بريك", "Cardiology", "Care 100%"});
    insertDoctor(*m_db, {"Nadia Al-Zubairi", "نادية الزبيري", "dermatology", "Ward_7"});
    insertDoctor(*m_db, {"Hisham Al-Aghbari", "هشام الأغبري", "ophthalmology", "مركز النور"});

    Doctors doctors(*m_db);
    const DoctorSearch search{text.toStdString(), specialty.toStdString()};
    QCOMPARE(doctors.count(search), names.size());
    // A limit of 100 is far above the five rows, so the page cannot cut the result and its length
    // must agree with the count above.
    QCOMPARE(namesOf(doctors.list(search, 0, 100)), names);
}

void TestSandboxDoctorsStore::paging_data()
{
    QTest::addColumn<QString>("specialty");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("limit");
    // The number of doctors that match the filter, whatever the page; it stays 45 while the pages
    // hold 20, 5 or no names.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");

    // 45 doctors: odd numbers cardiology, even numbers neurology.
    QTest::newRow("first page") << "" << 0 << 20 << 45 << numberedRange(1, 20);
    QTest::newRow("second page") << "" << 20 << 20 << 45 << numberedRange(21, 40);
    QTest::newRow("short last page") << "" << 40 << 20 << 45 << numberedRange(41, 45);
    // An offset equal to the count is the first one past the last doctor; it gives an empty page,
    // not an error.
    QTest::newRow("past the end") << "" << 45 << 20 << 45 << QStringList{};
    // The odd numbers from 1 to 45 make 23 doctors. Skipping 20 of them passes 1 to 39 and leaves
    // 41, 43 and 45, so the offset must apply after the filter.
    QTest::newRow("filtered, second page") << "cardiology" << 20 << 20 << 23 << numbered({41, 43, 45});
    // The even numbers make 22 doctors; skipping 2, 4 and 6 and taking two gives 8 and 10.
    QTest::newRow("filtered, small pages") << "neurology" << 3 << 2 << 22 << numbered({8, 10});
}

void TestSandboxDoctorsStore::paging()
{
    QFETCH(QString, specialty);
    QFETCH(int, offset);
    QFETCH(int, limit);
    QFETCH(int, count);
    QFETCH(QStringList, names);

    for (const QString &name : numberedRange(1, 45)) {
        // The last digit is enough to tell odd from even: "Doctor 10" gives 0, hence neurology.
        const bool odd = name.right(1).toInt() % 2 == 1;
        insertDoctor(*m_db, {name.toStdString(), "طبيب", odd ? "cardiology" : "neurology"});
    }

    Doctors doctors(*m_db);
    const DoctorSearch search{"", specialty.toStdString()};
    QCOMPARE(doctors.count(search), count);
    QCOMPARE(namesOf(doctors.list(search, offset, limit)), names);
}

void TestSandboxDoctorsStore::doctorObject_data()
{
    QTest::addColumn<QString>("scheduleKeys");
    QTest::addColumn<QString>("clinic"); // nested, flat or none
    QTest::addColumn<bool>("textRating");
    QTest::addColumn<QByteArray>("expected"); // the doctor's keys that depend on the row

    // The address and phone repeat the values that insertDoctor writes, so the two places must
    // change together.
    const QByteArray nested = R"("clinic_details": {"name": "مجمع الشفاء", "address": "صنعاء - شارع الزبيري", "phone": "01-412345"})";
    // The expected object has no clinic_name, and doctorObject then requires that the key be
    // absent, not merely null.
    QTest::newRow("day numbers, nested clinic") << "day_of_week" << "nested" << false
        << R"({"rating": 4.5, )" + nested + R"(, "schedules": [
               {"day_of_week": 5, "start_time": "16:00", "end_time": "20:00"},
               {"day_of_week": 0, "start_time": "09:00", "end_time": "12:00"}]})";
    // With the flat form clinic_details must be absent, although the row does store an address and
    // a phone. The rating was stored as text and must stay text.
    QTest::newRow("day names, clinic name only") << "day_name" << "flat" << true
        << QByteArray(R"({"rating": "4.5", "clinic_name": "مجمع الشفاء", "schedules": [
               {"day_name": "السبت", "start_time": "16:00", "end_time": "20:00"},
               {"day_name": "الإثنين", "start_time": "09:00", "end_time": "12:00"}]})");
    // Without a clinic both clinic keys are present and null. The hours go to a 12-hour clock:
    // 16:00 becomes 4:00 م, and noon is 12:00 م rather than ص.
    QTest::newRow("formatted hours, no clinic") << "formatted" << "none" << false
        << QByteArray(R"({"rating": 4.5, "clinic_name": null, "clinic_details": null, "schedules": [
               {"day_of_week": 5, "day_name": "السبت", "start_time": "16:00", "end_time": "20:00",
                "start_time_formatted": "4:00 م", "end_time_formatted": "8:00 م"},
               {"day_of_week": 0, "day_name": "الإثنين", "start_time": "09:00", "end_time": "12:00",
                "start_time_formatted": "9:00 ص", "end_time_formatted": "12:00 م"}]})");
}

void TestSandboxDoctorsStore::doctorObject()
{
    QFETCH(QString, scheduleKeys);
    QFETCH(QString, clinic);
    QFETCH(bool, textRating);
    QFETCH(QByteArray, expected);

    NewDoctor d{"Mohammed Al-Hakimi", "محمد الحكيمي", "cardiology"};
    d.clinic = clinic == QStringLiteral("none") ? DbValue(nullptr) : DbValue("مجمع الشفاء");
    d.clinicNested = clinic == QStringLiteral("nested");
    d.scheduleKeys = scheduleKeys.toStdString();
    d.rating = textRating ? DbValue("4.5") : DbValue(4.5);
    const std::int64_t id = insertDoctor(*m_db, d);
    // Stored Monday first; listed in the Yemeni week, Saturday first.
    for (const auto &[day, start, end] : {std::tuple{0, "09:00", "12:00"}, std::tuple{5, "16:00", "20:00"}})
        m_db->execute("INSERT INTO doctor_schedules (doctor_id, day_of_week, start_time, end_time) VALUES (?, ?, ?, ?)",
            {id, std::int64_t{day}, std::string(start), std::string(end)});

    Doctors doctors(*m_db);
    QVERIFY(doctors.exists(id));
    const auto found = doctors.find(id);
    QVERIFY(found.has_value());
    // A copy that may be changed: operator[] on it adds a null for a missing key, so such a key
    // fails the comparison below. The found object stays untouched for the comparison with the
    // list.
    Json doctor = *found;
    QCOMPARE(doctor["id"].get<std::int64_t>(), id);
    QCOMPARE(doctor["full_name_ar"], "محمد الحكيمي");
    QCOMPARE(doctor["consultation_fee"], 3000);

    // Compared without regard to key order.
    const nlohmann::json want = nlohmann::json::parse(expected.constData(), nullptr, false);
    // Parsing without exceptions marks bad text as discarded, so a typing mistake in a row's
    // expected JSON is reported here.
    QVERIFY(!want.is_discarded());
    // The loop further down looks only at expected keys, so an extra clinic key would pass it.
    // This check works in both directions.
    for (const char *key : {"clinic_name", "clinic_details"})
        QCOMPARE(doctor.contains(key), want.contains(key));
    // Dumping and parsing again drops the key order in nested objects too. Array order still
    // counts, so Saturday's entry has to come before Monday's.
    for (const auto &[key, value] : want.items())
        QVERIFY2(nlohmann::json::parse(doctor[key].dump()) == value, (key + ": " + doctor[key].dump()).c_str());

    // The list gives the same object.
    QCOMPARE(doctors.list({}, 0, 10), std::vector<Json>{*found});
    // One doctor was inserted, so the next id belongs to nobody; exists and find must agree on
    // that.
    QVERIFY(!doctors.exists(id + 1));
    QVERIFY(!doctors.find(id + 1));
}

QTEST_MAIN(TestSandboxDoctorsStore)
#include "tst_sandbox_doctors_store.moc"
