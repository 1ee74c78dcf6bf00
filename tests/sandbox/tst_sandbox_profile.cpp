// The signed-in patient's profile: reading it, changing it through a
// multipart form, its picture and its password.
#include "SandboxClient.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QHttpMultiPart>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

using namespace qelora::test;

namespace {

// A real 8 by 8 picture, so it stands up to decoding. The same colour gives the same bytes each
// time; onlyTheBearersAccountChanges counts on that when it encodes magenta again to compare.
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

// File name, type and bytes are set apart from each other so that a test can send a mismatch. The
// file name is put between the quotes unescaped, so it must hold no quote itself; spaces and "../"
// go out as they are.
QHttpPart filePart(const QByteArray &name, const QByteArray &fileName, const QByteArray &type, const QByteArray &bytes)
{
    QHttpPart part;
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"");
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setBody(bytes);
    return part;
}

} // namespace

// All tests share one process and its stored accounts. Those that change a profile register a
// number of their own or use the second seeded patient; the demo patient is only read or refused,
// so its profile stays as seeded.
class TestSandboxProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Sign-in needed
    void profileNeedsToken_data();
    void profileNeedsToken();

    // Multipart signature
    void multipartIsSignedOverEmptyBody();

    // Profile changes
    void profilePictureIsStoredAndServed();
    void profilePictureRefused_data();
    void profilePictureRefused();
    void passwordChange();
    void passwordRefused_data();
    void passwordRefused();
    void onlyTheBearersAccountChanges();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxProfile::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

// Three ways of not being signed in: no header at all, a bearer token of 64 characters that no
// sign-in gave out, and a scheme other than Bearer. An empty value means that the header is left
// out, not sent blank.
void TestSandboxProfile::profileNeedsToken_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("unknown token") << QByteArray("Bearer " + QByteArray(64, 'a'));
    QTest::newRow("not bearer") << QByteArray("Token abc");
}

void TestSandboxProfile::profileNeedsToken()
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

// The signature of a multipart request covers an empty body. The loop sends the same form twice:
// signed over its field it gets 401, signed over nothing it gets 200. The refused pass comes
// first, so the city read afterwards is that of the accepted one.
void TestSandboxProfile::multipartIsSignedOverEmptyBody()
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
    // The content type is JSON, so the X-Is-Multipart header alone must not switch the signature
    // to the empty body. The body is not empty and the signature says it is, hence 401.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest request = m_client->request(QStringLiteral("api/profile/"), access);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Is-Multipart", "true");
    request.setRawHeader("X-Timestamp", QByteArray::number(now));
    request.setRawHeader("X-Request-Signature", m_client->signature(now, ""));
    QCOMPARE(m_client->send(request, "PATCH", json).status, 401);
}

// Two passes, red and then blue: the first stores a picture, the second has to replace it. The
// variable previous carries the path from one to the next and is empty in the first pass, where
// there is nothing to replace.
void TestSandboxProfile::profilePictureIsStoredAndServed()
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
        // A name with a path, a space and a capital extension. Nothing of it may survive: the
        // stored name is 32 hex digits and a lower-case .png, as the pattern below demands.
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
        // The picture's path begins with a slash, so it joins the data directory as it is, while a
        // request path has the slash cut off with mid(1).
        QVERIFY(QFile::exists(m_sandbox->dataDir() + picture));

        Reply served = m_client->get(picture.mid(1));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.contentType, QByteArray("image/png"));
        // The bytes come back exactly as sent, neither scaled nor encoded anew.
        QCOMPARE(served.body, png);

        // A new picture replaces the old one, which is no longer served.
        if (!previous.isEmpty()) {
            QVERIFY(picture != previous);
            QCOMPARE(m_client->get(previous.mid(1)).status, 404);
        }
        previous = picture;

        // Must be read before another request goes to api/profile/; the requests since the PATCH
        // went to picture paths only.
        Json logged = lastLogged(*m_sandbox, "api/profile/");
        QCOMPARE(logged["form"]["last_name"], "علي العبسي");
        QCOMPARE(logged["files"][0]["name"], "profile_picture");
        QCOMPARE(logged["files"][0]["size"], png.size());
    }

    // A profile read afterwards shows the stored picture.
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(QString::fromStdString(profile.json["data"]["profile_picture"].get<std::string>()), previous);
}

// Two messages for two checks, the extension of the name and the bytes. The first two rows carry a
// real PNG, so only the name can be at fault; the .png with text has a good name and bad bytes. In
// the .jpg row both are good and only disagree.
void TestSandboxProfile::profilePictureRefused_data()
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
    // The length is given because the text holds zero bytes: 4 for RIFF, 4 for the size, 4 for
    // WEBP and 4 for "VP8 " make 16. Without it the array would end before the first zero, after 5
    // bytes. The row is refused by its extension, with the message of the first row.
    QTest::newRow("webp") << QByteArray("photo.webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16)
                          << QStringLiteral("صيغة الصورة غير مدعومة، يرجى اختيار صورة JPG أو PNG");
}

void TestSandboxProfile::profilePictureRefused()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    Json before = m_client->get(QStringLiteral("api/profile/"), access).json["data"];

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // A change that is valid by itself. It must be dropped together with the bad picture, which is
    // why the whole profile is compared before and after.
    form->append(textPart("first_name", QStringLiteral("اسم-لا-يحفظ")));
    form->append(filePart("profile_picture", fileName, "application/octet-stream", content));
    Reply reply = m_client->patchForm(QStringLiteral("api/profile/"), form, access);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.message(), message);

    // A refused request changes nothing.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["data"], before);
}

// Three refusals, then one accepted change. That the old password still works has to be checked
// between them, since the accepted change ends it. A sign-in that fails shows as an empty access
// token.
void TestSandboxProfile::passwordChange()
{
    const QString phone = QStringLiteral("781234567");
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("old-pass"), QStringLiteral("منى")));
    const QByteArray access = m_client->login(phone, QStringLiteral("old-pass")).first;
    QVERIFY(!access.isEmpty());

    // An empty old password leaves the field out, so the same helper also sends the request that
    // lacks it.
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
    // "short" has 5 characters, one below the minimum of 6; the current password is right, so the
    // length is the only cause.
    reply = patch(QStringLiteral("old-pass"), QStringLiteral("short"));
    QCOMPARE(reply.status, 400);
    QVERIFY(!m_client->login(phone, QStringLiteral("old-pass")).first.isEmpty());

    reply = patch(QStringLiteral("old-pass"), QStringLiteral("new-pass"));
    QCOMPARE(reply.status, 200);
    QVERIFY(m_client->login(phone, QStringLiteral("old-pass")).first.isEmpty());
    QVERIFY(!m_client->login(phone, QStringLiteral("new-pass")).first.isEmpty());
}

// "long-enough" passes the length check and "keep-pass" is the right current password, so each row
// fails for one reason.
void TestSandboxProfile::passwordRefused_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("message");

    QTest::newRow("wrong current") << QStringLiteral("wrong-pass") << QStringLiteral("long-enough")
                                   << QStringLiteral("كلمة المرور الحالية غير صحيحة");
    QTest::newRow("no current") << QString() << QStringLiteral("long-enough")
                                << QStringLiteral("يرجى إدخال كلمة المرور الحالية لتغييرها");
    QTest::newRow("short new") << QStringLiteral("keep-pass") << QStringLiteral("12345")
                               << QStringLiteral("كلمة المرور الجديدة يجب أن تكون 6 خانات على الأقل");
    // 5 letters but 10 bytes in UTF-8: the minimum of 6 must be counted in characters, or this
    // password would pass.
    QTest::newRow("short arabic new") << QStringLiteral("keep-pass") << QStringLiteral("كلمةس")
                                      << QStringLiteral("كلمة المرور الجديدة يجب أن تكون 6 خانات على الأقل");
}

void TestSandboxProfile::passwordRefused()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, message);

    const QString phone = QStringLiteral("781234999");
    // The result is not checked, because from the second row on the number is already taken.
    // Sharing the account works only as long as each row is refused: a change that went through
    // would break the next row's sign-in with keep-pass.
    m_client->registerPatient(phone, QStringLiteral("keep-pass"), QStringLiteral("ثابت")); // once for all rows
    const QByteArray access = m_client->login(phone, QStringLiteral("keep-pass")).first;
    QVERIFY(!access.isEmpty());
    const Json before = m_client->get(QStringLiteral("api/profile/"), access).json["data"];

    // Name, city and picture are all acceptable, so the password must be checked before they are
    // stored. A server that wrote the fields as it read them would fail the comparison below.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("first_name", QStringLiteral("لا-يحفظ")));
    form->append(textPart("city", QStringLiteral("المكلا")));
    form->append(filePart("profile_picture", "face.png", "image/png", pngBytes(Qt::yellow)));
    if (!oldPassword.isEmpty())
        form->append(textPart("old_password", oldPassword));
    form->append(textPart("new_password", newPassword));
    Reply reply = m_client->patchForm(QStringLiteral("api/profile/"), form, access);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // Nothing changed: not the name, not the city, no picture, not the password.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["data"], before);
    QVERIFY(!m_client->login(phone, QStringLiteral("keep-pass")).first.isEmpty());
    QVERIFY(m_client->login(phone, newPassword).first.isEmpty());
}

void TestSandboxProfile::onlyTheBearersAccountChanges()
{
    const auto [demoAccess, demoRefresh] = m_client->login(demoPhone, demoPhone);
    const QString secondPhone = QStringLiteral("771000002");
    const auto [secondAccess, secondRefresh] = m_client->login(secondPhone, secondPhone);
    QVERIFY(!demoAccess.isEmpty());
    QVERIFY(!secondAccess.isEmpty());
    // Taken before the change, for the demo patient is the one who would be hit if the ids in the
    // form counted. The whole profile is compared later, so a change to any field in it would
    // show.
    const Json demoBefore = m_client->get(QStringLiteral("api/profile/"), demoAccess).json["data"];

    // The second patient's token changes the second patient, whatever ids
    // the form names.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("id", QString::number(demoBefore["id"].get<qint64>())));
    form->append(textPart("user_id", QString::number(demoBefore["id"].get<qint64>())));
    form->append(textPart("first_name", QStringLiteral("ثاني")));
    form->append(textPart("last_name", QStringLiteral("المريضين")));
    form->append(textPart("city", QStringLiteral("ذمار")));
    form->append(filePart("profile_picture", "second.png", "image/png", pngBytes(Qt::magenta)));
    Reply reply = m_client->patchForm(QStringLiteral("api/profile/"), form, secondAccess);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["data"]["full_name"], "ثاني المريضين");
    QCOMPARE(reply.json["data"]["phone_number"], secondPhone.toStdString());
    QVERIFY(reply.json["data"]["id"] != demoBefore["id"]);

    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), demoAccess).json["data"], demoBefore);
    // Read again instead of relying on the answer to the PATCH, so that city and picture are seen
    // as stored; the picture is then fetched and compared byte for byte.
    Json second = m_client->get(QStringLiteral("api/profile/"), secondAccess).json["data"];
    QCOMPARE(second["city"], "ذمار");
    const QString picture = QString::fromStdString(second["profile_picture"].get<std::string>());
    Reply served = m_client->get(picture.mid(1));
    QCOMPARE(served.status, 200);
    QCOMPARE(served.body, pngBytes(Qt::magenta));
}

QTEST_MAIN(TestSandboxProfile)
#include "tst_sandbox_profile.moc"
