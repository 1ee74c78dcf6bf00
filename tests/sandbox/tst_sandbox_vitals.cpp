// The patient's home measurements through HTTPS and the request signature:
// the demo patient's seeded history (newest first, each type filtered by its
// query), the critical flag at the borders of each threshold, the BMI the
// server works out, the refused readings (nothing stored), and each
// patient's readings kept apart.
#include "SandboxClient.h"

#include <QtTest>

#include <set>

using namespace qelora::test;

namespace {

const QString vitalsPath = QStringLiteral("api/patient/vitals/");
// This account must start without readings: secondPatientHasNone() checks it, and the tests that
// add readings do so under it.
const QString secondPhone = QStringLiteral("771000002");
// Must name every type in the demo history, or the sum in eachTypeItsOwnList() falls short of the
// full list.
const char *const types[] = {"blood_pressure", "glucose", "weight_bmi", "spo2", "temperature"};

// The keys of every reading, in the server's order.
const std::vector<std::string> readingKeys = {"id", "vital_type", "vital_type_display", "systolic_bp",
    "diastolic_bp", "pulse_rate", "glucose_value", "glucose_context", "glucose_context_display", "weight_kg",
    "height_cm", "computed_bmi", "spo2_percent", "temperature_celsius", "notes", "is_critical_flag", "recorded_at"};

// Only a null QString means no filter. An empty but non-null text would still add "?vital_type="
// with nothing after it. For "spo2" the result is api/patient/vitals/?vital_type=spo2.
QString typedPath(const QString &type)
{
    return type.isNull() ? vitalsPath : vitalsPath + QStringLiteral("?vital_type=") + type;
}

} // namespace

// The tests share one server and run in the order they are declared. Readings are stored only for
// the second patient, so the demo history stays as seeded throughout. secondPatientHasNone() has
// to run before critical(), the first test that stores a reading.
class TestSandboxVitals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void needsSignIn();
    void seededHistory();
    void eachTypeItsOwnList();
    void secondPatientHasNone();
    void critical_data();
    void critical();
    void bodyMassIndex_data();
    void bodyMassIndex();
    void refused_data();
    void refused();
    void onlyOwnReadings();

private:
    // The caller's readings ("data"); null when not 200.
    Json readingsOf(const QByteArray &token, const QString &type = QString());
    // Whose reading it becomes depends on the token alone; the bodies sent here name no patient.
    Reply add(const Json &body, const QByteArray &token) { return m_client->post(vitalsPath, body, token); }

    std::unique_ptr<SandboxProcess> m_sandbox;
    // Destroyed before m_sandbox, from which it was built, because members go in reverse order of
    // declaration.
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
    QByteArray m_second;
};

// Null stands for a failed read and an empty array for a patient without readings; the comparisons
// with Json::array() depend on that difference.
Json TestSandboxVitals::readingsOf(const QByteArray &token, const QString &type)
{
    Reply reply = m_client->get(typedPath(type), token);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

void TestSandboxVitals::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    m_demo = m_client->login(demoPhone, demoPhone).first;
    QVERIFY(!m_demo.isEmpty());
    m_second = m_client->login(secondPhone, secondPhone).first;
    // Both tokens must be present, or the tests that keep the two patients apart would be sending
    // unsigned-in requests.
    QVERIFY(!m_second.isEmpty());
}

void TestSandboxVitals::needsSignIn()
{
    // Read with a valid token, since the refused calls below cannot show whether anything was
    // stored.
    const Json before = readingsOf(m_demo);
    QCOMPARE(m_client->get(vitalsPath).status, 401);
    QCOMPARE(m_client->get(vitalsPath, QByteArray(64, 'a')).status, 401);
    // The body itself is acceptable, so the missing token is the only reason left for refusing it.
    Reply reply = add({{"vital_type", "spo2"}, {"spo2_percent", 97}}, QByteArray());
    QCOMPARE(reply.status, 401);
    QVERIFY(hasArabic(reply.message()));
    QCOMPARE(readingsOf(m_demo), before);
}

void TestSandboxVitals::seededHistory()
{
    const Json all = readingsOf(m_demo);
    QVERIFY(all.is_array());
    std::set<std::string> seenTypes, criticalTypes;
    // Sorts after any present-day year, so the first reading passes the order check.
    std::string previous = "9999";
    std::string first, last;
    for (const Json &reading : all) {
        std::vector<std::string> keys;
        for (auto it = reading.begin(); it != reading.end(); ++it)
            keys.push_back(it.key());
        // Every reading carries the full set of keys in the same order, whatever its type; fields
        // of other types are not dropped.
        QCOMPARE(keys, readingKeys);
        QVERIFY(reading["is_critical_flag"].is_boolean());
        QVERIFY(reading["vital_type_display"].is_string());
        const std::string at = reading["recorded_at"].get<std::string>();
        // A fixed length of 19 fits a 10-character date, a separator and an 8-character time. With
        // equal lengths and the year first, comparing the text compares the times.
        QCOMPARE(at.size(), std::size_t(19));
        QVERIFY2(at <= previous, at.c_str()); // newest first
        previous = at;
        // The list runs from newest to oldest, so the first time kept is the newest and the last
        // one assigned is the oldest.
        if (first.empty())
            first = at;
        last = at;
        seenTypes.insert(reading["vital_type"].get<std::string>());
        if (reading["is_critical_flag"].get<bool>())
            criticalTypes.insert(reading["vital_type"].get<std::string>());
    }
    // An empty history fails here, so first and last hold real times when their dates are cut out
    // below.
    QCOMPARE(seenTypes.size(), std::size_t(5));
    // A critical reading of every type that has thresholds.
    QCOMPARE(criticalTypes, (std::set<std::string>{"blood_pressure", "glucose", "spo2", "temperature"}));
    // Several weeks of history.
    const QDate newest = QDate::fromString(QString::fromStdString(first.substr(0, 10)), Qt::ISODate);
    // The first ten characters are the date. daysTo() counts forward from the oldest to the
    // newest, so the result is positive, and 28 days are four weeks.
    const QDate oldest = QDate::fromString(QString::fromStdString(last.substr(0, 10)), Qt::ISODate);
    QVERIFY2(oldest.daysTo(newest) >= 28, first.c_str());
}

void TestSandboxVitals::eachTypeItsOwnList()
{
    const Json all = readingsOf(m_demo);
    std::size_t total = 0;
    for (const char *type : types) {
        const Json list = readingsOf(m_demo, QString::fromLatin1(type));
        QVERIFY(list.is_array());
        // The type is passed as the message, so a failure names the list that was too short.
        QVERIFY2(list.size() >= 5, type);
        for (const Json &reading : list)
            QCOMPARE(reading["vital_type"], type);
        total += list.size();
    }
    // Each filtered list holds only its own type, so equal totals mean that the filters together
    // cover the whole history: no reading is lost and none has a type outside the list.
    QCOMPARE(total, all.size());
    // The weights carry the BMI the server worked out; glucose its timing's label.
    for (const Json &reading : readingsOf(m_demo, QStringLiteral("weight_bmi")))
        QVERIFY(reading["computed_bmi"].is_number() && reading["height_cm"].is_number());
    for (const Json &reading : readingsOf(m_demo, QStringLiteral("glucose")))
        QVERIFY(reading["glucose_context_display"].is_string());
    // An unknown type in the query is not an error: the answer is a successful empty list. Posting
    // the same type is refused, as refused_data() shows.
    QCOMPARE(readingsOf(m_demo, QStringLiteral("pulse")), Json::array());
}

void TestSandboxVitals::secondPatientHasNone()
{
    QCOMPARE(readingsOf(m_second), Json::array());
}

void TestSandboxVitals::critical_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("critical");
    // Keeps each row on one line. The body is raw JSON, which critical() parses before sending.
    const auto row = [](const char *name, const char *body, bool critical) {
        QTest::newRow(name) << QByteArray(body) << critical;
    };
    // One below both upper limits, 180 and 120. The next two rows reach one limit each, showing
    // that either value alone is enough.
    row("pressure 179/119", R"({"vital_type":"blood_pressure","systolic_bp":179,"diastolic_bp":119})", false);
    row("pressure 180/100", R"({"vital_type":"blood_pressure","systolic_bp":180,"diastolic_bp":100})", true);
    row("pressure 170/120", R"({"vital_type":"blood_pressure","systolic_bp":170,"diastolic_bp":120})", true);
    row("pressure 185/125", R"({"vital_type":"blood_pressure","systolic_bp":185,"diastolic_bp":125})", true);
    // The lower systolic limit works the other way: 90 itself is still normal and 89 is critical.
    row("pressure 90/60", R"({"vital_type":"blood_pressure","systolic_bp":90,"diastolic_bp":60})", false);
    row("pressure 89/60", R"({"vital_type":"blood_pressure","systolic_bp":89,"diastolic_bp":60})", true);
    // Both ends of the glucose range are normal, so only values below 70 or above 300 are flagged.
    // The rows 0.1 outside show that fractions are not rounded away first.
    row("glucose 70", R"({"vital_type":"glucose","glucose_value":70})", false);
    row("glucose 69.9", R"({"vital_type":"glucose","glucose_value":69.9})", true);
    row("glucose 300", R"({"vital_type":"glucose","glucose_value":300,"glucose_context":"random"})", false);
    row("glucose 300.1", R"({"vital_type":"glucose","glucose_value":300.1})", true);
    row("spo2 90", R"({"vital_type":"spo2","spo2_percent":90})", false);
    row("spo2 89", R"({"vital_type":"spo2","spo2_percent":89})", true);
    // The two ends differ: 39.5 itself is already critical, while 35 is still normal and only a
    // lower value is flagged.
    row("temperature 39.4", R"({"vital_type":"temperature","temperature_celsius":39.4})", false);
    row("temperature 39.5", R"({"vital_type":"temperature","temperature_celsius":39.5})", true);
    row("temperature 35", R"({"vital_type":"temperature","temperature_celsius":35})", false);
    row("temperature 34.9", R"({"vital_type":"temperature","temperature_celsius":34.9})", true);
    // 40 / 1.8² is about 12.3, yet the flag stays off, as weight has no critical threshold.
    row("weight, very low BMI", R"({"vital_type":"weight_bmi","weight_kg":40,"height_cm":180})", false);
}

void TestSandboxVitals::critical()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, critical);
    const Json sent = Json::parse(body.toStdString());
    Reply reply = add(sent, m_second);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    // A reference into reply, which has to stay alive as long as reading is used.
    const Json &reading = reply.json["data"];
    QCOMPARE(reading["is_critical_flag"], critical);
    QCOMPARE(reading["vital_type"], sent["vital_type"]);
    // Listed first among the patient's readings of that type, as saved.
    const Json list = readingsOf(m_second, QString::fromStdString(sent["vital_type"].get<std::string>()));
    QVERIFY(!list.empty());
    // Rows run quickly one after another, so several readings can share the same second in
    // recorded_at. The latest must come first even then, so sorting by that time alone would not
    // be enough.
    QCOMPARE(list.front(), reading);
}

void TestSandboxVitals::bodyMassIndex_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("bmi");
    // Worked out by hand: weight / (height in metres)², to one decimal.
    QTest::newRow("70 kg, 175 cm") << 70.0 << 175.0 << 22.9;   // 22.857...
    // The height is squared in metres: 88.9 / 1.75² = 88.9 / 3.0625, which rounds down to 29.0.
    QTest::newRow("88.9 kg, 175 cm") << 88.9 << 175.0 << 29.0; // 29.028...
    // Height may have a fraction too: 55.5 / 1.605² = 55.5 / 2.576.
    QTest::newRow("55.5 kg, 160.5 cm") << 55.5 << 160.5 << 21.5; // 21.545...
    QTest::newRow("100 kg, 200 cm") << 100.0 << 200.0 << 25.0;
}

void TestSandboxVitals::bodyMassIndex()
{
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, bmi);
    Reply reply = add({{"vital_type", "weight_bmi"}, {"weight_kg", weight}, {"height_cm", height}}, m_second);
    QCOMPARE(reply.status, 201);
    const Json &reading = reply.json["data"];
    // QCOMPARE allows doubles only a tiny relative difference, so an unrounded 22.857 would not
    // pass for 22.9. The server has to round, not just the display.
    QCOMPARE(reading["computed_bmi"].get<double>(), bmi);
    QCOMPARE(reading["weight_kg"].get<double>(), weight);
    QCOMPARE(reading["height_cm"].get<double>(), height);
    QCOMPARE(reading["is_critical_flag"], false);
}

void TestSandboxVitals::refused_data()
{
    QTest::addColumn<QByteArray>("body");
    // Only the body is given, without an expected message; refused() checks just that the answer
    // has Arabic text.
    const auto row = [](const char *name, const char *body) { QTest::newRow(name) << QByteArray(body); };
    row("no type", R"({"systolic_bp":120,"diastolic_bp":80})");
    row("unknown type", R"({"vital_type":"pulse","pulse_rate":70})");
    row("type not text", R"({"vital_type":3})");
    row("systolic missing", R"({"vital_type":"blood_pressure","diastolic_bp":80})");
    row("systolic null", R"({"vital_type":"blood_pressure","systolic_bp":null,"diastolic_bp":80})");
    // Pressure takes whole numbers only, while glucose, weight and temperature accept fractions.
    row("systolic with a fraction", R"({"vital_type":"blood_pressure","systolic_bp":120.5,"diastolic_bp":80})");
    // Digits sent as text are not converted, even when they would make a valid number.
    row("systolic as text", R"({"vital_type":"blood_pressure","systolic_bp":"120","diastolic_bp":80})");
    row("systolic too high", R"({"vital_type":"blood_pressure","systolic_bp":400,"diastolic_bp":80})");
    row("diastolic too low", R"({"vital_type":"blood_pressure","systolic_bp":120,"diastolic_bp":10})");
    // A diastolic value of 120 is accepted next to 170 in critical_data(); here it is higher than
    // the systolic one.
    row("systolic below diastolic", R"({"vital_type":"blood_pressure","systolic_bp":80,"diastolic_bp":120})");
    row("glucose missing", R"({"vital_type":"glucose","glucose_context":"fasting"})");
    row("glucose too high", R"({"vital_type":"glucose","glucose_value":5000})");
    // The timing may be left out, as in the glucose 70 row of critical_data(), but when sent it
    // must be one the server knows.
    row("glucose timing unknown", R"({"vital_type":"glucose","glucose_value":100,"glucose_context":"lunch"})");
    // The BMI needs both values, so a weight alone is not stored.
    row("weight without height", R"({"vital_type":"weight_bmi","weight_kg":70,"height_cm":null})");
    row("weight zero", R"({"vital_type":"weight_bmi","weight_kg":0,"height_cm":170})");
    row("height too high", R"({"vital_type":"weight_bmi","weight_kg":70,"height_cm":400})");
    row("spo2 over 100", R"({"vital_type":"spo2","spo2_percent":101})");
    row("spo2 fraction", R"({"vital_type":"spo2","spo2_percent":97.5})");
    row("temperature too low", R"({"vital_type":"temperature","temperature_celsius":20})");
    row("temperature as text", R"({"vital_type":"temperature","temperature_celsius":"37"})");
    row("notes not text", R"({"vital_type":"spo2","spo2_percent":97,"notes":5})");
}

void TestSandboxVitals::refused()
{
    QFETCH(QByteArray, body);
    const Json before = readingsOf(m_second);
    // Makes sure the comparison at the end is between two real lists and not two failed reads.
    QVERIFY(before.is_array());
    // Sends the row's text as it stands, without parsing it into Json first as critical() does.
    Reply reply = m_client->post(vitalsPath, body, m_second);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY2(hasArabic(reply.message()), qPrintable(reply.message()));
    QCOMPARE(readingsOf(m_second), before);
}

void TestSandboxVitals::onlyOwnReadings()
{
    const Json demoBefore = readingsOf(m_demo);
    // 93 is a normal value, and the reading is known later by its id, not by its content.
    Reply reply = add({{"vital_type", "spo2"}, {"spo2_percent", 93}, {"notes", "قراءة المريض الثاني"}}, m_second);
    QCOMPARE(reply.status, 201);
    const Json id = reply.json["data"]["id"];
    // Another patient's new reading must leave the demo list exactly as it was, order included.
    QCOMPARE(readingsOf(m_demo), demoBefore);
    for (const Json &reading : readingsOf(m_demo))
        QVERIFY(reading["id"] != id);
    bool found = false;
    for (const Json &reading : readingsOf(m_second))
        found = found || reading["id"] == id;
    // Shows that the reading was really stored, without which its absence from the demo list would
    // prove nothing.
    QVERIFY(found);
    // The demo patient's readings are not the second patient's either.
    for (const Json &mine : demoBefore)
        for (const Json &theirs : readingsOf(m_second))
            QVERIFY(mine["id"] != theirs["id"]);
}

// Supplies main(), so these tests build as a program of their own with their own server process.
QTEST_MAIN(TestSandboxVitals)
#include "tst_sandbox_vitals.moc"
