// The drug tenders through HTTPS and the request signature: the seeded open
// requests (newest first, each with its quotes and their count, the awarded
// one left out), publishing a request and finding it at the top of the
// list, the refused requests (nothing stored), and a visitor who reads the
// list but cannot publish.
#include "SandboxClient.h"

#include <QtTest>

#include <set>

using namespace qelora::test;

namespace {

// One path serves both reading the list with GET and publishing with POST, so every test here goes
// through it.
const QString rfqPath = QStringLiteral("commerce/api/tenders/rfq/");

// Compared as a vector, so the order counts as well as the names: a key added, dropped, renamed or
// moved in the server's answer fails the test.
const std::vector<std::string> requestKeys = {"quotes", "id", "rfq_number", "title", "category_name",
    "required_quantity", "target_unit_price", "preferred_currency", "currency_display", "destination_city",
    "specifications_description", "status", "status_display", "expiry_date", "buyer_display_name", "quotes_count",
    "created_at"};

// Relies on Json iterating its keys in the order they arrived. requestKeys is not alphabetical, so
// an object type that sorts its keys could not match it.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Returns a fresh object on each call, so a test can change or erase one field without touching
// the others. It must stay acceptable to the server: refused() spoils a single field of it, and
// the expected message has to come from that field alone.
Json validBody()
{
    return {{"title", "فيلغراستيم 300 ميكروغرام حقن"},
            {"required_quantity", 25},
            {"destination_city", "المكلا"},
            {"specifications_description", "حقن جاهزة، نقل مبرد"}};
}

} // namespace

// All tests share one running server, and Qt Test runs the slots in the order they are declared.
// seededOpenRequests() expects exactly the seeded five, so it has to stay ahead of the tests that
// publish. The later tests compare the list before and after their own request and do not depend
// on a fixed size.
class TestSandboxTenders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void seededOpenRequests();
    void visitorReadsTheList();
    void visitorCannotPublish();
    void publishAndList();
    void quantityAsDigitsText();
    void refused_data();
    void refused();

private:
    // The open requests ("data"); null when not 200.
    Json list(const QByteArray &token = {})
    {
        // An empty token reads the list as a visitor. A failed read gives null and not an empty
        // array, so is_array() in the callers tells a refused request from a list with nothing in
        // it.
        Reply reply = m_client->get(rfqPath, token);
        return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
    }

    // Members are destroyed in reverse order, so the client goes before the process it was built
    // from. Keep this order.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
};

// A QVERIFY that fails here makes Qt Test skip the tests, since none of them can work without the
// server and the demo token.
void TestSandboxTenders::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    m_demo = m_client->login(demoPhone, demoPhone).first;
    // An empty token would turn the signed-in requests into visitor requests, so it is caught
    // here.
    QVERIFY(!m_demo.isEmpty());
}

void TestSandboxTenders::seededOpenRequests()
{
    const Json requests = list();
    QVERIFY(requests.is_array());
    QCOMPARE(requests.size(), std::size_t(5));
    // Sorts after any time that starts with a present-day year, so the first request passes the
    // order check. Comparing text gives date order only while created_at is written year first
    // with padded parts.
    std::string previous = "9999";
    std::set<std::size_t> counts;
    for (const Json &request : requests) {
        QCOMPARE(keysOf(request), requestKeys);
        QCOMPARE(request["status"], "open");
        QVERIFY(hasArabic(QString::fromStdString(request["status_display"].get<std::string>())));
        QVERIFY(hasArabic(QString::fromStdString(request["title"].get<std::string>())));
        QVERIFY(request["quotes"].is_array());
        // The count is sent separately from the array, so the two could drift apart.
        QCOMPARE(request["quotes_count"].get<std::size_t>(), request["quotes"].size());
        counts.insert(request["quotes"].size());
        const std::string number = request["rfq_number"].get<std::string>();
        // rfind with position 0 matches only at the start of the text. The 13 characters are
        // "RFQ-" (4), the year (4), a dash (1) and an id padded to four digits (4), as
        // publishAndList() builds it.
        QVERIFY2(number.rfind("RFQ-", 0) == 0 && number.size() == 13, number.c_str());
        const std::string created = request["created_at"].get<std::string>();
        // Equal times are allowed, as two requests may carry the same one.
        QVERIFY2(created <= previous, created.c_str()); // newest first
        previous = created;
        for (const Json &quote : request["quotes"]) {
            QVERIFY(quote["is_accepted"].is_boolean());
            QCOMPARE(quote["currency"], "YER");
            QVERIFY(quote["offered_unit_price"].is_number());
            QVERIFY(hasArabic(QString::fromStdString(quote["seller_store_name"].get<std::string>())));
        }
    }
    // From none to three quotes.
    QCOMPARE(counts, (std::set<std::size_t>{0, 1, 2, 3}));
}

void TestSandboxTenders::visitorReadsTheList()
{
    const Json visitor = list();
    QVERIFY(visitor.is_array());
    QVERIFY(!visitor.empty());
    // Signing in changes neither the content nor the order of the list.
    QCOMPARE(list(m_demo), visitor);
}

void TestSandboxTenders::visitorCannotPublish()
{
    const Json before = list();
    Reply reply = m_client->post(rfqPath, validBody());
    QCOMPARE(reply.status, 401);
    QVERIFY(hasArabic(reply.message()));
    // A made-up token is refused just like a missing one.
    QCOMPARE(m_client->post(rfqPath, validBody(), QByteArray(64, 'a')).status, 401);
    QCOMPARE(list(), before);
}

void TestSandboxTenders::publishAndList()
{
    // Taken before publishing, so the check for one more request holds however many were published
    // earlier.
    const std::size_t before = list().size();
    Reply reply = m_client->post(rfqPath, validBody(), m_demo);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QVERIFY(hasArabic(reply.message()));
    const Json made = reply.json["data"];
    QCOMPARE(keysOf(made), requestKeys);
    QCOMPARE(made["title"], "فيلغراستيم 300 ميكروغرام حقن");
    QCOMPARE(made["required_quantity"], 25);
    QCOMPARE(made["destination_city"], "المكلا");
    QCOMPARE(made["specifications_description"], "حقن جاهزة، نقل مبرد");
    QCOMPARE(made["status"], "open");
    QCOMPARE(made["quotes_count"], 0);
    QCOMPARE(made["quotes"], Json::array());
    // No target price was sent. The key is still present, as the key check above shows, but holds
    // null.
    QVERIFY(made["target_unit_price"].is_null());
    // The demo patient's first name and the initial of the last name.
    const std::string buyer = made["buyer_display_name"].get<std::string>();
    QVERIFY2(hasArabic(QString::fromStdString(buyer)) && buyer.back() == '.', buyer.c_str());
    const std::string number = made["rfq_number"].get<std::string>();
    // The id is padded with zeros to at least four digits: id 7 in 2030 gives RFQ-2030-0007. The
    // year comes from the local date of the machine running the test.
    const QString expectedNumber = QStringLiteral("RFQ-%1-%2")
                                       .arg(QDate::currentDate().year())
                                       .arg(made["id"].get<qint64>(), 4, 10, QLatin1Char('0'));
    QCOMPARE(QString::fromStdString(number), expectedNumber);

    const Json after = list();
    QCOMPARE(after.size(), before + 1);
    // Comparing the whole object shows that what was stored and listed is exactly what the
    // publishing answer promised, times and number included.
    QCOMPARE(after.front(), made);
}

// A quantity may arrive as text with spaces around the digits, and comes back as the number 40.
// The specifications are optional: left out, they come back as empty text and not as null.
void TestSandboxTenders::quantityAsDigitsText()
{
    Json body = validBody();
    body["required_quantity"] = " 40 ";
    body.erase("specifications_description");
    Reply reply = m_client->post(rfqPath, body, m_demo);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["data"]["required_quantity"], 40);
    QCOMPARE(reply.json["data"]["specifications_description"], "");
}

void TestSandboxTenders::refused_data()
{
    // Each row gives the values in the order of these columns. The value is kept as raw JSON text
    // so that one column can carry text, numbers, null, booleans and lists.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value"); // JSON; empty: the key left out
    QTest::addColumn<QString>("message");

    const QString title = QStringLiteral("يرجى كتابة اسم الدواء أو المستلزم المطلوب");
    const QString quantity = QStringLiteral("الكمية المطلوبة يجب أن تكون عدداً صحيحاً أكبر من صفر");
    const QString tooMany = QStringLiteral("الكمية المطلوبة تتجاوز الحد المسموح (1000000 وحدة)");
    const QString city = QStringLiteral("يرجى تحديد المدينة أو المحافظة المقصودة");
    const QString specs = QStringLiteral("المواصفات يجب أن تكون نصاً لا يتجاوز 2000 حرف");

    QTest::newRow("no title") << QByteArray("title") << QByteArray() << title;
    QTest::newRow("blank title") << QByteArray("title") << QByteArray("\"   \"") << title;
    QTest::newRow("title null") << QByteArray("title") << QByteArray("null") << title;
    QTest::newRow("title a number") << QByteArray("title") << QByteArray("5") << title;
    QTest::newRow("no quantity") << QByteArray("required_quantity") << QByteArray() << quantity;
    QTest::newRow("quantity null") << QByteArray("required_quantity") << QByteArray("null") << quantity;
    QTest::newRow("quantity zero") << QByteArray("required_quantity") << QByteArray("0") << quantity;
    QTest::newRow("quantity negative") << QByteArray("required_quantity") << QByteArray("-5") << quantity;
    QTest::newRow("quantity a fraction") << QByteArray("required_quantity") << QByteArray("2.5") << quantity;
    // Whole in value, but JSON parsing keeps 2.0 as a floating-point number, and the server
    // accepts only integers.
    QTest::newRow("quantity written with a fraction") << QByteArray("required_quantity") << QByteArray("2.0")
                                                      << quantity;
    QTest::newRow("quantity words") << QByteArray("required_quantity") << QByteArray("\"مئة\"") << quantity;
    // The value here is two quote characters, so it is not empty for refused() and the key is sent
    // holding empty text.
    QTest::newRow("quantity empty text") << QByteArray("required_quantity") << QByteArray("\"\"") << quantity;
    QTest::newRow("quantity true") << QByteArray("required_quantity") << QByteArray("true") << quantity;
    // One above the limit of 1000000.
    QTest::newRow("quantity too large") << QByteArray("required_quantity") << QByteArray("1000001") << tooMany;
    // Too large even for an unsigned 64-bit integer, which ends near 1.8e19. It must still be
    // reported as too many, not as a malformed number.
    QTest::newRow("quantity absurd") << QByteArray("required_quantity") << QByteArray("99999999999999999999")
                                     << tooMany;
    QTest::newRow("quantity absurd text") << QByteArray("required_quantity")
                                          << QByteArray("\"99999999999999999999999\"") << tooMany;
    QTest::newRow("no city") << QByteArray("destination_city") << QByteArray() << city;
    // JSON text of a newline and a space, so blank means any white space and not just spaces.
    QTest::newRow("blank city") << QByteArray("destination_city") << QByteArray("\"\\n \"") << city;
    QTest::newRow("specifications a list") << QByteArray("specifications_description") << QByteArray("[]") << specs;
    // One character over the limit of 2000; the added quotes only make it valid JSON.
    QTest::newRow("specifications too long") << QByteArray("specifications_description")
                                             << "\"" + QByteArray(2001, 'x') + "\"" << specs;
}

void TestSandboxTenders::refused()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);
    const Json before = list();
    Json body = validBody();
    // Leaving the key out is a different case from sending null or empty text, and the rows cover
    // these separately.
    if (value.isEmpty())
        body.erase(key.toStdString());
    else
        body[key.toStdString()] = Json::parse(value.toStdString());
    Reply reply = m_client->post(rfqPath, body, m_demo);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    // Compared word for word, so a change to the server's wording must be made in refused_data()
    // too.
    QCOMPARE(reply.message(), message);
    QCOMPARE(list(), before);
}

// Generates main(). The moc file included after it is needed because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_MAIN(TestSandboxTenders)
#include "tst_sandbox_tenders.moc"
