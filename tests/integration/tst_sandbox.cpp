// The sandbox platform server on its own, through plain Qt requests: sign-in,
// the request signature, registration, token renewal and expiry, profile
// pictures, media paths, and the fault switch that other tests rely on.
#include "SandboxProcess.h"

#include <QBuffer>
#include <QDateTime>
#include <QHttpMultiPart>
#include <QImage>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QtTest>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
using qelora::test::SandboxProcess;

// Lets QCOMPARE print JSON values when they differ.
namespace nlohmann {
inline char *toString(const ordered_json &value)
{
    return qstrdup(value.dump().c_str());
}
} // namespace nlohmann

namespace {

const QString demoPhone = QStringLiteral("774234456");
constexpr qint64 minuteMs = 60 * 1000;

struct Reply
{
    int status = 0; // 0: no HTTP reply at all
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
    Json json; // null unless the body is JSON

    QString message() const
    {
        return json.is_object() && json.contains("message") && json["message"].is_string()
            ? QString::fromStdString(json["message"].get<std::string>())
            : QString();
    }
};

// Plain HTTPS requests to one sandbox, signed the way the platform expects.
class Client
{
public:
    explicit Client(SandboxProcess &sandbox)
        : m_sandbox(sandbox)
    {
    }

    QByteArray signature(qint64 timestamp, const QByteArray &body) const
    {
        const QByteArray message = QByteArray::number(timestamp) + '.' + body;
        return QMessageAuthenticationCode::hash(message, m_sandbox.signingKey().toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    }

    QNetworkRequest request(const QString &path, const QByteArray &token = {}) const
    {
        QNetworkRequest request(m_sandbox.baseUrl().resolved(QUrl(path)));
        request.setSslConfiguration(SandboxProcess::tlsConfiguration());
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setRawHeader("Accept", "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        return request;
    }

    Reply send(
        const QNetworkRequest &request, const QByteArray &method, const QByteArray &body = {}, int timeoutMs = 20000)
    {
        QNetworkRequest r = request;
        r.setTransferTimeout(timeoutMs);
        return wait(m_network.sendCustomRequest(r, method, body));
    }

    Reply send(const QNetworkRequest &request, const QByteArray &method, QHttpMultiPart *form)
    {
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, form);
        form->setParent(reply);
        return wait(reply);
    }

    Reply get(const QString &path, const QByteArray &token = {}) { return send(request(path, token), "GET"); }

    // A JSON POST signed over the exact bytes sent, at `timestamp`.
    Reply post(const QString &path, const QByteArray &body, const QByteArray &token = {},
        qint64 timestamp = QDateTime::currentMSecsSinceEpoch())
    {
        QNetworkRequest r = request(path, token);
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        r.setRawHeader("X-Timestamp", QByteArray::number(timestamp));
        r.setRawHeader("X-Request-Signature", signature(timestamp, body));
        return send(r, "POST", body);
    }
    Reply post(const QString &path, const Json &body, const QByteArray &token = {})
    {
        return post(path, QByteArray::fromStdString(body.dump()), token);
    }

    // Signs in and returns {access, refresh}.
    std::pair<QByteArray, QByteArray> login(const QString &phone, const QString &password)
    {
        Reply reply = post(QStringLiteral("api/token/"),
            Json{{"username", phone.toStdString()}, {"password", password.toStdString()}});
        if (reply.status != 200 || !reply.json.contains("data"))
            return {};
        Json &data = reply.json["data"];
        return {QByteArray::fromStdString(data.value("access", std::string())),
            QByteArray::fromStdString(data.value("refresh", std::string()))};
    }

    // Opens a patient account; true when the server accepted it.
    bool registerPatient(
        const QString &phone, const QString &password, const QString &firstName = QStringLiteral("مريم"))
    {
        const Json body = {{"role", "PATIENT"}, {"first_name", firstName.toStdString()}, {"last_name", "القدسي"},
            {"phone", phone.toStdString()}, {"phone_code", "+967"}, {"password", password.toStdString()},
            {"gender", "F"}};
        return post(QStringLiteral("api/auth/register/"), body).status == 201;
    }

    // A multipart PATCH signed as the client signs it: over an empty body.
    Reply patchForm(const QString &path, QHttpMultiPart *form, const QByteArray &token)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QNetworkRequest r = request(path, token);
        r.setRawHeader("X-Is-Multipart", "true");
        r.setRawHeader("X-Timestamp", QByteArray::number(now));
        r.setRawHeader("X-Request-Signature", signature(now, QByteArray()));
        return send(r, "PATCH", form);
    }

    // The renewal as the client sends it: neither signed nor with a bearer token.
    Reply refresh(const QByteArray &refreshToken)
    {
        QNetworkRequest r = request(QStringLiteral("api/token/refresh/"));
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return send(r, "POST", QByteArray::fromStdString(Json{{"refresh", refreshToken.toStdString()}}.dump()));
    }

private:
    static Reply wait(QNetworkReply *reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Reply out;
        if (!reply->isFinished()) {
            reply->abort();
            out.error = QNetworkReply::TimeoutError;
        } else {
            out.error = reply->error();
        }
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (reply->isOpen())
            out.body = reply->readAll();
        out.json = Json::parse(out.body.constData(), out.body.constData() + out.body.size(), nullptr, false);
        if (out.json.is_discarded())
            out.json = nullptr;
        reply->deleteLater();
        return out;
    }

    SandboxProcess &m_sandbox;
    QNetworkAccessManager m_network;
};

QByteArray pngBytes(const QColor &color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QHttpPart textPart(const QByteArray &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}

QHttpPart filePart(const QByteArray &name, const QByteArray &fileName, const QByteArray &type, const QByteArray &bytes)
{
    QHttpPart part;
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"");
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setBody(bytes);
    return part;
}

// A raw HTTP/1.1 request line, so that the path reaches the server exactly as
// written (Qt would normalise "..").
Reply rawGet(const SandboxProcess &sandbox, const QByteArray &target)
{
    QSslSocket socket;
    socket.setSslConfiguration(SandboxProcess::tlsConfiguration());
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(sandbox.baseUrl().port()));
    Reply out;
    if (!socket.waitForEncrypted(10000)) {
        qWarning() << "TLS connection failed:" << socket.errorString();
        return out;
    }
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray response;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        response += socket.readAll();
    response += socket.readAll();
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    out.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    out.body = response.mid(response.indexOf("\r\n\r\n") + 4);
    return out;
}

// The last entry of the request log whose path is `path`.
Json lastLogged(SandboxProcess &sandbox, const std::string &path)
{
    Json log = sandbox.requests();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if ((*it)["path"] == path)
            return *it;
    return nullptr;
}

bool hasArabic(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

} // namespace

class TestSandbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Sign-in and profile
    void login_data();
    void login();
    void profileNeedsToken_data();
    void profileNeedsToken();

    // Request signature
    void signature_data();
    void signature();
    void arabicBodyIsSignedAsUtf8();
    void multipartIsSignedOverEmptyBody();

    // Registration
    void registerThenSignIn();
    void registrationRefused_data();
    void registrationRefused();

    // Tokens
    void refreshRenewsAccess();
    void accessTokenExpires();

    // Profile changes and media
    void profilePictureIsStoredAndServed();
    void profilePictureRefused_data();
    void profilePictureRefused();
    void passwordChange();
    void mediaPathTraversalRefused_data();
    void mediaPathTraversalRefused();

    // Branding and the admin channel
    void branding();
    void requestLog();

    // Fault switch
    void faultHtml500AppliesToMatchingPathsOnly();
    void faultTimesCountsAffectedRequests();
    void faultDropClosesConnection();
    void faultDelayHoldsReply();
    void faultRefuseTokens();
    void faultRefreshReply_data();
    void faultRefreshReply();
    void faultEnvelopeError();
    void faultRejectsUnknownKeys();
    void startupFaultWithoutSeed();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandbox::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandbox::cleanup()
{
    QVERIFY(m_sandbox->clearFault());
    QVERIFY(m_sandbox->setBranding(Json::object()));
}

void TestSandbox::login_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("بيانات الدخول غير صحيحة");
    QTest::newRow("nine digits") << demoPhone << demoPhone << 200 << QString();
    QTest::newRow("plus country code") << "+967" + demoPhone << demoPhone << 200 << QString();
    QTest::newRow("country code") << "967" + demoPhone << demoPhone << 200 << QString();
    QTest::newRow("wrong password") << demoPhone << QStringLiteral("774234457") << 401 << refused;
    QTest::newRow("unknown user") << QStringLiteral("771111111") << demoPhone << 401 << refused;
    QTest::newRow("no password") << demoPhone << QString() << 400 << QStringLiteral("يرجى إدخال كلمة المرور");
}

void TestSandbox::login()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(QString, message);

    Json body = {{"username", username.toStdString()}};
    if (!password.isEmpty())
        body["password"] = password.toStdString();
    Reply reply = m_client->post(QStringLiteral("api/token/"), body);
    QCOMPARE(reply.status, status);
    QVERIFY(reply.contentType.startsWith("application/json"));
    if (status != 200) {
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), message);
        return;
    }

    Json &data = reply.json["data"];
    QCOMPARE(reply.json["status"], "success");
    QVERIFY(data["access"].is_string() && data["access"].get<std::string>().size() >= 32);
    QVERIFY(data["refresh"].is_string() && data["refresh"] != data["access"]);
    QCOMPARE(data["user_profile"]["full_name"], "أحمد العبسي");
    QCOMPARE(data["user_profile"]["username"], demoPhone.toStdString());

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

void TestSandbox::profileNeedsToken_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("unknown token") << QByteArray("Bearer " + QByteArray(64, 'a'));
    QTest::newRow("not bearer") << QByteArray("Token abc");
}

void TestSandbox::profileNeedsToken()
{
    QFETCH(QByteArray, authorization);
    QNetworkRequest request = m_client->request(QStringLiteral("api/profile/"));
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    Reply reply = m_client->send(request, "GET");
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY(hasArabic(reply.message()));
}

void TestSandbox::signature_data()
{
    QTest::addColumn<QByteArray>("timestamp"); // empty: no header
    QTest::addColumn<QByteArray>("signature"); // "valid": computed over the body and timestamp
    QTest::addColumn<int>("status");

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("valid") << QByteArray::number(now) << QByteArray("valid") << 200;
    QTest::newRow("four minutes old") << QByteArray::number(now - 4 * minuteMs) << QByteArray("valid") << 200;
    QTest::newRow("six minutes old") << QByteArray::number(now - 6 * minuteMs) << QByteArray("valid") << 401;
    QTest::newRow("six minutes ahead") << QByteArray::number(now + 6 * minuteMs) << QByteArray("valid") << 401;
    QTest::newRow("seconds, not milliseconds") << QByteArray::number(now / 1000) << QByteArray("valid") << 401;
    QTest::newRow("not a number") << QByteArray("12345abc") << QByteArray("valid") << 401;
    QTest::newRow("no timestamp") << QByteArray() << QByteArray("valid") << 401;
    QTest::newRow("no signature") << QByteArray::number(now) << QByteArray() << 401;
    QTest::newRow("wrong signature") << QByteArray::number(now) << QByteArray(64, '0') << 401;
    QTest::newRow("signature of another body") << QByteArray::number(now) << QByteArray("other-body") << 401;
}

void TestSandbox::signature()
{
    QFETCH(QByteArray, timestamp);
    QFETCH(QByteArray, signature);
    QFETCH(int, status);

    const QByteArray body = R"({"username":"774234456","password":"774234456"})";
    // A signature made with the same timestamp as sent, or with "now" when none is sent.
    const qint64 signedAt = timestamp.isEmpty() ? QDateTime::currentMSecsSinceEpoch() : timestamp.toLongLong();
    QNetworkRequest request = m_client->request(QStringLiteral("api/token/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!timestamp.isEmpty())
        request.setRawHeader("X-Timestamp", timestamp);
    if (signature == "valid")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body));
    else if (signature == "other-body")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body + " "));
    else if (!signature.isEmpty())
        request.setRawHeader("X-Request-Signature", signature);

    Reply reply = m_client->send(request, "POST", body);
    QCOMPARE(reply.status, status);
    if (status == 401) {
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), QStringLiteral("توقيع الطلب غير صالح"));
        QCOMPARE(lastLogged(*m_sandbox, "api/token/")["signature_ok"], false);
    } else {
        QCOMPARE(lastLogged(*m_sandbox, "api/token/")["signature_ok"], true);
    }
}

void TestSandbox::arabicBodyIsSignedAsUtf8()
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
    QCOMPARE(escaped.status, 401);

    // Signed over the raw UTF-8 bytes that are sent: accepted.
    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
    QCOMPARE(reply.status, 201);
    const auto [access, refresh] = m_client->login(QStringLiteral("733000111"), QStringLiteral("secret-77"));
    QVERIFY(!access.isEmpty());
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(profile.json["data"]["full_name"], "فاطمة الحكيمي");
    QCOMPARE(profile.json["data"]["gender"], "F");
}

void TestSandbox::multipartIsSignedOverEmptyBody()
{
    QVERIFY(m_client->registerPatient(QStringLiteral("711000222"), QStringLiteral("pass-711")));
    const auto [access, refresh] = m_client->login(QStringLiteral("711000222"), QStringLiteral("pass-711"));
    QVERIFY(!access.isEmpty());

    for (const bool overEmptyBody : {false, true}) {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(textPart("city", QStringLiteral("عدن")));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QNetworkRequest request = m_client->request(QStringLiteral("api/profile/"), access);
        request.setRawHeader("X-Is-Multipart", "true");
        request.setRawHeader("X-Timestamp", QByteArray::number(now));
        request.setRawHeader("X-Request-Signature", m_client->signature(now, overEmptyBody ? "" : "city=عدن"));
        Reply reply = m_client->send(request, "PATCH", form);
        QCOMPARE(reply.status, overEmptyBody ? 200 : 401);
    }
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(profile.json["data"]["city"], "عدن");

    // The empty-body rule does not apply to a JSON body that claims to be multipart.
    const QByteArray json = R"({"city":"تعز"})";
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = m_client->request(QStringLiteral("api/profile/"), access);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Is-Multipart", "true");
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader("X-Request-Signature", m_client->signature(now, ""));
    QCOMPARE(m_client->send(request, "PATCH", json).status, 401);
}

void TestSandbox::registerThenSignIn()
{
    const Json body = {{"role", "PATIENT"}, {"first_name", "  خالد "}, {"last_name", "الشامي"}, {"phone", "770001122"},
        {"phone_code", "+967"}, {"password", "123456"}, {"gender", "M"}};
    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["phone"], "770001122");
    QVERIFY(reply.json["data"]["id"].is_number_integer());
    QCOMPARE(reply.message(), QStringLiteral("تم إنشاء الحساب بنجاح"));

    // The client signs in with "+967" and the nine digits right after.
    const auto [access, refresh] = m_client->login(QStringLiteral("+967770001122"), QStringLiteral("123456"));
    QVERIFY(!access.isEmpty());
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(profile.json["data"]["id"], reply.json["data"]["id"]);
    QCOMPARE(profile.json["data"]["first_name"], "خالد");
    QCOMPARE(profile.json["data"]["full_name"], "خالد الشامي");

    // Neither the password nor the tokens are stored as sent, while the name
    // written with them is found in the same bytes (database and its WAL).
    QByteArray stored;
    for (const QString &name : QDir(m_sandbox->dataDir()).entryList({ QStringLiteral("sandbox.db*") }, QDir::Files)) {
        QFile file(m_sandbox->dataDir() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    QVERIFY(stored.contains(QStringLiteral("الشامي").toUtf8()));
    QVERIFY(!stored.contains("123456"));
    QVERIFY(!stored.contains(access));
    QVERIFY(!stored.contains(refresh));
}

void TestSandbox::registrationRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    QTest::newRow("duplicate phone") << QByteArray(
        R"({"role":"PATIENT","first_name":"أحمد","last_name":"آخر","phone":"774234456","phone_code":"+967","password":"another1","gender":"M"})")
                                     << QStringLiteral("رقم الهاتف مسجل مسبقاً");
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
    QTest::newRow("five-character password") << QByteArray(
        R"({"role":"PATIENT","first_name":"علي","last_name":"سالم","phone":"771234567","phone_code":"+967","password":"كلمةس","gender":"M"})")
                                             << QStringLiteral("كلمة المرور يجب ألا تقل عن 6 خانات");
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

void TestSandbox::registrationRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    Reply reply = m_client->post(QStringLiteral("api/auth/register/"), body);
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
    QVERIFY(!m_client->login(demoPhone, demoPhone).first.isEmpty());
}

void TestSandbox::refreshRenewsAccess()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!refresh.isEmpty());

    Reply renewed = m_client->refresh(refresh);
    QCOMPARE(renewed.status, 200);
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QVERIFY(!newAccess.isEmpty());
    QVERIFY(newAccess != access);
    QCOMPARE(renewed.json["refresh"], refresh.toStdString());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    // The request log shows the renewal unsigned and accepted.
    Json logged = lastLogged(*m_sandbox, "api/token/refresh/");
    QVERIFY(logged["signature_ok"].is_null());
    QCOMPARE(logged["status"], 200);

    for (const QByteArray &bad : {QByteArray(64, 'f'), access}) {
        Reply refused = m_client->refresh(bad);
        QCOMPARE(refused.status, 401);
        QCOMPARE(refused.json["code"], "token_not_valid");
        QCOMPARE(refused.json["detail"], "Token is invalid or expired");
    }
}

void TestSandbox::accessTokenExpires()
{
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
    Reply expired = client.get(QStringLiteral("api/profile/"), access);
    QCOMPARE(expired.message(), QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً"));

    // The refresh token outlives it and gives a working access token.
    Reply renewed = client.refresh(refresh);
    QCOMPARE(renewed.status, 200);
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QVERIFY(!newAccess.isEmpty());
    Reply profile = client.get(QStringLiteral("api/profile/"), newAccess);
    // One second is short: accept that it may have expired again, but not any other outcome.
    QVERIFY2(profile.status == 200 || profile.status == 401, qPrintable(QString::number(profile.status)));
}

void TestSandbox::profilePictureIsStoredAndServed()
{
    QVERIFY(m_client->registerPatient(QStringLiteral("711000333"), QStringLiteral("pass-711")));
    const auto [access, refresh] = m_client->login(QStringLiteral("711000333"), QStringLiteral("pass-711"));
    QVERIFY(!access.isEmpty());

    QString previous;
    for (const QColor &color : {QColor(Qt::red), QColor(Qt::blue)}) {
        const QByteArray png = pngBytes(color);
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(textPart("first_name", QStringLiteral("أحمد")));
        form->append(textPart("last_name", QStringLiteral("علي العبسي")));
        form->append(textPart("email", QStringLiteral("ahmed.absi@example.com")));
        form->append(textPart("city", QStringLiteral("تعز")));
        form->append(filePart("profile_picture", "../../evil name.PNG", "image/png", png));
        Reply reply = m_client->patchForm(QStringLiteral("api/profile/"), form, access);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json["status"], "success");

        Json &data = reply.json["data"];
        QCOMPARE(data["full_name"], "أحمد علي العبسي");
        QCOMPARE(data["email"], "ahmed.absi@example.com");
        QCOMPARE(data["city"], "تعز");
        const QString picture = QString::fromStdString(data["profile_picture"].get<std::string>());
        QVERIFY2(QRegularExpression(QStringLiteral("^/media/profiles/[0-9a-f]{32}\\.png$")).match(picture).hasMatch(),
            qPrintable(picture));
        QVERIFY(QFile::exists(m_sandbox->dataDir() + picture));

        Reply served = m_client->get(picture.mid(1));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.contentType, QByteArray("image/png"));
        QCOMPARE(served.body, png);

        // A new picture replaces the old one, which is no longer served.
        if (!previous.isEmpty()) {
            QVERIFY(picture != previous);
            QCOMPARE(m_client->get(previous.mid(1)).status, 404);
        }
        previous = picture;

        Json logged = lastLogged(*m_sandbox, "api/profile/");
        QCOMPARE(logged["form"]["last_name"], "علي العبسي");
        QCOMPARE(logged["files"][0]["name"], "profile_picture");
        QCOMPARE(logged["files"][0]["size"], png.size());
    }

    // A profile read afterwards shows the stored picture.
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(QString::fromStdString(profile.json["data"]["profile_picture"].get<std::string>()), previous);
}

void TestSandbox::profilePictureRefused_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("executable") << QByteArray("photo.exe") << pngBytes(Qt::green)
                                << QStringLiteral("صيغة الصورة غير مدعومة، يرجى اختيار صورة JPG أو PNG");
    QTest::newRow("no extension") << QByteArray("photo") << pngBytes(Qt::green)
                                  << QStringLiteral("صيغة الصورة غير مدعومة، يرجى اختيار صورة JPG أو PNG");
    QTest::newRow("text named png") << QByteArray("photo.png") << QByteArray("<?php echo 1; ?>")
                                    << QStringLiteral("الملف المرفوع ليس صورة صالحة");
    QTest::newRow("png named jpg") << QByteArray("photo.jpg") << pngBytes(Qt::green)
                                   << QStringLiteral("الملف المرفوع ليس صورة صالحة");
}

void TestSandbox::profilePictureRefused()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    Json before = m_client->get(QStringLiteral("api/profile/"), access).json["data"];

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("first_name", QStringLiteral("اسم-لا-يحفظ")));
    form->append(filePart("profile_picture", fileName, "application/octet-stream", content));
    Reply reply = m_client->patchForm(QStringLiteral("api/profile/"), form, access);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.message(), message);

    // A refused request changes nothing.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["data"], before);
}

void TestSandbox::passwordChange()
{
    const QString phone = QStringLiteral("781234567");
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("old-pass"), QStringLiteral("منى")));
    const auto [access, refresh] = m_client->login(phone, QStringLiteral("old-pass"));
    QVERIFY(!access.isEmpty());

    const auto patch = [&](const QString &oldPassword, const QString &newPassword) {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(textPart("city", QStringLiteral("إب")));
        if (!oldPassword.isEmpty())
            form->append(textPart("old_password", oldPassword));
        form->append(textPart("new_password", newPassword));
        return m_client->patchForm(QStringLiteral("api/profile/"), form, access);
    };

    Reply reply = patch(QStringLiteral("wrong-pass"), QStringLiteral("new-pass"));
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.message(), QStringLiteral("كلمة المرور الحالية غير صحيحة"));
    reply = patch(QString(), QStringLiteral("new-pass"));
    QCOMPARE(reply.status, 400);
    reply = patch(QStringLiteral("old-pass"), QStringLiteral("short"));
    QCOMPARE(reply.status, 400);
    QVERIFY(!m_client->login(phone, QStringLiteral("old-pass")).first.isEmpty());

    reply = patch(QStringLiteral("old-pass"), QStringLiteral("new-pass"));
    QCOMPARE(reply.status, 200);
    QVERIFY(m_client->login(phone, QStringLiteral("old-pass")).first.isEmpty());
    QVERIFY(!m_client->login(phone, QStringLiteral("new-pass")).first.isEmpty());
}

void TestSandbox::mediaPathTraversalRefused_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("dot dot") << QByteArray("/media/../sandbox.db");
    QTest::newRow("encoded dot dot") << QByteArray("/media/%2E%2E/sandbox.db");
    QTest::newRow("encoded slash") << QByteArray("/media/..%2Fsandbox.db");
    QTest::newRow("deeper") << QByteArray("/media/profiles/../../sandbox.db");
    QTest::newRow("absolute") << QByteArray("/media//etc/passwd");
    QTest::newRow("folder") << QByteArray("/media/profiles");
}

void TestSandbox::mediaPathTraversalRefused()
{
    QFETCH(QByteArray, target);
    // The file to reach exists and is not empty.
    QVERIFY(QFileInfo(m_sandbox->dataDir() + QStringLiteral("/sandbox.db")).size() > 0);
    QVERIFY(QDir().mkpath(m_sandbox->dataDir() + QStringLiteral("/media/profiles")));

    Reply reply = rawGet(*m_sandbox, target);
    QCOMPARE(reply.status, 404);
    QVERIFY(!reply.body.contains("SQLite format"));
    QVERIFY(!reply.body.contains("root:"));
    // The server saw the path as written.
    Json logged = m_sandbox->requests().back();
    QVERIFY2(logged["path"].get<std::string>().starts_with("media/"), logged.dump().c_str());
}

void TestSandbox::branding()
{
    Reply reply = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["name"], "قيلورا | Qelora");
    QCOMPARE(reply.json["data"]["sub_slogan"], "منظومة صحية ذكية بلمسة واحدة .. لحياة أفضل");
    QCOMPARE(reply.json["data"]["primary_color"], "#0066FF");
    QVERIFY(reply.json["data"]["logo_url"].is_null());

    QVERIFY(m_sandbox->setBranding({{"data", {{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}}}));
    reply = m_client->get(QStringLiteral("api/public/branding/?clinic_id=12"));
    QCOMPARE(reply.json["data"], Json({{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}));
    QCOMPARE(lastLogged(*m_sandbox, "api/public/branding/")["query"]["clinic_id"], "12");

    QVERIFY(m_sandbox->setBranding({{"reply", {{"status", "error"}}}, {"status_code", 503}}));
    reply = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(reply.status, 503);
    QCOMPARE(reply.json, Json({{"status", "error"}}));

    QVERIFY(m_sandbox->setBranding(Json::object()));
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["data"]["phone"], "+967 1 800 000");
}

void TestSandbox::requestLog()
{
    QVERIFY(m_sandbox->clearRequests());
    QCOMPARE(m_sandbox->requests(), Json::array());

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
    QVERIFY(log[1]["signature_ok"].is_null());
    QCOMPARE(log[1]["status"], 404);
}

void TestSandbox::faultHtml500AppliesToMatchingPathsOnly()
{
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

void TestSandbox::faultTimesCountsAffectedRequests()
{
    QVERIFY(m_sandbox->setFault({{"html500", true}, {"paths", {"/api/public/branding/"}}, {"times", 2}}));
    // Requests on other paths do not use the fault up.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/")).status, 401);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
    QCOMPARE(m_sandbox->admin("GET", QStringLiteral("__admin/fault"))["data"], Json::object());
}

// Qt resends a request whose connection closes before any reply byte (three
// times here), so the drop has no count: every attempt must be dropped.
void TestSandbox::faultDropClosesConnection()
{
    QVERIFY(m_sandbox->setFault({{"drop", true}, {"paths", {"api/public/branding/"}}}));
    Reply dropped = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(dropped.status, 0);
    QCOMPARE(dropped.error, QNetworkReply::RemoteHostClosedError);
    QVERIFY(dropped.body.isEmpty());
    Json logged = lastLogged(*m_sandbox, "api/public/branding/");
    QVERIFY(logged["status"].is_null());

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandbox::faultDelayHoldsReply()
{
    QVERIFY(m_sandbox->setFault({{"delay_ms", 4000}, {"paths", {"api/public/branding/"}}, {"times", 1}}));
    // A client that gives up after half a second never sees the delayed reply.
    Reply impatient = m_client->send(m_client->request(QStringLiteral("api/public/branding/")), "GET", {}, 500);
    QCOMPARE(impatient.status, 0);
    QCOMPARE(impatient.error, QNetworkReply::OperationCanceledError);
    // The fault was used once; the next request is answered as usual.
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandbox::faultRefuseTokens()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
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
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 401);
    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
}

void TestSandbox::faultRefreshReply_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("topAccess");
    QTest::addColumn<bool>("dataAccess");

    QTest::newRow("top") << "top" << 200 << true << false;
    QTest::newRow("data") << "data" << 200 << false << true;
    QTest::newRow("none") << "none" << 200 << false << false;
    QTest::newRow("refuse") << "refuse" << 401 << false << false;
}

void TestSandbox::faultRefreshReply()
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
    QCOMPARE(reply.json.contains("data") && reply.json["data"].contains("access"), dataAccess);
    if (shape == "none")
        QCOMPARE(reply.json, Json({{"status", "success"}}));
    if (shape == "refuse")
        QCOMPARE(reply.json["code"], "token_not_valid");
    if (topAccess || dataAccess) {
        Json &holder = topAccess ? reply.json : reply.json["data"];
        const QByteArray newAccess = QByteArray::fromStdString(holder["access"].get<std::string>());
        QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    }
    // Used once, the refresh token renews as usual again.
    QCOMPARE(m_client->refresh(refresh).json.contains("access"), true);
}

void TestSandbox::faultEnvelopeError()
{
    const Json session = m_sandbox->signIn(demoPhone, demoPhone);
    QVERIFY(session.is_object());
    const QByteArray access = QByteArray::fromStdString(session["access"].get<std::string>());
    QVERIFY(m_sandbox->setFault({{"envelope_error", true}, {"paths", {"api/profile/"}}}));

    Reply reply = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "error");
    QVERIFY(hasArabic(reply.message()));
    QVERIFY(!reply.json.contains("data"));
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["status"], "success");

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["status"], "success");
}

void TestSandbox::faultRejectsUnknownKeys()
{
    QVERIFY(!m_sandbox->setFault({{"html_500", true}}));
    QVERIFY(!m_sandbox->setFault({{"refresh_reply", "sometimes"}}));
    QVERIFY(!m_sandbox->setFault({{"times", 0}}));
    QCOMPARE(m_sandbox->admin("GET", QStringLiteral("__admin/fault"))["data"], Json::object());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandbox::startupFaultWithoutSeed()
{
    SandboxProcess::Options options;
    options.seed = false;
    options.extraArgs = QStringList{QStringLiteral("--fault"), QStringLiteral(R"({"html500":true,"times":1})")};
    SandboxProcess sandbox(options);
    QVERIFY(sandbox.start());
    Client client(sandbox);

    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 200);
    // No demo patient without --seed.
    QVERIFY(sandbox.signIn(demoPhone, demoPhone).is_null());
    QVERIFY(client.registerPatient(demoPhone, QStringLiteral("my-own-password")));
    QVERIFY(!sandbox.signIn(demoPhone, QStringLiteral("my-own-password")).is_null());

    // A malformed initial fault stops the server before it listens.
    options.extraArgs = QStringList{QStringLiteral("--fault"), QStringLiteral(R"({"html500":"yes"})")};
    SandboxProcess broken(options);
    QVERIFY(!broken.start());
}

QTEST_MAIN(TestSandbox)
#include "tst_sandbox.moc"
