// Pure rules of the request pipeline: base URLs, the signing step, the
// renewal reply, and the Arabic texts of failures.
#include "core/api/ApiClient.h"
#include "core/api/RenewalClient.h"
#include "core/api/RequestSigner.h"

#include <QtTest>

using namespace qelora;
using qelora::json::Json;

// Calls the steps of the request pipeline directly, without sending anything. A setting becomes a
// base URL, a path is resolved below it, prepareRequest adds the token and signature headers, a
// renewal reply yields an access token, and a failure becomes the text to show. The time is passed
// in as a number, so a signature can be computed again and compared exactly. The table-driven
// slots take their rows from the `_data` slot of the same name.
class TestApiPipeline : public QObject
{
    Q_OBJECT

private slots:
    // Plain http is accepted for the loopback hosts and refused for a remote name and for a
    // private address such as 192.168.1.10. An accepted URL ends in a slash whether or not the
    // setting had one, which the resolving step below relies on.
    void effectiveBaseUrl_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("https with slash") << "https://api.example.org/" << "https://api.example.org/";
        QTest::newRow("https without slash") << "https://api.example.org" << "https://api.example.org/";
        QTest::newRow("https with path") << "https://example.org/platform" << "https://example.org/platform/";
        QTest::newRow("http loopback") << "http://127.0.0.1:8000" << "http://127.0.0.1:8000/";
        QTest::newRow("http localhost") << "http://localhost:8000/" << "http://localhost:8000/";
        QTest::newRow("http ipv6 loopback") << "http://[::1]:8000/" << "http://[::1]:8000/";
        QTest::newRow("http remote") << "http://api.example.org/" << "";
        QTest::newRow("http private address") << "http://192.168.1.10/" << "";
        QTest::newRow("other scheme") << "ftp://api.example.org/" << "";
        QTest::newRow("relative") << "api/" << "";
        QTest::newRow("empty") << "" << "";
    }
    void effectiveBaseUrl()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        const auto url = ApiConfig::effectiveBaseUrl(setting);
        // A refused setting gives no URL; it is mapped to an empty text so that it can be compared
        // with the empty `expected`.
        QCOMPARE(url ? url->toString() : QString(), expected);
    }

    void resolvesBelowTheBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("origin") << "https://h.example/" << "https://h.example/api/profile/";
        QTest::newRow("origin without slash") << "https://h.example" << "https://h.example/api/profile/";
        QTest::newRow("path prefix") << "https://h.example/v1" << "https://h.example/v1/api/profile/";
    }
    void resolvesBelowTheBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        // The dereference needs a value, so the bases in these rows must be ones that
        // effectiveBaseUrl accepts.
        QCOMPARE(resolveRequestUrl(*ApiConfig::effectiveBaseUrl(base), QStringLiteral("api/profile/")).toString(),
                 expected);
    }

    // Signing depends on the method and not on the session: both GET rows stay unsigned, while the
    // POST without a token is signed.
    void signingStep_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("bodyKind"); // 0 none, 1 json, 2 multipart
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("signedRequest");
        QTest::addColumn<QByteArray>("signedBody");
        QTest::newRow("get signed out") << QByteArray("GET") << 0 << false << QByteArray() << false << QByteArray();
        QTest::newRow("get signed in") << QByteArray("GET") << 0 << true << QByteArray() << false << QByteArray();
        QTest::newRow("post json") << QByteArray("POST") << 1 << true << QByteArray("application/json") << true
                                   << QByteArray(R"({"a":"b"})");
        QTest::newRow("post empty") << QByteArray("POST") << 0 << false << QByteArray() << true << QByteArray();
        // The form's bytes are left out of the signature: the signed body is empty, so the message
        // is the timestamp and its dot alone. X-Is-Multipart marks such a request, and no
        // Content-Type is set at this step.
        QTest::newRow("patch multipart") << QByteArray("PATCH") << 2 << true << QByteArray() << true << QByteArray();
    }
    void signingStep()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, bodyKind);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, signedRequest);
        QFETCH(QByteArray, signedBody);
        RequestBody body;
        // The double braces build an object with one pair, which is sent as the {"a":"b"} of the
        // row. With kind 0 the body stays as constructed, which is the case of no body.
        if (bodyKind == 1)
            body = Json{{"a", "b"}};
        else if (bodyKind == 2)
            body = MultipartForm{{{QStringLiteral("city"), QStringLiteral("صنعاء")}}, {}};
        // A fixed time lets the expected header and the signed message below be written out
        // literally.
        const qint64 now = 1765800000123;
        const auto token = signedIn ? std::optional<QString>(QStringLiteral("tok")) : std::nullopt;
        const PreparedRequest p = prepareRequest(method, QNetworkRequest(QUrl("https://h/x")), body, token, "key", now);
        QCOMPARE(p.request.rawHeader("Content-Type"), contentType);
        QCOMPARE(p.request.rawHeader("Authorization"), signedIn ? QByteArray("Bearer tok") : QByteArray());
        QCOMPARE(p.request.hasRawHeader("X-Is-Multipart"), bodyKind == 2 && signedRequest);
        // An unsigned request must carry neither of the two signing headers; the checks after this
        // block apply to signed requests.
        if (!signedRequest) {
            QVERIFY(!p.request.hasRawHeader("X-Timestamp"));
            QVERIFY(!p.request.hasRawHeader("X-Request-Signature"));
            return;
        }
        QCOMPARE(p.request.rawHeader("X-Timestamp"), QByteArray("1765800000123"));
        QCOMPARE(p.body, signedBody);
        // The signed message is the timestamp text, a dot and the body, here
        // 1765800000123.{"a":"b"} for the JSON row. The timestamp must be the one in the header,
        // and the body the exact bytes of p.body, or the signature would not match the request.
        QCOMPARE(p.request.rawHeader("X-Request-Signature"),
                 hmacSha256Hex("key", QByteArray("1765800000123.") + signedBody));
    }

    void emptyTokenIsNoToken()
    {
        // The token is present but empty, which must count as signed out and not produce a Bearer
        // header with nothing after it.
        const auto p = prepareRequest("GET", QNetworkRequest(), {}, QString(), "k", 0);
        QVERIFY(!p.request.hasRawHeader("Authorization"));
    }

    // The other signature checks compute their expected value with hmacSha256Hex itself, so this
    // fixed result is what ties that function to the standard.
    void hmacMatchesTheStandardVector()
    {
        // RFC 4231, test case 2.
        QCOMPARE(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
                 QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    }

    // One signer signs many requests: each signature is that of its own
    // message, whatever was signed before, and equals the one-off signature.
    void signerKeepsNoMessageBetweenSignatures()
    {
        const QByteArray longKey(200, 'k'); // longer than a block: hashed first
        for (const QByteArray &key : {QByteArray("key"), longKey}) {
            const RequestSigner signer(key);
            // The empty body follows a filled one, so bytes left over from the message before
            // would change its signature. Each body is also signed twice in a row with the same
            // signer.
            for (const QByteArray &body : {QByteArray(R"({"a":"b"})"), QByteArray(), QByteArray(3000, 'x')}) {
                QCOMPARE(signer.sign(1765800000123, body), hmacSha256Hex(key, "1765800000123." + body));
                QCOMPARE(signer.sign(1765800000123, body), requestSignature(key, 1765800000123, body));
            }
        }
    }

    void renewalAccessToken_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("top") << QByteArray(R"({"access":"A1"})") << "A1";
        QTest::newRow("data only") << QByteArray(R"({"status":"success","data":{"access":"A2"}})") << "A2";
        // The token at the top is preferred; the one inside `data` is used when the top has none,
        // as in the row above.
        QTest::newRow("top wins") << QByteArray(R"({"access":"A3","data":{"access":"A4"}})") << "A3";
        QTest::newRow("none") << QByteArray(R"({"status":"success"})") << "";
        QTest::newRow("null") << QByteArray(R"({"access":null})") << "";
        QTest::newRow("empty") << QByteArray(R"({"access":""})") << "";
        QTest::newRow("data not object") << QByteArray(R"({"data":"x"})") << "";
        // A reply whose top level is a list has no keys to look up and must simply give no token.
        QTest::newRow("list") << QByteArray(R"([1,2])") << "";
    }
    void renewalAccessToken()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const auto access = RenewalClient::accessTokenOf(Json::parse(body.toStdString()));
        // No token and an empty token both compare as an empty text here.
        QCOMPARE(access.value_or(QString()), expected);
    }

    void describeFailure_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("socket") << 0 << failure_texts::noInternet;
        QTest::newRow("api failure") << 1 << QStringLiteral("بيانات الدخول غير صحيحة");
        // Both the "Exception:" prefix and the spaces around the text are removed.
        QTest::newRow("exception prefix removed") << 2 << QStringLiteral("رقم غير صالح");
        QTest::newRow("connection") << 3 << failure_texts::cannotReachServer;
        // The kind is Unknown, as in the "no reply" row, so it is the message text that makes this
        // a connection failure.
        QTest::newRow("xmlhttprequest message") << 4 << failure_texts::cannotReachServer;
        QTest::newRow("connect time limit") << 5 << failure_texts::timedOut;
        QTest::newRow("receive time limit") << 6 << failure_texts::timedOut;
        // The reply also has a `detail` of "x"; `message` wins, and `detail` is used when there is
        // no message, as in the next row.
        QTest::newRow("json message") << 7 << QStringLiteral("الموعد محجوز");
        QTest::newRow("json detail") << 8 << QStringLiteral("Not found.");
        QTest::newRow("json neither") << 9 << failure_texts::serverError;
        QTest::newRow("json both null") << 10 << failure_texts::serverError;
        QTest::newRow("numeric message") << 11 << QStringLiteral("42");
        QTest::newRow("html body") << 12 << failure_texts::serverError;
        QTest::newRow("no reply") << 13 << failure_texts::serverError;
        QTest::newRow("cancelled") << 14 << failure_texts::serverError;
    }
    void describeFailure()
    {
        QFETCH(int, which);
        QFETCH(QString, expected);
        // Builds a failure with a 400 reply. For a body that is not JSON the text stays in `body`
        // and `json` is left empty, so the HTML page never reaches the parser.
        auto withBody = [](const char *text, bool isJson = true) {
            ApiResponse r;
            r.status = 400;
            r.body = text;
            r.isJson = isJson;
            r.json = isJson ? Json::parse(text) : Json();
            return HttpFailure{HttpFailureKind::BadResponse, QStringLiteral("Bad Request"), r};
        };
        // `which` is an index into this list, so the order here must follow the numbers in the
        // data rows: entry 7 is the reply with both message and detail.
        const QList<Failure> failures = {
            SocketFailure{QStringLiteral("Connection refused")},
            ApiFailure{QStringLiteral("بيانات الدخول غير صحيحة")},
            OtherFailure{QStringLiteral("  Exception: رقم غير صالح ")},
            HttpFailure{HttpFailureKind::Connection, QStringLiteral("refused"), {}},
            HttpFailure{HttpFailureKind::Unknown, QStringLiteral("XMLHttpRequest error."), {}},
            HttpFailure{HttpFailureKind::ConnectTimeout, {}, {}},
            HttpFailure{HttpFailureKind::ReceiveTimeout, {}, {}},
            withBody(R"({"status":"error","message":"الموعد محجوز","detail":"x"})"),
            withBody(R"({"detail":"Not found."})"),
            withBody(R"({"status":"error"})"),
            withBody(R"({"message":null,"detail":null})"),
            withBody(R"({"message":42})"),
            withBody("<html><body>500</body></html>", false),
            HttpFailure{HttpFailureKind::Unknown, QStringLiteral("closed"), {}},
            HttpFailure{HttpFailureKind::Cancelled, QStringLiteral("cancelled"), {}},
        };
        // The qualifier is needed: inside this class the plain name finds the test slot, which
        // takes no arguments and hides the function under test.
        QCOMPARE(qelora::describeFailure(failures.at(which)), expected);
    }

    void apiFailureFromEnvelope()
    {
        ApiResponse r;
        r.json = Json::parse(R"({"status":"error","message":"رقم الهاتف مسجل مسبقاً"})");
        QCOMPARE(ApiFailure::fromEnvelope(r, QStringLiteral("افتراضي")).message, QStringLiteral("رقم الهاتف مسجل مسبقاً"));
        // A null message counts as missing, so the caller's fallback text is used.
        r.json = Json::parse(R"({"status":"fail","message":null})");
        QCOMPARE(ApiFailure::fromEnvelope(r, QStringLiteral("افتراضي")).message, QStringLiteral("افتراضي"));
        QVERIFY(!r.isSuccessEnvelope());
        r.json = Json::parse(R"({"status":"success","data":{"x":1}})");
        QVERIFY(r.isSuccessEnvelope());
        // The status is compared exactly, so a capital S is not a success.
        r.json = Json::parse(R"({"status":"Success"})");
        QVERIFY(!r.isSuccessEnvelope());
    }
};

QTEST_MAIN(TestApiPipeline)
#include "tst_apipipeline.moc"
