// The public clinic branding and its replacement through the admin channel.
#include "SandboxClient.h"

#include <QtTest>

using namespace qelora::test;

// One server process serves the whole class, so cleanup() has to undo what a test changed in it.
class TestSandboxBranding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Branding
    void branding();

private:
    // Declared before the client that is built on it, so it is destroyed after it.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxBranding::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxBranding::cleanup()
{
    QVERIFY(m_sandbox->clearFault());
    // An empty object drops any replacement and brings back the built-in branding.
    QVERIFY(m_sandbox->setBranding(Json::object()));
}

void TestSandboxBranding::branding()
{
    Reply reply = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["name"], "قيلورا | Qelora");
    QCOMPARE(reply.json["data"]["sub_slogan"], "منظومة صحية ذكية بلمسة واحدة .. لحياة أفضل");
    QCOMPARE(reply.json["data"]["primary_color"], "#0066FF");
    QVERIFY(reply.json["data"]["logo_url"].is_null());

    // "data" replaces the whole data object and is not merged into the defaults: the comparison
    // below allows exactly these two keys, so slogan and logo are gone.
    QVERIFY(m_sandbox->setBranding({{"data", {{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}}}));
    reply = m_client->get(QStringLiteral("api/public/branding/?clinic_id=12"));
    QCOMPARE(reply.json["data"], Json({{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}));
    // The log entry is found by its path without the query, and query values are kept as text,
    // hence "12" and not 12.
    QCOMPARE(lastLogged(*m_sandbox, "api/public/branding/")["query"]["clinic_id"], "12");

    // "reply" replaces the entire body, not just its data part, and "status_code" sets the HTTP
    // status with it.
    QVERIFY(m_sandbox->setBranding({{"reply", {{"status", "error"}}}, {"status_code", 503}}));
    reply = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(reply.status, 503);
    QCOMPARE(reply.json, Json({{"status", "error"}}));

    QVERIFY(m_sandbox->setBranding(Json::object()));
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["data"]["phone"], "+967 1 800 000");
}

QTEST_MAIN(TestSandboxBranding)
#include "tst_sandbox_branding.moc"
