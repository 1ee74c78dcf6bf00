// The family vault and the vaccination schedules through HTTPS: the demo
// patient's seeded members, an add and the refused adds (nothing stored), a
// member's medical file and schedule for the guardian alone, and the
// patient's own schedule.
#include "SandboxClient.h"

#include <QtTest>

using namespace qelora::test;

namespace {

const QString familyPath = QStringLiteral("api/patient/family/");
// Alone it gives the caller's own schedule; with a patient_id query, added by scheduleOf, it gives
// a family member's.
const QString vaccinationsPath = QStringLiteral("api/patient/vaccinations/");
const QString secondPhone = QStringLiteral("771000002");
// The same message is expected for a medical file and for a schedule when the member is not the
// caller's.
const QString notFound = QStringLiteral("لم يتم العثور على فرد العائلة");

QString dossierPath(const std::string &dependentId)
{
    // "DEP-0001" gives api/patient/family/DEP-0001/dossier/.
    return familyPath + QString::fromStdString(dependentId) + QStringLiteral("/dossier/");
}

QString scheduleOf(const std::string &dependentId)
{
    return vaccinationsPath + QStringLiteral("?patient_id=") + QString::fromStdString(dependentId);
}

// The member of `members` with this name; null when none.
Json named(const Json &members, const char *name)
{
    // The first match wins. Looping over null does nothing, so a failed request also ends in null,
    // and the callers' is_object checks catch both cases.
    for (const Json &member : members)
        if (member["full_name"] == name)
            return member;
    return nullptr;
}

} // namespace

// One server runs for the whole class, so an added member stays for later tests. Members are added
// to the second patient only, which keeps the demo patient's fixed count of two true in any order.
class TestSandboxFamily : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void needsSignIn_data();
    void needsSignIn();
    void demoMembers();
    void addIsListedForItsGuardianOnly();
    void refused_data();
    void refused();
    void memberFileIsTheGuardians_data();
    void memberFileIsTheGuardians();
    void ownSchedule();
    void memberScheduleIsTheGuardians();

private:
    // Gives the reply's "data", or null unless the status is 200 and the body says success.
    Json dataOf(const QString &path, const QByteArray &token);
    Json demoMember(const char *name);

    // The client is built on this process and declared after it, so it is destroyed first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
    QByteArray m_second;
};

Json TestSandboxFamily::dataOf(const QString &path, const QByteArray &token)
{
    Reply reply = m_client->get(path, token);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

// Reads the list again on each call, so tests take a member's id from the server and need not fix
// it in the code.
Json TestSandboxFamily::demoMember(const char *name)
{
    return named(dataOf(familyPath, m_demo), name);
}

void TestSandboxFamily::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    // Nothing below works without the server, and a failure here makes Qt Test skip the tests
    // instead of failing them one by one.
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    m_demo = m_client->login(demoPhone, demoPhone).first;
    QVERIFY(!m_demo.isEmpty());
    m_second = m_client->login(secondPhone, secondPhone).first;
    QVERIFY(!m_second.isEmpty());
}

void TestSandboxFamily::needsSignIn_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("members") << QByteArray("GET") << familyPath;
    QTest::newRow("add") << QByteArray("POST") << familyPath;
    // The sign-in check has to come before the lookup: the answer must be 401 whether or not this
    // id names a member.
    QTest::newRow("member file") << QByteArray("GET") << dossierPath("DEP-0001");
    QTest::newRow("own schedule") << QByteArray("GET") << vaccinationsPath;
    QTest::newRow("member schedule") << QByteArray("GET") << scheduleOf("DEP-0001");
}

void TestSandboxFamily::needsSignIn()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    // Neither call passes a token, so the requests are sent as a caller who has not signed in.
    const Reply reply = method == "POST" ? m_client->post(path, Json{{"full_name", "سارة"}}) : m_client->get(path);
    QCOMPARE(reply.status, 401);
    QVERIFY(hasArabic(reply.message()));
}

void TestSandboxFamily::demoMembers()
{
    const Json members = dataOf(familyPath, m_demo);
    QVERIFY(members.is_array());
    QCOMPARE(members.size(), std::size_t(2));
    const Json girl = named(members, "ريم محمد أحمد العبسي");
    const Json boy = named(members, "يوسف محمد أحمد العبسي");
    // Stops here when a name is not found, before the checks below read keys from a null.
    QVERIFY(girl.is_object() && boy.is_object());
    for (const Json &member : members) {
        QVERIFY(member["dependent_id"].is_string());
        QVERIFY(!member["dependent_id"].get<std::string>().empty());
        // The age is text, not a number, in line with the "31" that the add test sends and gets
        // back.
        QVERIFY(member["age"].is_string());
        QCOMPARE(member["relation_type"], Json("child"));
        // One label covers child, son and daughter, so the girl and the boy have the same one.
        QCOMPARE(member["relation_display"], Json("طفل / ابن / ابنة"));
        QCOMPARE(member["can_view_dossier"], Json(true));
        QCOMPARE(member["can_book_appointments"], Json(true));
        // Only the presence of these keys is required; their values may be null.
        QVERIFY(member.contains("id") && member.contains("phone"));
    }
    QCOMPARE(girl["gender"], Json("F"));
    QCOMPARE(boy["gender"], Json("M"));
    QVERIFY(girl["dependent_id"] != boy["dependent_id"]);
}

void TestSandboxFamily::addIsListedForItsGuardianOnly()
{
    const std::size_t demoBefore = dataOf(familyPath, m_demo).size();
    // The name is sent with two spaces at each end and must come back without them, in the reply
    // and in the list.
    const Reply added = m_client->post(
        familyPath, Json{{"full_name", "  سلمى علي  "}, {"relation_type", "spouse"}, {"gender", "F"}, {"age", "31"}},
        m_second);
    QCOMPARE(added.status, 201);
    QVERIFY(hasArabic(added.message()));
    const Json member = added.json["data"];
    QCOMPARE(member["full_name"], Json("سلمى علي"));
    QCOMPARE(member["relation_type"], Json("spouse"));
    QCOMPARE(member["relation_display"], Json("زوج / زوجة"));
    QCOMPARE(member["age"], Json("31"));
    QVERIFY(member["dependent_id"].is_string());

    const Json listed = named(dataOf(familyPath, m_second), "سلمى علي");
    // The whole object is compared, so the list must give the new member exactly as the reply to
    // the add did.
    QCOMPARE(listed, member);
    // Checks the count as well as the name, so a member stored for the wrong guardian is noticed
    // even under another name.
    QCOMPARE(dataOf(familyPath, m_demo).size(), demoBefore);
    QVERIFY(named(dataOf(familyPath, m_demo), "سلمى علي").is_null());
}

void TestSandboxFamily::refused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QString name = QStringLiteral("يرجى إدخال الاسم الكامل لفرد العائلة");
    const QString relation = QStringLiteral("صلة القرابة غير معروفة");
    const QString gender = QStringLiteral("الجنس غير معروف");
    const QString age = QStringLiteral("العمر يجب أن يكون عدداً صحيحاً من السنوات");
    const auto body = [](Json fields) { return QByteArray::fromStdString(fields.dump()); };
    const Json good = {{"full_name", "ليان"}, {"relation_type", "child"}, {"gender", "F"}, {"age", "4"}};
    // Copies the good member and replaces one key, so each row built with it has a single thing
    // wrong and the message can come from that key alone.
    const auto with = [&](const char *key, Json value) {
        Json fields = good;
        fields[key] = std::move(value);
        return body(fields);
    };
    QTest::newRow("no name") << body({{"relation_type", "child"}, {"gender", "M"}, {"age", ""}}) << name;
    // Spaces alone count as no name, which fits the trimming seen when a member is added.
    QTest::newRow("blank name") << with("full_name", "   ") << name;
    // A value of the wrong type gets the same message as a missing name.
    QTest::newRow("name not text") << with("full_name", Json::array()) << name;
    QTest::newRow("unknown relation") << with("relation_type", "cousin") << relation;
    // Relation and gender codes are matched in their exact case: "child" and "F" are known,
    // "CHILD" and "f" are not.
    QTest::newRow("relation in capitals") << with("relation_type", "CHILD") << relation;
    QTest::newRow("unknown gender") << with("gender", "X") << gender;
    QTest::newRow("gender in lower case") << with("gender", "f") << gender;
    QTest::newRow("age in words") << with("age", "اثنا عشر") << age;
    // The age is sent as text but must be a whole number of years, so "2.5" is refused although it
    // is a number.
    QTest::newRow("age with fraction") << with("age", "2.5") << age;
}

void TestSandboxFamily::refused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // The second patient may already have a member from the add test, so the list is compared with
    // this copy and not with an empty one.
    const Json before = dataOf(familyPath, m_second);
    QVERIFY(before.is_array());
    const Reply reply = m_client->post(familyPath, body, m_second);
    QCOMPARE(reply.status, 400);
    // The whole message is compared, so a refusal for the wrong field fails the row.
    QCOMPARE(reply.message(), message);
    QCOMPARE(dataOf(familyPath, m_second), before);
}

void TestSandboxFamily::memberFileIsTheGuardians_data()
{
    // A label that the test turns into a token: "demo" is the guardian, anything else the second
    // patient.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("status");
    QTest::newRow("guardian") << QStringLiteral("demo") << 200;
    // 404, the same status as for an id that names no member, so the answer does not reveal that
    // the member exists.
    QTest::newRow("another patient") << QStringLiteral("second") << 404;
}

void TestSandboxFamily::memberFileIsTheGuardians()
{
    QFETCH(QString, caller);
    QFETCH(int, status);
    const Json boy = demoMember("يوسف محمد أحمد العبسي");
    QVERIFY(boy.is_object());
    const Reply reply = m_client->get(dossierPath(boy["dependent_id"].get<std::string>()),
                                      caller == u"demo" ? m_demo : m_second);
    QCOMPARE(reply.status, status);
    // A refused reply has no file to look at, so that row ends after its message is checked.
    if (status != 200) {
        QCOMPARE(reply.message(), notFound);
        return;
    }
    const Json file = reply.json["data"];
    QCOMPARE(file["prescriptions"].size(), std::size_t(2));
    QCOMPARE(file["lab_results"].size(), std::size_t(1));
    QCOMPARE(file["radiology_reports"].size(), std::size_t(1));
    QVERIFY(file["prescriptions"][0]["medication_name"].is_string());
    QVERIFY(file["prescriptions"][0]["dose"].is_string());
    const std::string report = file["lab_results"][0]["report_file"].get<std::string>();
    QVERIFY(report.starts_with("/media/"));
    // The path in the file starts with a slash, while the client's paths have none: "/media/a.pdf"
    // is asked for as "media/a.pdf". The check above makes sure that the character cut off is that
    // slash.
    const Reply pdf = m_client->get(QString::fromStdString(report.substr(1)));
    QCOMPARE(pdf.status, 200);
    // A PDF begins with these bytes, so an error page sent with status 200 would not pass.
    QVERIFY(pdf.body.startsWith("%PDF-"));
    QVERIFY(file["radiology_reports"][0]["modality"].is_string());

    // An id that names no member is refused alike.
    QCOMPARE(m_client->get(dossierPath("DEP-9999"), m_demo).status, 404);
}

void TestSandboxFamily::ownSchedule()
{
    const Json own = dataOf(vaccinationsPath, m_demo);
    QVERIFY(own.is_array());
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!own.empty());
    for (const Json &dose : own) {
        for (const char *key : {"id", "vaccine", "vaccine_name", "vaccine_name_ar", "dose_number",
                                "recommended_age_months", "status", "status_display", "administered_date",
                                "facility_name", "due_date", "batch_number", "notes"})
            QVERIFY2(dose.contains(key), key);
        // 216 months are 18 years, so the demo patient's own list holds adult doses and none from
        // the childhood schedule.
        QVERIFY(dose["recommended_age_months"].get<int>() >= 216);
    }
    // The second patient keeps no schedule.
    QCOMPARE(dataOf(vaccinationsPath, m_second), Json::array());
}

void TestSandboxFamily::memberScheduleIsTheGuardians()
{
    const Json girl = demoMember("ريم محمد أحمد العبسي");
    QVERIFY(girl.is_object());
    const std::string id = girl["dependent_id"].get<std::string>();
    const Json doses = dataOf(scheduleOf(id), m_demo);
    QVERIFY(doses.is_array());
    // Ten doses: three given, one missed and six still scheduled, as the counts below confirm.
    QCOMPARE(doses.size(), std::size_t(10));
    int given = 0, missed = 0;
    // Holds each age once, in the order in which the doses come, so the comparison at the end also
    // checks that they run from youngest to oldest.
    QList<int> scheduledAges;
    for (const Json &dose : doses) {
        const std::string status = dose["status"].get<std::string>();
        const int age = dose["recommended_age_months"].get<int>();
        if (status == "administered") {
            ++given;
            QCOMPARE(age, 0);
            QVERIFY(dose["administered_date"].is_string());
            QCOMPARE(dose["status_display"], Json("تم الإعطاء"));
        } else if (status == "missed") {
            ++missed;
            // Age 2 months appears here and again among the scheduled ages, so one dose of that
            // age was missed while another is still to come.
            QCOMPARE(age, 2);
            QCOMPARE(dose["status_display"], Json("فائتة"));
        } else {
            // Any status other than the three known ones fails here instead of being counted as
            // scheduled.
            QCOMPARE(status, std::string("scheduled"));
            QVERIFY(dose["administered_date"].is_null());
            if (!scheduledAges.contains(age))
                scheduledAges << age;
        }
    }
    QCOMPARE(given, 3);
    QCOMPARE(missed, 1);
    // The extra brackets keep the commas of the list from being read as separate macro arguments.
    // Six doses remain after the given and missed ones and six ages are listed, so each age has
    // one scheduled dose.
    QCOMPARE(scheduledAges, (QList<int>{2, 4, 6, 9, 12, 18}));
    // Not the demo patient's own schedule.
    QVERIFY(doses != dataOf(vaccinationsPath, m_demo));

    // Another patient asking for the demo patient's member is refused.
    const Reply refused = m_client->get(scheduleOf(id), m_second);
    QCOMPARE(refused.status, 404);
    QCOMPARE(refused.message(), notFound);
}

QTEST_MAIN(TestSandboxFamily)
#include "tst_sandbox_family.moc"
