// The request pipeline against a real sandbox server over loopback TLS: the
// headers and signatures the server sees, token renewal, time limits, and the
// Arabic texts of failures.
#include "SandboxProcess.h"

#include "BuildSettings.h"
#include "core/api/ApiClient.h"
#include "core/api/RequestSigner.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// The sandbox's demo patient. The phone number also serves as the password when freshTokens()
// signs in.
const QString demoPhone = QStringLiteral("774234456");

// One client with its own store, session and network, pointed at a base URL.
struct Harness
{
    // Both limits default to 5 seconds, well below the 15 seconds that wait() allows, so a single
    // stalled request ends with its own time-out failure before the waiting gives up.
    explicit Harness(const QUrl &base, std::chrono::milliseconds connect = std::chrono::seconds(5),
                     std::chrono::milliseconds receive = std::chrono::seconds(5))
    {
        // The client signs with the same build-time key that the tests use to recompute
        // signatures, so the two can be compared byte for byte.
        ApiConfig config;
        config.baseUrl = base;
        config.signingKey = QByteArray(qelora::settings::requestSigningKey);
        config.tls = test::SandboxProcess::tlsConfiguration();
        config.connectTimeout = connect;
        config.receiveTimeout = receive;
        client = std::make_unique<ApiClient>(&network, config, &session, &clock);
    }

    // Runs the call to its end and keeps its outcome.
    struct Outcome
    {
        // Stays false when the call fails and also when it never finishes; in the second case
        // `failure` is empty too.
        bool ok = false;
        ApiResponse response;
        std::optional<Failure> failure;
        // Empty for a success, so the tests can hand it to QVERIFY2 without checking first.
        QString text() const { return failure ? describeFailure(*failure) : QString(); }
        // Null when there is no failure or when the failure is of another kind than HTTP. Tests
        // dereference it without a check, so they first verify that the call failed.
        const HttpFailure *http() const { return failure ? std::get_if<HttpFailure>(&*failure) : nullptr; }
    };
    // Pass the call on before the event loop runs again: QSignalSpy::wait() only notices signals
    // emitted while it waits, so a call that had already finished would look like one that never
    // did.
    static Outcome wait(ApiCall *call, int timeoutMs = 15000)
    {
        Outcome outcome;
        QSignalSpy spy(call, &ApiCall::finished);
        // The result is copied while the signal is being delivered, so nothing has to be read from
        // the call once the waiting is over.
        QObject::connect(call, &ApiCall::finished, [&outcome, call] {
            outcome.ok = call->succeeded();
            if (outcome.ok)
                outcome.response = call->response();
            else
                outcome.failure = call->failure();
        });
        // Running out of time only logs a warning; the test then fails on its own check, because
        // `ok` is still false.
        if (!spy.wait(timeoutMs))
            qWarning("call did not finish");
        return outcome;
    }
    // Waits until the store has finished its queued work.
    void settle() { QTest::qWait(50); }

    // Members are destroyed in reverse order, so the client goes first, while the network, session
    // and clock it was given pointers to still exist. The session likewise goes before its store.
    // Keep this order when adding members.
    QNetworkAccessManager network;
    MemorySecureStore store;
    SessionStore session{&store};
    Clock clock;
    std::unique_ptr<ApiClient> client;
};

// Looks up one header of a logged request. The name must match the log's key exactly, which is
// lower case here. An absent header and one with an empty value both come back as an empty array.
QByteArray header(const Json &logged, const char *name)
{
    const auto &headers = logged.at("headers");
    const auto it = headers.find(name);
    return it == headers.end() ? QByteArray() : QByteArray::fromStdString(it->get<std::string>());
}

// Keeps the log's order, so in a renewal test the refused requests come before their repeats. It
// matches by prefix, so deeper paths under the same prefix are counted as well.
QList<Json> requestsTo(const Json &log, const std::string &pathPrefix)
{
    QList<Json> found;
    for (const auto &entry : log)
        if (entry.at("path").get<std::string>().starts_with(pathPrefix))
            found.append(entry);
    return found;
}

} // namespace

// One sandbox process serves all the tests, while each test builds its own Harness. What the tests
// share on the server side, the fault and the request log, is reset by init() before each one.
class TestApiClient : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase(). A fault set on it lasts until its "times" run out or init()
    // clears it.
    test::SandboxProcess m_sandbox;
    // The token pair of the current test, replaced by init() each time. Tests compare against
    // these to tell a renewed or cleared token from the original one.
    QString m_access;
    QString m_refresh;

    // Signs in the demo patient and stores the session in the harness.
    void signIn(Harness &h)
    {
        // The name, phone and user id matter as well: the renewal test checks that these same
        // values are still stored afterwards. The settling lets the queued writes land before a
        // test reads the store or counts its operations.
        h.session.saveSession(m_access, QStringLiteral("أحمد العبسي"), demoPhone, m_refresh, QStringLiteral("1"));
        h.settle();
    }

    // Signs in over the network with a Harness of its own that has no session, and keeps only the
    // two tokens. Each test then puts them into its own session with signIn().
    void freshTokens()
    {
        Harness h(m_sandbox.baseUrl());
        auto out = Harness::wait(h.client->post(QStringLiteral("api/token/"),
                                                Json{{"username", demoPhone.toStdString()},
                                                     {"password", demoPhone.toStdString()}}));
        QVERIFY2(out.ok, qPrintable(out.text()));
        m_access = QString::fromStdString(out.response.data().at("access").get<std::string>());
        m_refresh = QString::fromStdString(out.response.data().at("refresh").get<std::string>());
    }

private slots:
    // A failure here makes Qt Test skip every test of the class, so none of them runs without a
    // server.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // The order matters. The old fault goes first, or it could hit the sign-in below; the log is
    // cleared last, so the sign-in is not in it and log[0] is the test's own first request.
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        freshTokens();
        QVERIFY(m_sandbox.clearRequests());
    }

    // Even when signed in, a GET carries only the bearer token: the timestamp and signature belong
    // to requests that write. Having no body, it has no content type either.
    void getCarriesAcceptAndBearerButNoSignature()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY2(out.ok, qPrintable(out.text()));
        QVERIFY(out.response.isSuccessEnvelope());
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QCOMPARE(header(log[0], "accept"), QByteArray("application/json"));
        QCOMPARE(header(log[0], "authorization"), "Bearer " + m_access.toUtf8());
        QVERIFY(header(log[0], "content-type").isEmpty());
        QVERIFY(header(log[0], "x-timestamp").isEmpty());
        QVERIFY(header(log[0], "x-request-signature").isEmpty());
    }

    // The outcome is ignored, as only the request that was sent matters. The log is asked directly
    // because header() cannot tell a missing header from an empty one.
    void signedOutRequestsHaveNoAuthorization()
    {
        Harness h(m_sandbox.baseUrl());
        Harness::wait(h.client->get(QStringLiteral("api/public/branding/")));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QVERIFY(!log[0].at("headers").contains("authorization"));
    }

    // Each body is already compact JSON, since the test expects the same bytes on the wire.
    // Neither of the longer bodies has its keys in alphabetical order, so they also show that Json
    // keeps the order in which keys were written.
    void postIsSignedOverTheExactBytesSent_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("bodyText");
        QTest::newRow("single key") << QByteArray("api/token/") << QByteArray(R"({"a":"b"})");
        QTest::newRow("arabic text") << QByteArray("api/auth/register/")
                                     << QByteArray(R"({"role":"PATIENT","first_name":"سارة","last_name":"المقطري",)"
                                                   R"("phone":"771112223","phone_code":"+967","password":"secret1","gender":"F"})");
        // A number rewritten as 5000 would still be equal in value, but it would change the bytes
        // and with them the signature.
        QTest::newRow("decimal kept as written") << QByteArray("api/token/")
                                                 << QByteArray(R"({"username":"774234456","fee":5000.0})");
    }
    void postIsSignedOverTheExactBytesSent()
    {
        // The body goes through parsing and writing before it is sent, so the comparison covers
        // the client's own serialising. Whether the server accepts the content does not matter;
        // the request is logged either way.
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, bodyText);
        Harness h(m_sandbox.baseUrl());
        const Json body = Json::parse(bodyText.toStdString());
        Harness::wait(h.client->post(QString::fromLatin1(path), body));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        const Json &entry = log[0];
        // The bytes on the wire are the compact JSON text, non-ASCII as itself.
        QCOMPARE(QByteArray::fromStdString(entry.at("body").get<std::string>()), bodyText);
        QCOMPARE(header(entry, "content-type"), QByteArray("application/json"));
        // Thirteen digits are milliseconds since the epoch; seconds would give ten. The signed
        // text is the timestamp, a full stop and the body: with timestamp 1700000000000 and the
        // first row it is 1700000000000.{"a":"b"}.
        const QByteArray timestamp = header(entry, "x-timestamp");
        QCOMPARE(timestamp.size(), 13);
        QCOMPARE(header(entry, "x-request-signature"),
                 hmacSha256Hex(qelora::settings::requestSigningKey, timestamp + "." + bodyText));
        // The server's own verdict, beside the signature recomputed here: the two would disagree
        // if client and test shared a mistake about the format.
        QCOMPARE(entry.at("signature_ok").get<bool>(), true);
    }

    // The full stop stays even with nothing after it, so the signed text is for example
    // "1700000000000." and not the bare timestamp.
    void postWithoutBodyIsSignedOverTimestampAndStop()
    {
        Harness h(m_sandbox.baseUrl());
        Harness::wait(h.client->post(QStringLiteral("api/token/")));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QVERIFY(header(log[0], "content-type").isEmpty());
        const QByteArray timestamp = header(log[0], "x-timestamp");
        QCOMPARE(header(log[0], "x-request-signature"),
                 hmacSha256Hex(qelora::settings::requestSigningKey, timestamp + "."));
        QCOMPARE(log[0].at("signature_ok").get<bool>(), true);
    }

    // A form's bytes are left out of the signature, which covers only the timestamp and the full
    // stop, as for an empty body. The x-is-multipart header goes with such a request.
    void multipartIsMarkedAndSignedWithoutBody()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QTemporaryFile picture(QDir::tempPath() + QStringLiteral("/avatar-XXXXXX.png"));
        QVERIFY(picture.open());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(&picture, "PNG"));
        // Closing writes out what is still buffered, so the client, which opens the file by name,
        // finds the whole picture. The file itself stays on disk until `picture` is destroyed at
        // the end of the test.
        picture.close();
        MultipartForm form;
        form.fields = {{QStringLiteral("first_name"), QStringLiteral("أحمد")},
                       {QStringLiteral("last_name"), QStringLiteral("العبسي")},
                       {QStringLiteral("city"), QStringLiteral("تعز")}};
        form.files = {{QStringLiteral("profile_picture"), picture.fileName()}};
        auto out = Harness::wait(h.client->patch(QStringLiteral("api/profile/"), form));
        QVERIFY2(out.ok, qPrintable(out.text()));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QCOMPARE(header(log[0], "x-is-multipart"), QByteArray("true"));
        QVERIFY(header(log[0], "content-type").startsWith("multipart/form-data"));
        const QByteArray timestamp = header(log[0], "x-timestamp");
        QCOMPARE(header(log[0], "x-request-signature"),
                 hmacSha256Hex(qelora::settings::requestSigningKey, timestamp + "."));
        QCOMPARE(log[0].at("signature_ok").get<bool>(), true);
        // The server answers with the city it was sent, which shows that Arabic form fields arrive
        // intact.
        QCOMPARE(QString::fromStdString(out.response.data().at("city").get<std::string>()), QStringLiteral("تعز"));
    }

    // The failure arises before any request, so it is checked through its text, which names the
    // file, and through the server's log staying empty.
    void unreadableFileFailsWithoutSending()
    {
        Harness h(m_sandbox.baseUrl());
        MultipartForm form;
        form.files = {{QStringLiteral("file"), QStringLiteral("/nonexistent/report.pdf")}};
        auto out = Harness::wait(h.client->post(QStringLiteral("api/patient/upload-investigation/"), form));
        QVERIFY(!out.ok);
        QVERIFY(out.text().contains(QStringLiteral("report.pdf")));
        QCOMPARE(m_sandbox.requests().size(), 0u);
    }

    // With "times" at 1 only the first request is refused. The log then reads: profile with 401,
    // renewal, profile again with the new token. The caller sees one successful call.
    void expiredTokenIsRenewedOnceAndTheRequestRepeated()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"times", 1}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY2(out.ok, qPrintable(out.text()));
        // The renewed token reaches the store through queued work, so reading the store without
        // this pause could still find the old one.
        h.settle();
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 3u);
        QCOMPARE(log[0].at("status").get<int>(), 401);
        QCOMPARE(QString::fromStdString(log[1].at("path")), QStringLiteral("api/token/refresh/"));
        // The renewal is bare: no bearer token and no signature.
        QVERIFY(header(log[1], "authorization").isEmpty());
        QVERIFY(header(log[1], "x-request-signature").isEmpty());
        const QString renewed = h.session.accessToken().value_or(QString());
        QVERIFY(!renewed.isEmpty());
        QVERIFY(renewed != m_access);
        QCOMPARE(header(log[2], "authorization"), "Bearer " + renewed.toUtf8());
        // A renewal replaces only the access token; the refresh token and the patient's details
        // must stay as signIn() stored them.
        const auto stored = h.store.values();
        QCOMPARE(stored.value(SessionStore::accessTokenKey), renewed);
        QCOMPARE(stored.value(SessionStore::refreshTokenKey), m_refresh);
        QCOMPARE(stored.value(SessionStore::fullNameKey), QStringLiteral("أحمد العبسي"));
        QCOMPARE(stored.value(SessionStore::phoneKey), demoPhone);
        QCOMPARE(stored.value(SessionStore::userIdKey), QStringLiteral("1"));
    }

    // The fault is limited to the profile path and to one use, so the first PATCH is refused and
    // its repeat goes through. requestsTo() leaves out the renewal between them, which makes
    // patches[1] the repeat.
    void repeatedPostIsSignedAgain()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"times", 1}, {"paths", {"api/profile/"}}}));
        MultipartForm form;
        form.fields = {{QStringLiteral("city"), QStringLiteral("عدن")}};
        auto out = Harness::wait(h.client->patch(QStringLiteral("api/profile/"), form));
        QVERIFY2(out.ok, qPrintable(out.text()));
        const auto patches = requestsTo(m_sandbox.requests(), "api/profile/");
        QCOMPARE(patches.size(), 2);
        QCOMPARE(patches[1].at("signature_ok").get<bool>(), true);
    }

    // Without "times" the refusals go on, so the renewed token is refused as well. The client must
    // give up after one repeat, or it would renew and repeat for ever, and it then clears the
    // stored session.
    void refusalThatRepeatsIsBounded()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->response->status, 401);
        h.settle();
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 3u); // first, one renewal, one repeat
        QVERIFY(h.store.values().isEmpty());
    }

    // Two requests refused at the same time share one renewal, and each is
    // repeated with its token.
    void concurrentRefusalsShareOneRenewal()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        // Exactly two refusals, one for each request below. Both are sent before the event loop
        // runs, so both still carry the old token.
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"times", 2}}));
        ApiCall *first = h.client->get(QStringLiteral("api/profile/"));
        ApiCall *second = h.client->get(QStringLiteral("api/profile/"));
        // The second call may finish while the first is being waited for. The spy therefore exists
        // from the start, and the check further down accepts a signal already counted before it
        // waits for one.
        QSignalSpy secondDone(second, &ApiCall::finished);
        bool secondOk = false;
        connect(second, &ApiCall::finished, this, [&secondOk, second] { secondOk = second->succeeded(); });
        auto out = Harness::wait(first);
        QVERIFY(out.ok);
        QVERIFY(secondDone.count() == 1 || secondDone.wait(10000));
        QVERIFY(secondOk);
        QCOMPARE(requestsTo(m_sandbox.requests(), "api/token/refresh/").size(), 1);
        const QByteArray renewed = "Bearer " + h.session.accessToken().value_or(QString()).toUtf8();
        // Four entries: the two refused requests, then their two repeats. The repeats can only
        // follow the renewal, so they are at positions 2 and 3.
        const auto profiles = requestsTo(m_sandbox.requests(), "api/profile/");
        QCOMPARE(profiles.size(), 4);
        QCOMPARE(header(profiles[2], "authorization"), renewed);
        QCOMPARE(header(profiles[3], "authorization"), renewed);
    }

    // A 401 from the renewal address itself must not start another renewal, even though the
    // session holds a good refresh token. One request is logged, and the stored refresh token
    // survives.
    void refusedRefreshNeverRenews()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        auto out = Harness::wait(
            h.client->post(QStringLiteral("api/token/refresh/"), Json{{"refresh", "not-a-token"}}));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->response->status, 401);
        h.settle();
        QCOMPARE(m_sandbox.requests().size(), 1u);
        QCOMPARE(h.store.values().value(SessionStore::refreshTokenKey), m_refresh);
    }

    void withoutRefreshTokenTheFailurePassesAndStorageIsUntouched()
    {
        Harness h(m_sandbox.baseUrl());
        // A session with an access token but no refresh token. Its writes must settle before the
        // store is filled by hand and its operations are counted, or they would upset both.
        h.session.saveSession(m_access, QString(), QString(), QString(), QString());
        h.settle();
        h.store.setValues({{SessionStore::accessTokenKey, m_access}});
        const int before = h.store.operationCount();
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->response->status, 401);
        h.settle();
        QCOMPARE(m_sandbox.requests().size(), 1u);
        QCOMPARE(h.store.operationCount(), before + 1); // the one read of the refresh token
        QCOMPARE(h.store.values().value(SessionStore::accessTokenKey), m_access);
        QCOMPARE(h.session.accessToken(), std::optional<QString>(m_access));
    }

    // When the server refuses the renewal itself, the session is over: store and session are
    // emptied. The caller still gets the failure of its own request, not that of the renewal it
    // never asked for.
    void refusedRenewalClearsTheSessionAndPassesTheFirstFailure()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"refresh_reply", "refuse"}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->response->status, 401);
        QCOMPARE(QString::fromStdString(m_sandbox.requests()[0].at("path")), QStringLiteral("api/profile/"));
        // The first failure's own message, not the renewal's "detail".
        QCOMPARE(out.text(), QString::fromStdString(out.http()->response->json.at("message").get<std::string>()));
        h.settle();
        QVERIFY(h.store.values().isEmpty());
        QVERIFY(!h.session.isSignedIn());
    }

    void renewalWithAccessOnlyInData()
    {
        // The sandbox is told to shape its renewal reply differently here; the client must still
        // find the new access token in it and repeat the request with success.
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"times", 1}, {"refresh_reply", "data"}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY2(out.ok, qPrintable(out.text()));
        QVERIFY(h.session.accessToken() != std::optional<QString>(m_access));
    }

    // A renewal that is answered but brings no access token counts as neither success nor refusal.
    // The caller gets the original 401, nothing is repeated, and the session stays as it was,
    // unlike after a refused renewal.
    void renewalWithoutAccessKeepsTheSession()
    {
        Harness h(m_sandbox.baseUrl());
        signIn(h);
        const auto before = h.store.values();
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"refresh_reply", "none"}}));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->response->status, 401);
        h.settle();
        QCOMPARE(h.store.values(), before);
        QCOMPARE(h.session.accessToken(), std::optional<QString>(m_access));
        QCOMPARE(m_sandbox.requests().size(), 2u); // no repeat
    }

    // The `fault` column is the JSON given to setFault(), with "{}" for rows where the server
    // behaves normally. GET rows leave the body empty.
    void failureTextsFromTheServer_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bodyText");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("message") << QByteArray("POST") << QStringLiteral("api/token/")
                                 << QByteArray(R"({"username":"774234456","password":"wrong-one"})") << QByteArray("{}")
                                 << QStringLiteral("بيانات الدخول غير صحيحة");
        // The server's "detail" text is shown exactly as it came, in English, not replaced by one
        // of the client's own texts.
        QTest::newRow("detail") << QByteArray("POST") << QStringLiteral("api/token/refresh/")
                                << QByteArray(R"({"refresh":"nope"})") << QByteArray("{}")
                                << QStringLiteral("Token is invalid or expired");
        QTest::newRow("html 500") << QByteArray("GET") << QStringLiteral("api/public/branding/") << QByteArray()
                                  << QByteArray(R"({"html500":true})") << failure_texts::serverError;
        // A connection that is accepted and then dropped reads as a server error, whereas one
        // refused outright gets the text checked in refusedConnection().
        QTest::newRow("dropped connection") << QByteArray("GET") << QStringLiteral("api/public/branding/")
                                            << QByteArray() << QByteArray(R"({"drop":true})")
                                            << failure_texts::serverError;
    }
    void failureTextsFromTheServer()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, bodyText);
        QFETCH(QByteArray, fault);
        QFETCH(QString, expected);
        // Set after init() has signed in, so a fault that names no path cannot spoil the fetching
        // of the tokens.
        QVERIFY(m_sandbox.setFault(Json::parse(fault.toStdString())));
        Harness h(m_sandbox.baseUrl());
        // Only the branch taken is evaluated, so the empty body of a GET row, which is not valid
        // JSON, is never parsed.
        ApiCall *call = method == "GET" ? h.client->get(path)
                                        : h.client->post(path, Json::parse(bodyText.toStdString()));
        auto out = Harness::wait(call);
        QVERIFY(!out.ok);
        QCOMPARE(out.text(), expected);
    }

    // Listening without naming a port makes the system pick a free one. Closing the listener
    // leaves a port number where a connection should be refused at once.
    void refusedConnection()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        Harness h(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port)));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->kind, HttpFailureKind::Connection);
        QCOMPARE(out.text(), failure_texts::cannotReachServer);
    }

    void connectTimeLimit()
    {
        // A listener that never answers the TLS handshake.
        QTcpServer silent;
        // The system completes the TCP connection for a listening socket by itself, so the client
        // gets as far as TLS and waits there. The connect limit must therefore cover the
        // handshake. The receive limit of 30 seconds lies beyond wait()'s 15, so it cannot be the
        // one that ends the call.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        Harness h(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort())),
                  std::chrono::milliseconds(300), std::chrono::seconds(30));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/profile/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->kind, HttpFailureKind::ConnectTimeout);
        QCOMPARE(out.text(), failure_texts::timedOut);
    }

    // The reverse of connectTimeLimit(): the reply is held back for 1500 ms against a receive
    // limit of 300 ms, while connecting has a generous 5 seconds.
    void receiveTimeLimit()
    {
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1500}, {"times", 1}}));
        Harness h(m_sandbox.baseUrl(), std::chrono::seconds(5), std::chrono::milliseconds(300));
        auto out = Harness::wait(h.client->get(QStringLiteral("api/public/branding/")));
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->kind, HttpFailureKind::ReceiveTimeout);
        QCOMPARE(out.text(), failure_texts::timedOut);
    }

    void cancelIsItsOwnKind()
    {
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1500}, {"times", 1}}));
        Harness h(m_sandbox.baseUrl());
        ApiCall *call = h.client->get(QStringLiteral("api/public/branding/"));
        // Cancels at 100 ms, long before the delayed reply at 1500 ms and the 5-second limits, so
        // nothing else can end the call first. With the call as its context, the timer does
        // nothing if the call is already gone.
        QTimer::singleShot(100, call, &ApiCall::cancel);
        auto out = Harness::wait(call);
        QVERIFY(!out.ok);
        QCOMPARE(out.http()->kind, HttpFailureKind::Cancelled);
    }

    void baseUrlWithoutTrailingSlash()
    {
        QString base = m_sandbox.baseUrl().toString();
        // Relies on the sandbox's URL ending in a slash; otherwise this would cut off a character
        // of the address itself.
        base.chop(1);
        const auto effective = ApiConfig::effectiveBaseUrl(base);
        QVERIFY(effective);
        QVERIFY(effective->toString().endsWith(QLatin1Char('/')));
        Harness h(*effective);
        auto out = Harness::wait(h.client->get(QStringLiteral("api/public/branding/")));
        QVERIFY2(out.ok, qPrintable(out.text()));
        QCOMPARE(QString::fromStdString(m_sandbox.requests()[0].at("path")), QStringLiteral("api/public/branding/"));
    }

    // Sent unescaped, the "&" would end the value after the first word and turn " 1=2" into a
    // second item. The server must get back the one value with its spaces, signs and Arabic
    // letters.
    void queryItemsAreEncoded()
    {
        Harness h(m_sandbox.baseUrl());
        Harness::wait(h.client->get(QStringLiteral("api/public/branding/"),
                                    {{QStringLiteral("clinic_id"), QStringLiteral("عيادة & 1=2")}}));
        const Json log = m_sandbox.requests();
        QCOMPARE(QString::fromStdString(log[0].at("query").at("clinic_id")), QStringLiteral("عيادة & 1=2"));
    }
};

// Supplies main() with the application object that the network classes and the waiting need. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestApiClient)
#include "tst_apiclient.moc"
