// The public medical guides through HTTPS: read without signing in, the
// whole medication guide in one list (and in pages when asked), the
// diseases with their ICD-10 codes, the procedures with their costs.
#include "SandboxClient.h"

#include <QtTest>

#include <set>

using namespace qelora::test;

// Reads the three guides from one shared server and checks their shape, their order and the odd
// entries a reader has to cope with, such as absent keys, empty names and null costs. The tests
// send nothing but GET requests, so they can run in any order and need no cleanup between them.
// Most go through dataOf(), which turns any refusal into null, and the type check after it then
// fails. The list sizes are lower bounds, so the guides can grow without breaking the tests.
class TestSandboxGuides : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void publicLists_data();
    void publicLists();
    void medications();
    void medicationPages();
    void diagnoses();
    void procedures();

private:
    // The "data" of a successful reply without a token; null otherwise.
    Json dataOf(const QString &path);

    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

Json TestSandboxGuides::dataOf(const QString &path)
{
    Reply reply = m_client->get(path);
    // The body is looked at only after a 200, since an error page need not be JSON.
    return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
}

void TestSandboxGuides::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxGuides::publicLists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("medications") << QStringLiteral("api/catalog/medications/") << 10000;
    QTest::newRow("diagnoses") << QStringLiteral("api/catalog/diagnoses/") << 100;
    QTest::newRow("procedures") << QStringLiteral("api/catalog/procedures/") << 20;
}

void TestSandboxGuides::publicLists()
{
    QFETCH(QString, path);
    QFETCH(int, atLeast);
    Reply reply = m_client->get(path);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], Json("success"));
    const Json &data = reply.json["data"];
    QVERIFY(data.is_array());
    // The real size is given as the message, so a failure shows how far the list is from the
    // bound.
    QVERIFY2(int(data.size()) >= atLeast, std::to_string(data.size()).c_str());
    std::set<long long> ids;
    for (const Json &entry : data) {
        QVERIFY(entry.is_object());
        // value() with a null default makes a missing key fail the check. Reading it with [] on a
        // const Json needs the key to exist, so this comes before the next line.
        QVERIFY(entry.value("name", Json()).is_string());
        QVERIFY(!entry["name"].get<std::string>().empty());
        QVERIFY(entry.value("id", Json()).is_number_integer());
        ids.insert(entry["id"].get<long long>());
    }
    // A set drops duplicates: the ids 1, 2, 2 would leave two in the set against three entries.
    QCOMPARE(ids.size(), data.size());
    // The same bytes twice.
    QCOMPARE(m_client->get(path).json, reply.json);
}

void TestSandboxGuides::medications()
{
    const Json data = dataOf(QStringLiteral("api/catalog/medications/"));
    QVERIFY(data.is_array());
    int paracetamol = 0, withoutIngredient = 0, withoutAll = 0, withoutArabic = 0, emptyArabic = 0;
    for (const Json &entry : data) {
        // The type is tested first because the name can be absent, and get() on a value that is
        // not a string throws.
        if (entry.value("name_ar", Json()).is_string()
            && entry["name_ar"].get<std::string>().find("باراسيتامول") != std::string::npos) {
            ++paracetamol;
            QVERIFY(entry["name"].get<std::string>().starts_with("Paracetamol"));
        }
        // This also counts the entries that withoutAll counts. If withoutIngredient is 5 and
        // withoutAll is 3, two entries lack the ingredient but have a form or a strength, and the
        // check after the loop asks for at least one like that.
        if (!entry.contains("active_ingredient"))
            ++withoutIngredient;
        if (!entry.contains("form") && !entry.contains("strength") && !entry.contains("active_ingredient"))
            ++withoutAll;
        // An absent Arabic name and an empty one are counted apart, because both occur and a
        // reader has to handle both.
        if (!entry.contains("name_ar"))
            ++withoutArabic;
        else if (entry["name_ar"] == "")
            ++emptyArabic;
    }
    QVERIFY(paracetamol >= 50);
    QVERIFY(withoutIngredient > withoutAll);
    QVERIFY(withoutAll > 0);
    QVERIFY(withoutArabic > 0);
    QVERIFY(emptyArabic > 0);
}

void TestSandboxGuides::medicationPages()
{
    const Json all = dataOf(QStringLiteral("api/catalog/medications/"));
    const Json first = dataOf(QStringLiteral("api/catalog/medications/?page=1"));
    // With a page number "data" is an object around the list, and without one it is the list
    // itself.
    QVERIFY(first.is_object());
    QCOMPARE(first["count"].get<size_t>(), all.size());
    QVERIFY(first["next"].is_string());
    QVERIFY(first["previous"].is_null());
    QCOMPARE(first["results"].size(), size_t(100));
    QCOMPARE(first["results"][0], all[0]);
    const Json second = dataOf(QStringLiteral("api/catalog/medications/?page=2"));
    // Pages hold 100 entries and start at 1, so page 2 begins at index 100 of the whole list.
    QCOMPARE(second["results"][0], all[100]);
}

void TestSandboxGuides::diagnoses()
{
    const Json data = dataOf(QStringLiteral("api/catalog/diagnoses/"));
    QVERIFY(data.is_array());
    bool asthma = false;
    // The codes met so far. It grows at the end of each turn, so inside the loop it holds earlier
    // entries only.
    std::set<std::string> codes;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Json &entry = data[i];
        // An entry without a code gives an empty string, which the check for duplicates lets
        // through.
        const std::string code = entry.value("icd_10_code", std::string());
        if (code == "J45") {
            asthma = true;
            QCOMPARE(entry["name"], Json("Asthma"));
            QCOMPARE(entry["name_ar"], Json("الربو"));
            // Its sub-codes follow it, each with its own name.
            QVERIFY(i + 4 < data.size());
            QCOMPARE(data[i + 1]["icd_10_code"], Json("J45.0"));
            QCOMPARE(data[i + 1]["name_ar"], Json("الربو التحسسي غالباً"));
            QCOMPARE(data[i + 4]["icd_10_code"], Json("J45.9"));
            QCOMPARE(data[i + 4]["name"], Json("Asthma, unspecified"));
        }
        // A sub-code comes after its disease, and names no placeholder type.
        if (const auto dot = code.find('.'); dot != std::string::npos) {
            // For "J45.0" the dot is at position 3, so "J45" must be in the set already. A
            // sub-code listed before its disease fails here.
            QVERIFY2(codes.count(code.substr(0, dot)), code.c_str());
            QVERIFY2(entry["name_ar"].get<std::string>().find(" - نوع ") == std::string::npos, code.c_str());
        }
        // insert() reports false in its second value when the code was there before.
        QVERIFY2(code.empty() || codes.insert(code).second, code.c_str());
    }
    // Without this, a list that has no J45 at all would skip the checks above and pass.
    QVERIFY(asthma);
}

void TestSandboxGuides::procedures()
{
    const Json data = dataOf(QStringLiteral("api/catalog/procedures/"));
    QVERIFY(data.is_array());
    int nullCostWithPrice = 0, zeroCost = 0;
    for (const Json &entry : data) {
        QVERIFY(entry.value("procedure_type", Json()).is_string());
        // The text default keeps an absent cost apart from one that is present and null.
        const Json cost = entry.value("cost", Json("missing"));
        if (cost.is_null() && entry.value("price", Json()) == 15000)
            ++nullCostWithPrice;
        // A null cost does not equal 0, so this counts only procedures whose cost is given as
        // zero.
        if (cost == 0)
            ++zeroCost;
    }
    QVERIFY(nullCostWithPrice > 0);
    QCOMPARE(zeroCost, 1);
}

// No window system is needed, as an application object without a GUI is enough for the network
// requests.
QTEST_GUILESS_MAIN(TestSandboxGuides)
#include "tst_sandbox_guides.moc"
