// The patient's emergency card through HTTPS and the request signature: the
// demo patient's seeded card, a card made by the first change, changes of
// some keys, each patient's card kept apart, and the refused changes.
#include "SandboxClient.h"

#include <QtTest>

using namespace qelora::test;

namespace {

const QString cardPath = QStringLiteral("api/patient/emergency-id/");
// Serves as both arguments of login and as the key of the admin call that removes this patient's
// card.
const QString secondPhone = QStringLiteral("771000002");
// Compared as a whole message, while the next two texts need only be contained in the reply.
const QString noCard = QStringLiteral("لم يتم إنشاء بطاقة الطوارئ بعد");
const QString badBloodGroup = QStringLiteral("فصيلة الدم غير صالحة");
const QString badJson = QStringLiteral("صيغة البيانات المرسلة غير صحيحة");

// The seven free-text keys. With id, blood_group and is_organ_donor they make the ten keys that
// demoCard counts.
const char *const textKeys[] = {"severe_allergies", "chronic_conditions", "current_life_support_meds",
    "emergency_contact_name", "emergency_contact_phone", "emergency_contact_relation", "critical_notes"};

// The demo patient's card as the seed writes it (without "id").
Json seededCard()
{
    // Used in two ways: as the expected demo card, and as the PATCH body that puts the card back
    // after a test has changed it.
    return {{"blood_group", "O+"}, {"severe_allergies", "البنسلين (Penicillin)، السلفا (Sulfa) - المكسرات"},
        {"chronic_conditions", "السكري من النوع الثاني، ارتفاع ضغط الدم"},
        {"current_life_support_meds", "ميتفورمين 500 ملغ، أملوديبين 5 ملغ"},
        {"emergency_contact_name", "فاطمة العبسي"}, {"emergency_contact_phone", "777123456"},
        {"emergency_contact_relation", "زوجة"}, {"critical_notes", "مريض سكري: يُفحص سكر الدم عند فقدان الوعي"},
        {"is_organ_donor", true}};
}

// A new card: no key given yet.
Json defaultCard()
{
    // An unset blood group is the word UNKNOWN, while unset texts are empty strings and the donor
    // flag is false; none of them is null.
    Json card = {{"blood_group", "UNKNOWN"}};
    for (const char *key : textKeys)
        card[key] = "";
    card["is_organ_donor"] = false;
    return card;
}

// `card` with the keys of a card that `changes` gives.
Json merged(Json card, const Json &changes)
{
    // Walks the keys of the card, not those of the changes, so an unknown key is dropped:
    // {"nickname":"سارة"} leaves the card as it was. An id in the changes is dropped too when the
    // card has none, as with defaultCard.
    for (auto it = card.begin(); it != card.end(); ++it)
        if (changes.contains(it.key()))
            it.value() = changes.at(it.key());
    return card;
}

// The id is given by the server, so it is taken out before comparing with a fixed card. The
// argument must be an object: erasing by key throws on a null.
Json withoutId(Json card)
{
    card.erase("id");
    return card;
}

// Builds texts at the length limit. The letter used takes two bytes in UTF-8, so 1000 of them are
// 2000 bytes, which shows that the limit counts characters.
QString repeated(const QString &text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

// One server process serves the whole run, so cards outlive a test row. The tests therefore remove
// the second patient's card before they rely on it, and put the demo card back after changing it.
class TestSandboxEmergency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void needsSignIn_data();
    void needsSignIn();
    void demoCard();
    void firstChangeMakesTheCard_data();
    void firstChangeMakesTheCard();
    void changeKeepsOtherKeysAndCards_data();
    void changeKeepsOtherKeysAndCards();
    void refused_data();
    void refused();

private:
    // A JSON PATCH signed over the exact bytes sent.
    Reply patch(const QByteArray &body, const QByteArray &token);
    // The caller's card ("data"); null when not 200.
    Json cardOf(const QByteArray &token);
    bool removeSecondCard();

    // Declared before the client that is built on it, so the client is destroyed first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
    QByteArray m_second;
};

Reply TestSandboxEmergency::patch(const QByteArray &body, const QByteArray &token)
{
    // Read once, because the same time goes into the X-Timestamp header and into the signature;
    // two readings could differ and the signature would not match.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = m_client->request(cardPath, token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader("X-Request-Signature", m_client->signature(now, body));
    return m_client->send(request, "PATCH", body);
}

// Any failure becomes null. Two failed reads would compare as equal, so tests that compare a card
// before and after first check that the earlier one is an object.
Json TestSandboxEmergency::cardOf(const QByteArray &token)
{
    Reply reply = m_client->get(cardPath, token);
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

// Looks for the "removed" key and not at its value, so callers can use it without knowing whether
// a card exists.
bool TestSandboxEmergency::removeSecondCard()
{
    const Json reply = m_sandbox->admin("DELETE", QStringLiteral("__admin/emergency/%1").arg(secondPhone));
    return reply.is_object() && reply.contains("data") && reply["data"].contains("removed");
}

// The order is fixed: the server must run before the client is made, and the client before the
// logins. A failed check here makes Qt Test skip the tests, as none could work without both
// tokens.
void TestSandboxEmergency::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    m_demo = m_client->login(demoPhone, demoPhone).first;
    QVERIFY(!m_demo.isEmpty());
    m_second = m_client->login(secondPhone, secondPhone).first;
    QVERIFY(!m_second.isEmpty());
}

void TestSandboxEmergency::needsSignIn_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("read without token") << QByteArray("GET") << QByteArray();
    // This token is made up here and not returned by a login, so the server must look it up and
    // not just notice that one was sent.
    QTest::newRow("read with unknown token") << QByteArray("GET") << QByteArray(64, 'a');
    QTest::newRow("change without token") << QByteArray("PATCH") << QByteArray();
    QTest::newRow("change with unknown token") << QByteArray("PATCH") << QByteArray(64, 'b');
}

void TestSandboxEmergency::needsSignIn()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, token);
    const Json before = cardOf(m_demo);
    QVERIFY(before.is_object());
    // The values differ from the seeded ones, AB- against O+, so a change that slipped through
    // would show in the card read afterwards.
    Reply reply = method == "GET" ? m_client->get(cardPath, token)
                                  : patch(R"({"blood_group":"AB-","critical_notes":"مجهول"})", token);
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY(hasArabic(reply.message()));
    QCOMPARE(cardOf(m_demo), before);
}

void TestSandboxEmergency::demoCard()
{
    Reply reply = m_client->get(cardPath, m_demo);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    const Json &card = reply.json["data"];
    QVERIFY(card.is_object());
    QVERIFY(card["id"].is_number_integer());
    QVERIFY(card["is_organ_donor"].is_boolean());
    for (const char *key : textKeys)
        QVERIFY2(card[key].is_string(), key);
    // Ten is id, blood_group, the seven texts and is_organ_donor; a key added to the reply fails
    // here.
    QCOMPARE(card.size(), 10u);
    QCOMPARE(withoutId(card), seededCard());
}

void TestSandboxEmergency::firstChangeMakesTheCard_data()
{
    QTest::addColumn<QByteArray>("body");
    // Even a change that gives no key makes a card, filled with the default values.
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("blood group only") << QByteArray(R"({"blood_group":"A-"})");
    QTest::newRow("donor only") << QByteArray(R"({"is_organ_donor":true})");
    // The j delimiter is needed because the text contains a closing bracket followed by a quote,
    // after Sulfa, which would end a plain raw string early.
    QTest::newRow("texts, id and unknown keys") << QByteArray(
        R"j({"id":999,"severe_allergies":"السلفا (Sulfa)","emergency_contact_phone":"733111222","nickname":"سارة"})j");
    QTest::newRow("every key") << QByteArray(R"({"blood_group":"B+","severe_allergies":"اللاتكس",
        "chronic_conditions":"الربو","current_life_support_meds":"بخاخ سالبيوتامول",
        "emergency_contact_name":"علي المخلافي","emergency_contact_phone":"771222333",
        "emergency_contact_relation":"أخ","critical_notes":"يحمل بخاخ الربو دائماً","is_organ_donor":false})");
}

void TestSandboxEmergency::firstChangeMakesTheCard()
{
    QFETCH(QByteArray, body);
    // Each row needs a patient without a card, and the row before has just made one.
    QVERIFY(removeSecondCard());
    Reply none = m_client->get(cardPath, m_second);
    QCOMPARE(none.status, 404);
    QCOMPARE(none.json["status"], "error");
    QCOMPARE(none.message(), noCard);

    // The id 999 and the nickname of one row vanish here, since defaultCard has neither key; the
    // reply must ignore them as well.
    const Json expected = merged(defaultCard(), Json::parse(body.toStdString()));
    Reply made = patch(body, m_second);
    QCOMPARE(made.status, 200);
    QCOMPARE(made.json["status"], "success");
    QVERIFY(made.json["data"]["id"].is_number_integer());
    // The client cannot choose the id: 999 is what one row sends.
    QVERIFY(made.json["data"]["id"] != 999);
    QCOMPARE(withoutId(made.json["data"]), expected);
    // Compared with the id included, so reading finds the very card that the change reported.
    QCOMPARE(cardOf(m_second), made.json["data"]);
    // The demo patient's card is not the one made.
    QCOMPARE(withoutId(cardOf(m_demo)), seededCard());
}

void TestSandboxEmergency::changeKeepsOtherKeysAndCards_data()
{
    QTest::addColumn<bool>("demoChanges"); // else the second patient changes their card
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("blood group") << false << QByteArray(R"({"blood_group":"AB+"})");
    QTest::newRow("donor off") << false << QByteArray(R"({"is_organ_donor":false})");
    QTest::newRow("contact and notes") << false
                                       << QByteArray(R"({"emergency_contact_name":"منى المخلافي",
        "emergency_contact_relation":"أم","critical_notes":"حامل في الشهر السادس"})");
    // An empty string is a value to store, not a sign that the key was left out.
    QTest::newRow("text emptied") << false << QByteArray(R"({"chronic_conditions":""})");
    // Spaces at both ends and the line break, which JSON decodes from \n, must come back
    // untrimmed.
    QTest::newRow("kept as given") << false << QByteArray(R"({"severe_allergies":"  الفول \n"})");
    // Exactly 1000 characters are accepted; refused_data sends 1001.
    QTest::newRow("longest text")
        << false << QByteArray::fromStdString(Json{{"critical_notes", repeated(QStringLiteral("ب"), 1000).toStdString()}}.dump());
    QTest::newRow("demo patient's blood group") << true << QByteArray(R"({"blood_group":"O-"})");
    QTest::newRow("demo patient's meds") << true
                                         << QByteArray(R"({"current_life_support_meds":"إنسولين 10 وحدات"})");
}

void TestSandboxEmergency::changeKeepsOtherKeysAndCards()
{
    QFETCH(bool, demoChanges);
    QFETCH(QByteArray, body);
    // The second patient starts from a card of their own, unlike the demo one.
    QVERIFY(removeSecondCard());
    // Gives all nine keys that a patient can set, none of them at its default, so a key reset by a
    // later change would be noticed.
    const QByteArray start = R"({"blood_group":"A+","severe_allergies":"البيض","chronic_conditions":"فقر الدم",
        "current_life_support_meds":"حديد","emergency_contact_name":"خالد المخلافي",
        "emergency_contact_phone":"770333444","emergency_contact_relation":"أب",
        "critical_notes":"لا يوجد","is_organ_donor":true})";
    QCOMPARE(patch(start, m_second).status, 200);

    // The roles are swapped by the row, so the check that the other card stays the same runs for
    // both patients.
    const QByteArray changer = demoChanges ? m_demo : m_second;
    const QByteArray other = demoChanges ? m_second : m_demo;
    const Json before = cardOf(changer);
    const Json otherBefore = cardOf(other);
    QVERIFY(before.is_object() && otherBefore.is_object());
    const Json changes = Json::parse(body.toStdString());

    Reply reply = patch(body, changer);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    const Json expected = merged(before, changes);
    // Guards the row itself: if its values equalled the starting ones, a server that ignored the
    // change would pass.
    QVERIFY(expected != before);
    // The expected card still has the id from before, so a change must keep the card and not
    // replace it with a new one.
    QCOMPARE(reply.json["data"], expected);
    QCOMPARE(cardOf(changer), expected);
    QCOMPARE(cardOf(other), otherBefore);

    if (demoChanges) { // back to the seeded card for the rows after
        // The seeded card has no id but gives the other nine keys, so this one change undoes
        // whatever the row did.
        const Json restore = Json(seededCard());
        QCOMPARE(patch(QByteArray::fromStdString(restore.dump()), m_demo).status, 200);
    }
}

void TestSandboxEmergency::refused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // the reply's message contains it
    // The label of the field in Arabic; finding it in the message shows that the refusal names the
    // field at fault.
    const QString notes = QStringLiteral("الملاحظات الحرجة");
    const QString donor = QStringLiteral("التبرع بالأعضاء");
    QTest::newRow("unknown blood group") << QByteArray(R"({"blood_group":"C+"})") << badBloodGroup;
    QTest::newRow("lower-case blood group") << QByteArray(R"({"blood_group":"o+"})") << badBloodGroup;
    // Blood groups are matched exactly, without trimming or change of case.
    QTest::newRow("blood group with space") << QByteArray(R"({"blood_group":"O+ "})") << badBloodGroup;
    QTest::newRow("blood group number") << QByteArray(R"({"blood_group":1})") << badBloodGroup;
    QTest::newRow("blood group null") << QByteArray(R"({"blood_group":null})") << badBloodGroup;
    // The two good keys come before the bad one, so a server that stored keys as it read them
    // would leave a half-made change.
    QTest::newRow("bad blood group beside good keys")
        << QByteArray(R"({"critical_notes":"تغيير","is_organ_donor":false,"blood_group":"Z"})") << badBloodGroup;
    QTest::newRow("number for a text") << QByteArray(R"({"severe_allergies":5})")
                                       << QStringLiteral("الحساسية الشديدة");
    QTest::newRow("null for a text") << QByteArray(R"({"emergency_contact_phone":null})")
                                     << QStringLiteral("رقم هاتف جهة الاتصال");
    QTest::newRow("list for a text") << QByteArray(R"({"chronic_conditions":["الربو"]})")
                                     << QStringLiteral("الأمراض المزمنة");
    QTest::newRow("bad text after a good blood group")
        << QByteArray(R"({"blood_group":"A+","emergency_contact_relation":{"ar":"أخ"}})")
        << QStringLiteral("صلة القرابة");
    QTest::newRow("one character too long")
        << QByteArray::fromStdString(Json{{"critical_notes", repeated(QStringLiteral("ب"), 1001).toStdString()}}.dump())
        << notes;
    // The flag must be a JSON boolean; the text "true", the number 1 and null are not converted.
    QTest::newRow("string true for donor") << QByteArray(R"({"is_organ_donor":"true"})") << donor;
    QTest::newRow("number for donor") << QByteArray(R"({"is_organ_donor":1})") << donor;
    QTest::newRow("null for donor") << QByteArray(R"({"is_organ_donor":null})") << donor;
    // Valid JSON that is not an object gets the same message as text that cannot be parsed.
    QTest::newRow("list body") << QByteArray(R"([{"blood_group":"A+"}])") << badJson;
    QTest::newRow("string body") << QByteArray(R"("A+")") << badJson;
    // The closing brace is left out on purpose.
    QTest::newRow("not JSON") << QByteArray(R"({"blood_group":"A+")") << badJson;
    QTest::newRow("empty body") << QByteArray() << badJson;
}

void TestSandboxEmergency::refused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const Json before = cardOf(m_demo);
    QVERIFY(before.is_object());
    Reply reply = patch(body, m_demo);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY2(reply.message().contains(message), qPrintable(reply.message()));
    QVERIFY(hasArabic(reply.message()));
    // The whole card is compared, so the good keys sent beside a bad one must not have been
    // stored.
    QCOMPARE(cardOf(m_demo), before);

    // A patient without a card gets none from a refused change.
    QVERIFY(removeSecondCard());
    QCOMPARE(patch(body, m_second).status, 400);
    // The check must come before the card is made, otherwise a refused first change would leave a
    // default card behind.
    QCOMPARE(m_client->get(cardPath, m_second).status, 404);
}

// Starts a QCoreApplication without a GUI, which is enough for the network calls.
QTEST_GUILESS_MAIN(TestSandboxEmergency)
#include "tst_sandbox_emergency.moc"
