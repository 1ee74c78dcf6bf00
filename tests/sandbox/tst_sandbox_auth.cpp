// Sign-in, the request signature, registration, and token renewal and
// expiry, through plain Qt requests to a started sandbox.
#include "SandboxClient.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkRequest>
#include <QtTest>

using namespace qelora::test;

namespace {

// In milliseconds, the unit of currentMSecsSinceEpoch() and of the timestamp header.
constexpr qint64 minuteMs = 60 * 1000;

} // namespace

// One sandbox serves all tests except accessTokenExpires(), so accounts registered in one test
// remain for the next. A test that registers someone therefore needs a phone number that no other
// test registers.
class TestSandboxAuth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Sign-in
    void login_data();
    void login();

    // Request signature
    void signature_data();
    void signature();
    void arabicBodyIsSignedAsUtf8();

    // Registration
    void registerThenSignIn();
    void registrationRefused_data();
    void registrationRefused();

    // Tokens
    void refreshRenewsAccess();
    void accessTokenExpires();

private:
    // Declared before the client built from it, so the client is destroyed first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxAuth::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    // A failure here makes Qt Test skip every test function, so none of them runs with a null
    // m_client.
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxAuth::login_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // A wrong password and an unknown user get the same text, so the reply doesn't tell which
    // numbers have an account.
    const QString refused = QStringLiteral("بيانات الدخول غير صحيحة");
    QTest::newRow("nine digits") << demoPhone << demoPhone << 200 << QString();
    // The three spellings must reach one account: login() expects the plain nine digits back as
    // the username for each.
    QTest::newRow("plus country code") << "+967" + demoPhone << demoPhone << 200 << QString();
    QTest::newRow("country code") << "967" + demoPhone << demoPhone << 200 << QString();
    QTest::newRow("wrong password") << demoPhone << QStringLiteral("774234457") << 401 << refused;
    QTest::newRow("unknown user") << QStringLiteral("771111111") << demoPhone << 401 << refused;
    QTest::newRow("no password") << demoPhone << QString() << 400 << QStringLiteral("يرجى إدخال كلمة المرور");
}

void TestSandboxAuth::login()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(QString, message);

    Json body = {{"username", username.toStdString()}};
    // An empty password in the data row means the key is left out of the body, not sent as an
    // empty string.
    if (!password.isEmpty())
        body["password"] = password.toStdString();
    Reply reply = m_client->post(QStringLiteral("api/token/"), body);
    QCOMPARE(reply.status, status);
    QVERIFY(reply.contentType.startsWith("application/json"));
    // A refusal is checked for its error text and ends here; everything below is for a successful
    // sign-in.
    if (status != 200) {
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), message);
        return;
    }

    // A reference into reply.json, which must outlive it. Non-const operator[] adds a null for a
    // missing key, so an absent field fails its comparison instead of being undefined behaviour.
    Json &data = reply.json["data"];
    QCOMPARE(reply.json["status"], "success");
    // The type is tested first, because get<std::string>() throws on anything but a string.
    QVERIFY(data["access"].is_string() && data["access"].get<std::string>().size() >= 32);
    QVERIFY(data["refresh"].is_string() && data["refresh"] != data["access"]);
    QCOMPARE(data["user_profile"]["full_name"], "أحمد العبسي");
    QCOMPARE(data["user_profile"]["username"], demoPhone.toStdString());

    // Uses the access token just received, so the test also proves that it opens the profile, and
    // that both replies describe the same user.
    Reply profile
        = m_client->get(QStringLiteral("api/profile/"), QByteArray::fromStdString(data["access"].get<std::string>()));
    QCOMPARE(profile.status, 200);
    QCOMPARE(profile.json["status"], "success");
    Json &p = profile.json["data"];
    QVERIFY(p["id"].is_number_integer());
    QCOMPARE(p["id"], data["user_profile"]["id"]);
    QCOMPARE(p["first_name"], "أحمد");
    QCOMPARE(p["last_name"], "العبسي");
    QCOMPARE(p["phone_number"], "774234456");
    QCOMPARE(p["email"], "ahmed@example.com");
    QCOMPARE(p["gender"], "M");
    QCOMPARE(p["city"], "صنعاء");
    QVERIFY(p["profile_picture"].is_null());
    // The JSON carries the Arabic letters themselves, not \u escapes.
    QVERIFY(profile.body.contains("أحمد"));
}

// A timestamp of at most 15 digits whose count of nanoseconds, taken modulo
// 2^64, falls within a minute of now: a check that converted it to the clock's
// nanoseconds would overflow and read it as the present.
static QByteArray wrappingTimestamp(qint64 nowMs)
{
    // 10^6 is even and so has no inverse modulo 2^64. Taking out 2^6 leaves the odd 15625, which
    // has one.
    const quint64 factor = 15625; // 10^6 / 2^6
    // An odd number is its own inverse modulo 8, so the start is right to 3 bits. Each step
    // doubles that: 6, 12, 24, 48, then past 64 in the fifth, which leaves the sixth as slack. The
    // unsigned products wrap modulo 2^64, as the method needs.
    quint64 inverse = factor;     // Newton's iteration: the inverse of an odd number modulo 2^64
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - factor * inverse;
    // Dividing the congruence by 64 also divides its modulus, from 2^64 to 2^58. An inverse modulo
    // 2^64 holds for the smaller modulus too.
    const quint64 mask = (quint64(1) << 58) - 1;
    // millis * 15625 = t (mod 2^58), so millis * 10^6 = 64 t (mod 2^64): now, in steps of 64 ns.
    for (quint64 t = quint64(nowMs) * 1000000 / 64;; ++t) {
        // The first t is exactly nowMs * 15625, so the first candidate is nowMs itself and is
        // passed over. Later candidates are spread over 2^58, about 2.9 * 10^17, so roughly one in
        // 288 has at most 15 digits. At 64 ns a step, a match is expected within some microseconds
        // of now.
        const quint64 millis = (t * inverse) & mask;
        // Now itself is a solution; the one wanted lies centuries ahead.
        if (millis <= 999999999999999ULL && millis > quint64(nowMs) * 2)
            return QByteArray::number(millis);
    }
}

void TestSandboxAuth::signature_data()
{
    QTest::addColumn<QByteArray>("timestamp"); // empty: no header
    QTest::addColumn<QByteArray>("signature"); // "valid": computed over the body and timestamp
    QTest::addColumn<int>("status");

    // Read once, before the first row runs, so each timestamp is a little older when it is sent.
    // The rows at four and six minutes leave room for that delay on both sides of the limit.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("valid") << QByteArray::number(now) << QByteArray("valid") << 200;
    QTest::newRow("four minutes old") << QByteArray::number(now - 4 * minuteMs) << QByteArray("valid") << 200;
    QTest::newRow("six minutes old") << QByteArray::number(now - 6 * minuteMs) << QByteArray("valid") << 401;
    QTest::newRow("six minutes ahead") << QByteArray::number(now + 6 * minuteMs) << QByteArray("valid") << 401;
    // Read as milliseconds, a count of seconds falls in January 1970, far too old.
    QTest::newRow("seconds, not milliseconds") << QByteArray::number(now / 1000) << QByteArray("valid") << 401;
    // toLongLong() gives 0 for this text, so signature() signs with 0 while the header carries the
    // text itself.
    QTest::newRow("not a number") << QByteArray("12345abc") << QByteArray("valid") << 401;
    // Fifteen digits of milliseconds are about 10^21 nanoseconds, more than 64 bits can hold.
    QTest::newRow("largest timestamp") << QByteArray("999999999999999") << QByteArray("valid") << 401;
    QTest::newRow("far future that wraps to now") << wrappingTimestamp(now) << QByteArray("valid") << 401;
    QTest::newRow("no timestamp") << QByteArray() << QByteArray("valid") << 401;
    QTest::newRow("no signature") << QByteArray::number(now) << QByteArray() << 401;
    QTest::newRow("wrong signature") << QByteArray::number(now) << QByteArray(64, '0') << 401;
    QTest::newRow("signature of another body") << QByteArray::number(now) << QByteArray("other-body") << 401;
}

void TestSandboxAuth::signature()
{
    QFETCH(QByteArray, timestamp);
    QFETCH(QByteArray, signature);
    QFETCH(int, status);

    // These are the demo patient's valid credentials, so the status depends on the signature and
    // timestamp alone.
    const QByteArray body = R"({"username":"774234456","password":"774234456"})";
    // A signature made with the same timestamp as sent, or with "now" when none is sent.
    const qint64 signedAt = timestamp.isEmpty() ? QDateTime::currentMSecsSinceEpoch() : timestamp.toLongLong();
    // Built by hand instead of through post(), so that each header can be left out or falsified.
    QNetworkRequest request = m_client->request(QStringLiteral("api/token/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Without a timestamp the header is missing altogether, which is not the same as an empty one.
    if (!timestamp.isEmpty())
        request.setRawHeader("X-Timestamp", timestamp);
    if (signature == "valid")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body));
    else if (signature == "other-body")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body + " "));
    else if (!signature.isEmpty())
        request.setRawHeader("X-Request-Signature", signature);

    // The body goes out exactly as written above. The "other-body" signature covers one more
    // trailing space: the same JSON in meaning, but different bytes, so it must not match.
    Reply reply = m_client->send(request, "POST", body);
    QCOMPARE(reply.status, status);
    if (status == 401) {
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), QStringLiteral("توقيع الطلب غير صالح"));
        // The request log keeps the verdict too: false for a refused signature, whereas
        // refreshRenewsAccess() finds null for a request that carries none.
        QCOMPARE(lastLogged(*m_sandbox, "api/token/")["signature_ok"], false);
    } else {
        QCOMPARE(lastLogged(*m_sandbox, "api/token/")["signature_ok"], true);
    }
}

void TestSandboxAuth::arabicBodyIsSignedAsUtf8()
{
    const Json body = {{"role", "PATIENT"}, {"first_name", "فاطمة"}, {"last_name", "الحكيمي"}, {"phone", "733000111"},
        {"phone_code", "+967"}, {"password", "secret-77"}, {"gender", "F"}};

    // Signed over \u escapes while the UTF-8 letters are sent: refused.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = m_client->request(QStringLiteral("api/auth/register/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader(
        "X-Request-Signature", m_client->signature(now, QByteArray::fromStdString(body.dump(-1, ' ', true))));
    Reply escaped = m_client->send(request, "POST", QByteArray::fromStdString(body.dump()));
    // The refusal must also leave the number unregistered, or the second attempt below would be a
    // duplicate and not get 201.
    QCOMPARE(escaped.status, 401);

    // Signed over the raw UTF-8 bytes that are sent: accepted.
    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
    QCOMPARE(reply.status, 201);
    // login() gives the access and refresh tokens as a pair; the tests take an empty access token
    // as a failed sign-in.
    const auto [access, refresh] = m_client->login(QStringLiteral("733000111"), QStringLiteral("secret-77"));
    QVERIFY(!access.isEmpty());
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(profile.json["data"]["full_name"], "فاطمة الحكيمي");
    QCOMPARE(profile.json["data"]["gender"], "F");
}

void TestSandboxAuth::registerThenSignIn()
{
    // A password that no demo row holds (the seed's phone numbers contain
    // "123456"), so that finding it in the database can only mean it was
    // stored as sent.
    const char *password = "kq7391wz";
    // The spaces around the first name are deliberate: the profile must later show it trimmed, and
    // the full name with a single space between its parts.
    const Json body = {{"role", "PATIENT"}, {"first_name", "  خالد "}, {"last_name", "الشامي"}, {"phone", "770001122"},
        {"phone_code", "+967"}, {"password", password}, {"gender", "M"}};
    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["phone"], "770001122");
    QVERIFY(reply.json["data"]["id"].is_number_integer());
    QCOMPARE(reply.message(), QStringLiteral("تم إنشاء الحساب بنجاح"));

    // The client signs in with "+967" and the nine digits right after.
    const auto [access, refresh] = m_client->login(QStringLiteral("+967770001122"), QString::fromLatin1(password));
    QVERIFY(!access.isEmpty());
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    // Ties the session to the account just created, not merely to some account.
    QCOMPARE(profile.json["data"]["id"], reply.json["data"]["id"]);
    QCOMPARE(profile.json["data"]["first_name"], "خالد");
    QCOMPARE(profile.json["data"]["full_name"], "خالد الشامي");

    // Neither the password nor the tokens are stored as sent, while the name
    // written with them is found in the same bytes (database and its WAL).
    QByteArray stored;
    // The pattern also matches the files SQLite keeps beside the database. The sandbox is still
    // running, so recent rows may so far be only in the WAL.
    for (const QString &name : QDir(m_sandbox->dataDir()).entryList({ QStringLiteral("sandbox.db*") }, QDir::Files)) {
        QFile file(m_sandbox->dataDir() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    // Guards the three checks after it: if no file matched or the wrong bytes were read, those
    // would pass without proving anything.
    QVERIFY(stored.contains(QStringLiteral("الشامي").toUtf8()));
    QVERIFY(!stored.contains(password));
    QVERIFY(!stored.contains(access));
    QVERIFY(!stored.contains(refresh));
}

void TestSandboxAuth::registrationRefused_data()
{
    // Raw bytes rather than a Json value, so that a row can hold a body that doesn't parse.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    QTest::newRow("duplicate phone") << QByteArray(
        R"({"role":"PATIENT","first_name":"أحمد","last_name":"آخر","phone":"774234456","phone_code":"+967","password":"another1","gender":"M"})")
                                     << QStringLiteral("رقم الهاتف مسجل مسبقاً");
    // Dropping the leading zero gives the demo patient's nine digits, so this must count as the
    // same number.
    QTest::newRow("duplicate phone with leading zero") << QByteArray(
        R"({"role":"PATIENT","first_name":"أحمد","last_name":"آخر","phone":"0774234456","phone_code":"+967","password":"another1","gender":"M"})")
                                                       << QStringLiteral("رقم الهاتف مسجل مسبقاً");
    QTest::newRow("eight digits") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","last_name":"سالم","phone":"77123456","phone_code":"+967","password":"123456","gender":"M"})")
                                  << QStringLiteral("رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
    QTest::newRow("not starting with 7") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","last_name":"سالم","phone":"571234567","phone_code":"+967","password":"123456","gender":"M"})")
                                         << QStringLiteral(
                                                "رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
    // Five Arabic letters take ten bytes in UTF-8, so a length check that counted bytes would let
    // this password through.
    QTest::newRow("five-character password") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","last_name":"سالم","phone":"771234567","phone_code":"+967","password":"كلمةس","gender":"M"})")
                                             << QStringLiteral("كلمة المرور يجب ألا تقل عن 6 خانات");
    // Two spaces are present but count as no name, so the check has to come after trimming.
    QTest::newRow("blank first name") << QByteArray(
        R"({"role":"PATIENT","first_name":"  ","last_name":"سالم","phone":"771234567","phone_code":"+967","password":"123456","gender":"M"})")
                                      << QStringLiteral("الاسم الأول مطلوب");
    QTest::newRow("no last name") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","phone":"771234567","phone_code":"+967","password":"123456","gender":"M"})")
                                  << QStringLiteral("اللقب / اسم العائلة مطلوب");
    QTest::newRow("unknown gender") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","last_name":"سالم","phone":"771234567","phone_code":"+967","password":"123456","gender":"X"})")
                                    << QStringLiteral("قيمة الجنس غير صحيحة");
    QTest::newRow("not JSON") << QByteArray("first_name=x") << QStringLiteral("صيغة البيانات المرسلة غير صحيحة");
}

void TestSandboxAuth::registrationRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
    // 400 and not 401: post() signs these bodies like any other, even the one that isn't JSON, so
    // the refusal comes from the content.
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // Nothing was stored: the refused number cannot sign in with the refused password,
    // and the demo patient keeps its own password.
    Json sent = Json::parse(body.toStdString(), nullptr, false);
    if (!sent.is_discarded() && sent.contains("password"))
        QVERIFY(m_client
                    ->login(QString::fromStdString(sent["phone"].get<std::string>()),
                        QString::fromStdString(sent["password"].get<std::string>()))
                    .first.isEmpty());
    // Matters most for the duplicate rows: had the refused registration overwritten the account,
    // its own password would no longer work.
    QVERIFY(!m_client->login(demoPhone, demoPhone).first.isEmpty());
}

void TestSandboxAuth::refreshRenewsAccess()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!refresh.isEmpty());

    Reply renewed = m_client->refresh(refresh);
    QCOMPARE(renewed.status, 200);
    // value() falls back to an empty string, so a missing token fails the check below instead of
    // throwing. The renewal reply holds its tokens at the top level, not under "data" as sign-in
    // does.
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QVERIFY(!newAccess.isEmpty());
    QVERIFY(newAccess != access);
    // Renewal replaces only the access token; the same refresh token comes back and stays in use.
    QCOMPARE(renewed.json["refresh"], refresh.toStdString());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    // The request log shows the renewal unsigned and accepted.
    Json logged = lastLogged(*m_sandbox, "api/token/refresh/");
    // Null means that no signature was judged, which is different from false, a signature that was
    // refused.
    QVERIFY(logged["signature_ok"].is_null());
    QCOMPARE(logged["status"], 200);

    // The second value is a genuine access token: it must not pass as a refresh token, and gets
    // the same answer as 64 made-up characters.
    for (const QByteArray &bad : {QByteArray(64, 'f'), access}) {
        Reply refused = m_client->refresh(bad);
        QCOMPARE(refused.status, 401);
        // Refusals here carry "code" and "detail" rather than the "status" and message of the
        // other endpoints.
        QCOMPARE(refused.json["code"], "token_not_valid");
        QCOMPARE(refused.json["detail"], "Token is invalid or expired");
    }
}

void TestSandboxAuth::accessTokenExpires()
{
    // A separate sandbox with one-second access tokens, so the sessions of the shared one keep
    // their normal lifetime.
    SandboxProcess::Options options;
    options.accessTtlSeconds = 1;
    SandboxProcess sandbox(options);
    QVERIFY(sandbox.start());
    Client client(sandbox);

    const auto [access, refresh] = client.login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
    // Checked right away the token may already be near its end on a busy
    // machine, so only the expiry is asserted, never how soon it happens.
    QTRY_COMPARE_WITH_TIMEOUT(client.get(QStringLiteral("api/profile/"), access).status, 401, 15000);
    // The line above repeats the request until it gives 401 or 15 seconds pass. An expired token
    // doesn't become valid again, so one more request can fetch the message.
    Reply expired = client.get(QStringLiteral("api/profile/"), access);
    QCOMPARE(expired.message(), QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً"));

    // The refresh token outlives it and gives a working access token.
    Reply renewed = client.refresh(refresh);
    QCOMPARE(renewed.status, 200);
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    // Whatever the profile request below returns, a token must have been issued; this check
    // doesn't depend on timing.
    QVERIFY(!newAccess.isEmpty());
    Reply profile = client.get(QStringLiteral("api/profile/"), newAccess);
    // One second is short: accept that it may have expired again, but not any other outcome.
    QVERIFY2(profile.status == 200 || profile.status == 401, qPrintable(QString::number(profile.status)));
}

// Supplies main() and runs the private slots in the order they are declared, with initTestCase()
// first. The .moc include has to follow the class, since Q_OBJECT is used in a source file.
QTEST_MAIN(TestSandboxAuth)
#include "tst_sandbox_auth.moc"
