// The admin channel's request log and fault switch, which other tests rely on.
#include "SandboxClient.h"

#include <QSslSocket>
#include <QtTest>

using namespace qelora::test;

// Starts one server process for the whole class and one client bound to it. A typical test sets a
// fault through the admin channel, sends requests, then checks both what the client received and
// what the log recorded. Faults live in the server, so cleanup() has to remove them before the
// next test runs. A fault with "times" ends by itself after that many affected requests, while one
// without it stays until it is cleared. The test for startup options starts processes of its own,
// since those options are fixed before start().
class TestSandboxFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Request log
    void requestLog();

    // Fault switch
    void faultHtml500AppliesToMatchingPathsOnly();
    void faultTimesCountsAffectedRequests();
    void faultDropClosesConnection();
    void faultDropMidReplySendsHalfTheBody();
    void faultDropMidReplyAsQtSeesIt();
    void faultMalformedJson();
    void faultDelayHoldsReply();
    void faultRefuseTokens();
    void faultRefreshReply_data();
    void faultRefreshReply();
    void faultEnvelopeError();
    void faultRejectsUnknownKeys();
    void startupFaultWithoutSeed();

private:
    // Declared before the client because members are destroyed in reverse order, so the client
    // goes first and the process it was built from goes last.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxFaults::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    // A failure here returns at once and Qt Test then runs none of the tests, so they can use both
    // pointers without checking them for null.
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

// Qt Test runs this after each test function and each data row, also when a check made the test
// return early. A fault without a count that a failed test left behind therefore cannot reach the
// next one.
void TestSandboxFaults::cleanup()
{
    QVERIFY(m_sandbox->clearFault());
    QVERIFY(m_sandbox->setBranding(Json::object()));
}

void TestSandboxFaults::requestLog()
{
    // The checks below use fixed positions in the log, so it has to start empty.
    QVERIFY(m_sandbox->clearRequests());
    QCOMPARE(m_sandbox->requests(), Json::array());

    // Kept as raw text and not built as JSON, so that the logged body can be compared with it
    // character for character.
    const QByteArray body = R"({"username":"774234456","password":"774234456"})";
    QCOMPARE(m_client->post(QStringLiteral("api/token/"), body).status, 200);
    QCOMPARE(m_client->get(QStringLiteral("api/nothing-here/")).status, 404);

    Json log = m_sandbox->requests();
    QCOMPARE(log.size(), std::size_t(2)); // admin requests are not recorded
    QCOMPARE(log[0]["method"], "POST");
    QCOMPARE(log[0]["path"], "api/token/");
    QCOMPARE(log[0]["body"], body.toStdString());
    QCOMPARE(log[0]["headers"]["content-type"], "application/json");
    QVERIFY(log[0]["headers"]["x-timestamp"].is_string());
    QCOMPARE(log[0]["signature_ok"], true);
    QCOMPARE(log[0]["status"], 200);
    QCOMPARE(log[1]["method"], "GET");
    // This is null and not false, so code that reads the log cannot take the field for a plain
    // boolean: the POST above has true, the GET has no verdict at all.
    QVERIFY(log[1]["signature_ok"].is_null());
    QCOMPARE(log[1]["status"], 404);
}

void TestSandboxFaults::faultHtml500AppliesToMatchingPathsOnly()
{
    // An entry in "paths" matches as a prefix: "api/public/" covers "api/public/branding/" but not
    // "api/profile/". No "times" is given, and the loop asks twice to show that the first hit does
    // not use the fault up.
    QVERIFY(m_sandbox->setFault({{"html500", true}, {"paths", {"api/public/"}}}));
    for (int i = 0; i < 2; ++i) {
        Reply reply = m_client->get(QStringLiteral("api/public/branding/"));
        QCOMPARE(reply.status, 500);
        QVERIFY(reply.contentType.startsWith("text/html"));
        QCOMPARE(reply.body, QByteArray("<html><body><h1>Server Error (500)</h1></body></html>"));
    }
    QCOMPARE(m_client->get(QStringLiteral("api/profile/")).status, 401); // not matched: handled normally

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandboxFaults::faultTimesCountsAffectedRequests()
{
    // The path starts with a slash here and has none in the other tests; the 500 replies below
    // show that both spellings match. With a count of 2 the four requests give 401, 500, 500 and
    // 200.
    QVERIFY(m_sandbox->setFault({{"html500", true}, {"paths", {"/api/public/branding/"}}, {"times", 2}}));
    // Requests on other paths do not use the fault up.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/")).status, 401);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
    // A fault that is used up reads back as an empty object, the same as when none was set, and
    // not as a fault with a count of zero.
    QCOMPARE(m_sandbox->admin("GET", QStringLiteral("__admin/fault"))["data"], Json::object());
}

// Qt resends a request whose connection closes before any reply byte (three
// times here), so the drop has no count: every attempt must be dropped.
void TestSandboxFaults::faultDropClosesConnection()
{
    QVERIFY(m_sandbox->setFault({{"drop", true}, {"paths", {"api/public/branding/"}}}));
    Reply dropped = m_client->get(QStringLiteral("api/public/branding/"));
    // A status of 0 means that no HTTP status arrived at all, so the error code is what tells the
    // reason.
    QCOMPARE(dropped.status, 0);
    QCOMPARE(dropped.error, QNetworkReply::RemoteHostClosedError);
    QVERIFY(dropped.body.isEmpty());
    Json logged = lastLogged(*m_sandbox, "api/public/branding/");
    // The request is logged although it got no answer; the null status marks it as unanswered.
    QVERIFY(logged["status"].is_null());

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

namespace {

// One GET over a raw TLS connection: every byte the server sent until it
// closed the connection (the reply's head and body as they came).
QByteArray rawGet(SandboxProcess &sandbox, const QString &path)
{
    // A plain socket is used instead of Client because the test needs the exact bytes, including
    // how many arrived before the connection ended.
    QSslSocket socket;
    // This has to come before the connection is opened, since the handshake uses the configuration
    // set at that point.
    socket.setSslConfiguration(SandboxProcess::tlsConfiguration());
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(sandbox.baseUrl().port()));
    // On failure the caller gets an empty array, finds no blank line in it and fails at its check
    // of headEnd.
    if (!socket.waitForEncrypted(10000))
        return {};
    // HTTP/1.1 keeps connections open by default. "Connection: close" asks the server to end this
    // one after the reply, which is what ends the loop below.
    socket.write("GET /" + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: application/json\r\n"
                 "Connection: close\r\n\r\n");
    QByteArray received;
    QDeadlineTimer deadline(15000);
    // The result of waitForReadyRead() is not needed: a timeout just leads to another round, and
    // the loop ends when the peer closes or after about 15 seconds.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(500);
        received += socket.readAll();
    }
    // Bytes may still be in the socket's buffer when the state changes, so one more read after the
    // loop collects them.
    received += socket.readAll();
    return received;
}

} // namespace

// The head is whole and announces the full length; the body breaks off half
// way, and what came is the start of the reply the handler made.
void TestSandboxFaults::faultDropMidReplySendsHalfTheBody()
{
    const QString path = QStringLiteral("api/public/branding/");
    // Fetched before the fault is set, as the reference for both the announced length and the part
    // that arrives.
    const QByteArray whole = m_client->get(path).body;
    // With a very short body, half of it would hardly differ from nothing or from the whole, and
    // the checks below would prove little.
    QVERIFY(whole.size() > 20);

    QVERIFY(m_sandbox->setFault({{"drop_mid_reply", true}, {"paths", {path.toStdString()}}, {"times", 1}}));
    const QByteArray received = rawGet(*m_sandbox, path);
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    // indexOf() gives -1 when the blank line is missing, so this also catches an empty or broken
    // reply and prints what came.
    QVERIFY2(headEnd > 0, received.constData());
    // Header names may come in any letter case, so the head is lowered before the searches. The
    // body is left as it is, because it is compared with the original.
    const QByteArray head = received.left(headEnd).toLower();
    // The 4 skips the blank line's own characters, "\r\n\r\n".
    const QByteArray body = received.mid(headEnd + 4);
    QVERIFY(head.startsWith("http/1.1 200 "));
    QVERIFY(head.contains("content-type: application/json"));
    QVERIFY(head.contains("content-length: " + QByteArray::number(whole.size())));
    // Integer division rounds down: of a body of 101 bytes, 50 are sent.
    QCOMPARE(body.size(), whole.size() / 2);
    QVERIFY(whole.startsWith(body));
    // The log keeps the handler's status, so a 200 there does not prove that the client got the
    // whole reply.
    QCOMPARE(lastLogged(*m_sandbox, path.toStdString())["status"], 200);

    // Used once: the next reply is whole again.
    QCOMPARE(m_client->get(path).body, whole);
}

// A Qt client gets the status and headers, then the connection's end as its error.
void TestSandboxFaults::faultDropMidReplyAsQtSeesIt()
{
    QVERIFY(m_sandbox->setFault({{"drop_mid_reply", true}, {"paths", {"api/public/branding/"}}}));
    Reply cut = m_client->get(QStringLiteral("api/public/branding/"));
    // A good status and an error come together here, so a client that looks at the status alone
    // would take the cut reply for a success.
    QCOMPARE(cut.status, 200);
    QCOMPARE(cut.error, QNetworkReply::RemoteHostClosedError);
    QVERIFY(cut.json.is_null());
    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).error, QNetworkReply::NoError);
}

// A 200 with a JSON content type whose body does not parse; it stands in for
// any handler, even on a path that has none.
void TestSandboxFaults::faultMalformedJson()
{
    QVERIFY(m_sandbox->setFault({{"malformed_json", true}, {"paths", {"api/public/", "api/nothing-here/"}}}));
    for (const QString &path : {QStringLiteral("api/public/branding/"), QStringLiteral("api/nothing-here/")}) {
        Reply reply = m_client->get(path);
        QCOMPARE(reply.status, 200);
        // The transfer itself succeeds; the failure shows up only when the body is parsed.
        QCOMPARE(reply.error, QNetworkReply::NoError);
        QVERIFY(reply.contentType.startsWith("application/json"));
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(reply.json.is_null()); // does not parse
        // The fault's status is logged also for the path without a handler, which gives 404 in
        // requestLog().
        QCOMPARE(lastLogged(*m_sandbox, path.toStdString())["status"], 200);
    }
    QCOMPARE(m_client->get(QStringLiteral("api/profile/")).status, 401); // not matched
    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["status"], "success");
}

void TestSandboxFaults::faultDelayHoldsReply()
{
    // The delay is eight times the client's limit of 500 ms, so a slow machine does not let the
    // reply arrive in time by chance.
    QVERIFY(m_sandbox->setFault({{"delay_ms", 4000}, {"paths", {"api/public/branding/"}}, {"times", 1}}));
    // A client that gives up after half a second never sees the delayed reply.
    Reply impatient = m_client->send(m_client->request(QStringLiteral("api/public/branding/")), "GET", {}, 500);
    QCOMPARE(impatient.status, 0);
    // This error comes from the client's own timeout, unlike the dropped connection, where the
    // server closes.
    QCOMPARE(impatient.error, QNetworkReply::OperationCanceledError);
    // The fault was used once; the next request is answered as usual.
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandboxFaults::faultRefuseTokens()
{
    // The login comes before the fault is set, so the test starts with tokens that are known to be
    // good.
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
    // No "paths" is given: this fault picks requests by their bearer token, so the public request
    // below leaves the count at 1 and the first profile request uses it.
    QVERIFY(m_sandbox->setFault({{"refuse_tokens", true}, {"times", 1}}));

    // A public endpoint is not affected and does not use the fault up.
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
    Reply refused = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(refused.status, 401);
    QCOMPARE(refused.message(), QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً"));
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).status, 200);

    // Without a count every bearer request is refused, while renewal still works.
    QVERIFY(m_sandbox->setFault({{"refuse_tokens", true}}));
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).status, 401);
    Reply renewed = m_client->refresh(refresh);
    QCOMPARE(renewed.status, 200);
    // A missing "access" would give an empty token here. The 401 that follows would still pass,
    // but the 200 at the end would not.
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 401);
    QVERIFY(m_sandbox->clearFault());
    // The token refused a moment ago works now, so the fault refuses requests while it is set and
    // does not invalidate the tokens themselves.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
}

void TestSandboxFaults::faultRefreshReply_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("status");
    // The last two columns say where the new access token is expected: at the top level of the
    // reply or inside "data". In the rows "none" and "refuse" it is in neither place.
    QTest::addColumn<bool>("topAccess");
    QTest::addColumn<bool>("dataAccess");

    QTest::newRow("top") << "top" << 200 << true << false;
    QTest::newRow("data") << "data" << 200 << false << true;
    QTest::newRow("none") << "none" << 200 << false << false;
    QTest::newRow("refuse") << "refuse" << 401 << false << false;
}

void TestSandboxFaults::faultRefreshReply()
{
    QFETCH(QString, shape);
    QFETCH(int, status);
    QFETCH(bool, topAccess);
    QFETCH(bool, dataAccess);

    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!refresh.isEmpty());
    QVERIFY(m_sandbox->setFault({{"refresh_reply", shape.toStdString()}, {"times", 1}}));

    Reply reply = m_client->refresh(refresh);
    QCOMPARE(reply.status, status);
    QVERIFY(reply.json.is_object());
    QCOMPARE(reply.json.contains("access"), topAccess);
    // The test for "data" must come first. Reading a missing key with [] on a Json that is not
    // const adds it as null, and the row "none" compares the whole object just below.
    QCOMPARE(reply.json.contains("data") && reply.json["data"].contains("access"), dataAccess);
    if (shape == "none")
        QCOMPARE(reply.json, Json({{"status", "success"}}));
    if (shape == "refuse")
        QCOMPARE(reply.json["code"], "token_not_valid");
    if (topAccess || dataAccess) {
        // The token has to be a real one wherever it was placed, so it is tried on an endpoint
        // that needs a session.
        Json &holder = topAccess ? reply.json : reply.json["data"];
        const QByteArray newAccess = QByteArray::fromStdString(holder["access"].get<std::string>());
        QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    }
    // Used once, the refresh token renews as usual again.
    QCOMPARE(m_client->refresh(refresh).json.contains("access"), true);
}

void TestSandboxFaults::faultEnvelopeError()
{
    const Json session = m_sandbox->signIn(demoPhone, demoPhone);
    QVERIFY(session.is_object());
    const QByteArray access = QByteArray::fromStdString(session["access"].get<std::string>());
    QVERIFY(m_sandbox->setFault({{"envelope_error", true}, {"paths", {"api/profile/"}}}));

    Reply reply = m_client->get(QStringLiteral("api/profile/"), access);
    // The HTTP status is 200 although the request failed, so the only sign of the error is
    // "status" inside the body.
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY(hasArabic(reply.message()));
    QVERIFY(!reply.json.contains("data"));
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["status"], "success");

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["status"], "success");
}

void TestSandboxFaults::faultRejectsUnknownKeys()
{
    // Each of these settings has one mistake: a misspelt key, an unknown shape, a count of zero,
    // then a number and a string where a boolean belongs.
    QVERIFY(!m_sandbox->setFault({{"html_500", true}}));
    QVERIFY(!m_sandbox->setFault({{"refresh_reply", "sometimes"}}));
    QVERIFY(!m_sandbox->setFault({{"times", 0}}));
    QVERIFY(!m_sandbox->setFault({{"drop_mid_reply", 1}}));
    QVERIFY(!m_sandbox->setFault({{"malformed_json", "yes"}}));
    // A refused setting must leave nothing behind, not even in part.
    QCOMPARE(m_sandbox->admin("GET", QStringLiteral("__admin/fault"))["data"], Json::object());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandboxFaults::startupFaultWithoutSeed()
{
    // Seeding and the initial fault are options of the process, so this test cannot use the shared
    // one.
    SandboxProcess::Options options;
    options.seed = false;
    options.extraArgs = QStringList{QStringLiteral("--fault"), QStringLiteral(R"({"html500":true,"times":1})")};
    SandboxProcess sandbox(options);
    QVERIFY(sandbox.start());
    Client client(sandbox);

    // The count is 1 and the first request still meets the fault, so nothing that start() does
    // uses it up.
    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 200);
    // No demo patient without --seed.
    QVERIFY(sandbox.signIn(demoPhone, demoPhone).is_null());
    // Without the seed this phone number is free, so it can be registered with a password other
    // than the demo one.
    QVERIFY(client.registerPatient(demoPhone, QStringLiteral("my-own-password")));
    QVERIFY(!sandbox.signIn(demoPhone, QStringLiteral("my-own-password")).is_null());

    // A malformed initial fault stops the server before it listens.
    options.extraArgs = QStringList{QStringLiteral("--fault"), QStringLiteral(R"({"html500":"yes"})")};
    SandboxProcess broken(options);
    QVERIFY(!broken.start());
}

QTEST_MAIN(TestSandboxFaults)
#include "tst_sandbox_faults.moc"
