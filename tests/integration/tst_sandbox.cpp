// The sandbox platform server on its own, through plain Qt requests: sign-in,
// the request signature, registration, token renewal and expiry, profile
// pictures, media paths, the fault switch that other tests rely on, the
// doctor directory, booking, cancellation and today's queue.
#include "SandboxProcess.h"

#include <QBuffer>
#include <QDateTime>
#include <QHttpMultiPart>
#include <QImage>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QUrl>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

using Json = nlohmann::ordered_json;
using qelora::test::SandboxProcess;

// Lets QCOMPARE print JSON values when they differ.
namespace nlohmann {
// QtTest looks for toString() by argument-dependent lookup, so the overload has to sit in the
// namespace of ordered_json itself. Declared elsewhere, it would not be picked up and a failed
// comparison of two JSON values would print no content.
inline char *toString(const ordered_json &value)
{
    // QtTest frees the returned text with delete[], which is what qstrdup allocates for. Returning
    // c_str() directly would hand out memory of a temporary string that is gone when the function
    // returns.
    return qstrdup(value.dump().c_str());
}
} // namespace nlohmann

namespace {

// The seeded patient uses this number both as user name and as password. Tests that sign in with
// it must leave the account unchanged, because login() compares its profile field by field,
// including the absent picture.
const QString demoPhone = QStringLiteral("774234456");
constexpr qint64 minuteMs = 60 * 1000;

// A snapshot of one finished exchange. Everything is copied out of the QNetworkReply so that the
// reply object can be deleted while the test still examines the result.
struct Reply
{
    int status = 0; // 0: no HTTP reply at all
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
    // Tests index this with the non-const operator[], which turns null into an object and yields
    // null for an absent key. A reply without JSON therefore fails the following comparison
    // instead of throwing.
    Json json; // null unless the body is JSON

    // Gives an empty string for a body that is no object, has no "message" or holds another type
    // there. The contains() check must come first, since the const operator[] used here requires
    // the key to exist.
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
    // Holds a reference, so the sandbox has to outlive the client. Base address and signing key
    // are read from it for each request rather than stored here.
    explicit Client(SandboxProcess &sandbox)
        : m_sandbox(sandbox)
    {
    }

    // HMAC-SHA256 in lowercase hex over the decimal timestamp, a dot and the body bytes. For
    // timestamp 1700000000000 and body {} the signed text is "1700000000000.{}"; for an empty body
    // it ends with the dot.
    QByteArray signature(qint64 timestamp, const QByteArray &body) const
    {
        const QByteArray message = QByteArray::number(timestamp) + '.' + body;
        return QMessageAuthenticationCode::hash(message, m_sandbox.signingKey().toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    }

    // Builds the unsigned part that all requests share. Paths are written without a leading slash
    // and resolved against the base address. A complete URL, as a directory entry may carry, would
    // replace the base, because QUrl::resolved() works that way.
    QNetworkRequest request(const QString &path, const QByteArray &token = {}) const
    {
        QNetworkRequest request(m_sandbox.baseUrl().resolved(QUrl(path)));
        request.setSslConfiguration(SandboxProcess::tlsConfiguration());
        // Recent Qt versions may negotiate HTTP/2 over TLS by themselves. Turning it off keeps
        // these requests on HTTP/1.1, the protocol rawGet() writes by hand.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setRawHeader("Accept", "application/json");
        // An empty token means a visitor: the header is left out completely instead of being sent
        // as "Bearer " with nothing behind it.
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        return request;
    }

    // Sends exactly what it is given and signs nothing, which lets a test omit or falsify a
    // header. The default of 20 seconds lies below the 30-second guard in wait(), so a silent
    // server normally ends the request through Qt's transfer timeout.
    Reply send(
        const QNetworkRequest &request, const QByteArray &method, const QByteArray &body = {}, int timeoutMs = 20000)
    {
        // The timeout is a property of the request, and the caller's object is const and may be
        // used again, so it is set on a copy.
        QNetworkRequest r = request;
        r.setTransferTimeout(timeoutMs);
        return wait(m_network.sendCustomRequest(r, method, body));
    }

    // The form variant sets no transfer timeout; only the guard in wait() limits it. The form must
    // be allocated with new and belongs to the reply after this call, so the caller must not
    // delete it or send it twice.
    Reply send(const QNetworkRequest &request, const QByteArray &method, QHttpMultiPart *form)
    {
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, form);
        // Qt reads the parts while the transfer runs and does not take ownership of them. As a
        // child of the reply, the form lives exactly long enough and is destroyed together with
        // it.
        form->setParent(reply);
        return wait(reply);
    }

    Reply get(const QString &path, const QByteArray &token = {}) { return send(request(path, token), "GET"); }

    // A JSON POST signed over the exact bytes sent, at `timestamp`.
    Reply post(const QString &path, const QByteArray &body, const QByteArray &token = {},
        qint64 timestamp = QDateTime::currentMSecsSinceEpoch())
    {
        // The default timestamp is evaluated anew at each call, so separate posts carry their own
        // current time. The same value goes into the header and into the signature; two clock
        // readings could differ by a millisecond and break the match.
        QNetworkRequest r = request(path, token);
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        r.setRawHeader("X-Timestamp", QByteArray::number(timestamp));
        r.setRawHeader("X-Request-Signature", signature(timestamp, body));
        return send(r, "POST", body);
    }
    // Serialises once and passes on those bytes, so what is signed and what is sent cannot differ.
    // dump() writes Arabic letters as raw UTF-8 here, and ordered_json keeps the keys in the order
    // in which they were written.
    Reply post(const QString &path, const Json &body, const QByteArray &token = {})
    {
        return post(path, QByteArray::fromStdString(body.dump()), token);
    }

    // Signs in and returns {access, refresh}.
    std::pair<QByteArray, QByteArray> login(const QString &phone, const QString &password)
    {
        Reply reply = post(QStringLiteral("api/token/"),
            Json{{"username", phone.toStdString()}, {"password", password.toStdString()}});
        // Any refusal ends in a pair of empty tokens, so tests read `first.isEmpty()` as "could
        // not sign in". The status is not passed on; a test that needs it posts to the endpoint
        // itself.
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
        // A complete set of valid registration fields. The country code travels separately from
        // the nine-digit number, and the last name and gender are the same for all accounts opened
        // this way.
        const Json body = {{"role", "PATIENT"}, {"first_name", firstName.toStdString()}, {"last_name", "القدسي"},
            {"phone", phone.toStdString()}, {"phone_code", "+967"}, {"password", password.toStdString()},
            {"gender", "F"}};
        // Any refusal gives false, including a number that is registered already. cancelRefused()
        // relies on that when it calls this for each of its rows.
        return post(QStringLiteral("api/auth/register/"), body).status == 201;
    }

    // A multipart PATCH signed as the client signs it: over an empty body.
    Reply patchForm(const QString &path, QHttpMultiPart *form, const QByteArray &token)
    {
        // One clock reading serves both the header and the signature, as in post().
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QNetworkRequest r = request(path, token);
        // Qt picks the part boundary and assembles the form while sending, so the final bytes are
        // not at hand for signing here. This header announces that case, and the signature then
        // covers the timestamp, the dot and nothing more.
        r.setRawHeader("X-Is-Multipart", "true");
        r.setRawHeader("X-Timestamp", QByteArray::number(now));
        r.setRawHeader("X-Request-Signature", signature(now, QByteArray()));
        return send(r, "PATCH", form);
    }

    // The renewal as the client sends it: neither signed nor with a bearer token.
    Reply refresh(const QByteArray &refreshToken)
    {
        // No token is given to request(), so the refresh token appears in the JSON body only. The
        // server logs this call with a null signature_ok, as refreshRenewsAccess() checks.
        QNetworkRequest r = request(QStringLiteral("api/token/refresh/"));
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return send(r, "POST", QByteArray::fromStdString(Json{{"refresh", refreshToken.toStdString()}}.dump()));
    }

private:
    // Turns Qt's asynchronous reply into a blocking call by running a local event loop. It takes
    // over the reply and deletes it, so callers must not touch the pointer afterwards.
    static Reply wait(QNetworkReply *reply)
    {
        QEventLoop loop;
        // Connected before isFinished() is tested. If the reply is finished already, its signal
        // has passed and exec() would wait for the guard timer, which is why the loop runs only
        // for an unfinished reply.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The loop is the timer's context object, so the pending call is dropped when the loop
        // leaves scope and cannot reach a destroyed object.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Reply out;
        // Still unfinished means that the guard timer ended the loop. The error is set by hand to
        // TimeoutError, which tells this case apart from OperationCanceledError, the code left by
        // Qt's own transfer timeout.
        if (!reply->isFinished()) {
            reply->abort();
            out.error = QNetworkReply::TimeoutError;
        } else {
            out.error = reply->error();
        }
        // Without a response the attribute is an invalid QVariant, which toInt() converts to 0.
        // That is how a dropped or timed-out request gets status 0.
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // An aborted reply is closed, and reading a closed device gives only a warning. The body
        // then stays empty.
        if (reply->isOpen())
            out.body = reply->readAll();
        // The last argument turns exceptions off: an empty body or an HTML page gives a
        // "discarded" value instead of a throw. It is replaced by a plain null below, because a
        // discarded value does not behave like ordinary JSON in later comparisons.
        out.json = Json::parse(out.body.constData(), out.body.constData() + out.body.size(), nullptr, false);
        if (out.json.is_discarded())
            out.json = nullptr;
        // Deletion waits for the event loop, since the reply may still be inside its own signal
        // handling. The multipart form, its child, goes with it.
        reply->deleteLater();
        return out;
    }

    SandboxProcess &m_sandbox;
    QNetworkAccessManager m_network;
};

// A small one-colour picture made in memory, so no test needs an image file. Two colours give
// different bytes, which lets a test tell a new picture from the one it replaced.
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

// One text field of a form, sent as UTF-8. The name goes into the header unescaped, so it must not
// contain quotes.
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
    // The socket is used with blocking calls, so no event loop is needed here. The port comes from
    // the running sandbox.
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(sandbox.baseUrl().port()));
    Reply out;
    // A failed handshake returns status 0, so the caller's check of the status fails, and the
    // warning tells why.
    if (!socket.waitForEncrypted(10000)) {
        qWarning() << "TLS connection failed:" << socket.errorString();
        return out;
    }
    // "Connection: close" matters for the loop below: the server's closing of the connection marks
    // the end of the reply, and no Content-Length has to be interpreted.
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray response;
    // Ends when the server has closed the connection or when ten seconds pass without data. Bytes
    // that arrived together with the close may still be buffered then, which is why the buffer is
    // read once more after the loop.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        response += socket.readAll();
    response += socket.readAll();
    // "HTTP/1.1 404 Not Found" splits into pieces of which the second is "404". An empty response
    // gives a single empty piece and so status 0.
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    out.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    out.body = response.mid(response.indexOf("\r\n\r\n") + 4);
    return out;
}

// The last entry of the request log whose path is `path`.
Json lastLogged(SandboxProcess &sandbox, const std::string &path)
{
    // The log lists the oldest request first, so it is searched from the end. Logged paths have no
    // leading slash and no query string; the query is stored under its own key.
    Json log = sandbox.requests();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if ((*it)["path"] == path)
            return *it;
    return nullptr;
}

// One character of the basic Arabic block is enough, so mixed text counts as Arabic and an empty
// string does not. Tests use it where a message must be Arabic but its wording is left open.
bool hasArabic(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

// Doctor directory and appointments.

enum Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// seededDirectory() checks both directions: each doctor's specialty must be in this list, and as
// many different ones must occur as the list has entries. A key added here therefore needs a
// doctor in the demo data as well.
const QStringList specialtyKeys = {QStringLiteral("orthopedics"), QStringLiteral("cardiology"),
    QStringLiteral("internal_medicine"), QStringLiteral("pediatrics"), QStringLiteral("general_surgery"),
    QStringLiteral("obgyn"), QStringLiteral("ophthalmology"), QStringLiteral("ent_otolaryngology"),
    QStringLiteral("dermatology"), QStringLiteral("neurology"), QStringLiteral("urology"),
    QStringLiteral("dentistry_orthodontics")};

// These messages are compared letter for letter in several tests, so a change of wording on the
// server has to be repeated here.
const QString noSuchDoctor = QStringLiteral("الطبيب غير موجود");
const QString slotTaken = QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر");
const QString outsideHours = QStringLiteral("الوقت المحدد خارج مواعيد دوام الطبيب في هذا اليوم، يرجى اختيار وقت آخر");
const QString badDate = QStringLiteral("تاريخ الموعد غير صحيح، يرجى استخدام الصيغة yyyy-MM-dd");

// The first date at least `daysAhead` days after today that falls on `day`.
QDate nextWeekday(Weekday day, int daysAhead = 1)
{
    // With the default of one day ahead the result is one to seven days away and cannot be today.
    // Asked for Saturday on a Saturday, the search starts on Sunday and ends a week later, so a
    // booking does not depend on the time of day the tests run.
    QDate date = QDate::currentDate().addDays(daysAhead);
    // QDate counts Monday as 1 while the enumeration starts at 0, hence the subtraction. At most
    // six steps are needed.
    while (date.dayOfWeek() - 1 != day)
        date = date.addDays(1);
    return date;
}

std::string isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// "HH:MM" every 20 minutes from `from` up to, not including, `to`.
QStringList every20Minutes(const QString &from, const QString &to)
{
    QStringList times;
    // From 09:00 to 12:00 this gives nine times, 09:00 up to 11:40; the end itself is excluded
    // because a visit starting then would lie outside the hours. `to` must stay clear of midnight,
    // as QTime continues at 00:00 after 23:59.
    const QTime end = QTime::fromString(to, QStringLiteral("HH:mm"));
    for (QTime t = QTime::fromString(from, QStringLiteral("HH:mm")); t < end; t = t.addSecs(20 * 60))
        times << t.toString(QStringLiteral("HH:mm"));
    return times;
}

// Iterating over a null value runs zero times, so a missing array gives an empty list. An element
// that is not a string makes get() throw.
QStringList textList(const Json &array)
{
    QStringList list;
    for (const auto &item : array)
        list << QString::fromStdString(item.get<std::string>());
    return list;
}

// Sorted, so comparisons do not depend on the order in which the server returns doctors. Expected
// lists in the test tables must therefore be written in sorted order too.
QStringList fullNames(const Json &doctors)
{
    QStringList names;
    for (const auto &doctor : doctors)
        names << QString::fromStdString(doctor["full_name"].get<std::string>());
    names.sort();
    return names;
}

// Null and empty differ here: a null string leaves the key out, an empty one sends "q=". Values
// are percent-encoded, so a search for "%" goes out as "%25" and Arabic text as encoded UTF-8.
QString doctorsPath(const QString &q, const QString &specialty = {})
{
    QStringList query;
    if (!q.isNull())
        query << QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(q));
    if (!specialty.isNull())
        query << QStringLiteral("specialty=") + QString::fromLatin1(QUrl::toPercentEncoding(specialty));
    return QStringLiteral("api/public/doctors/") + (query.isEmpty() ? QString() : QLatin1Char('?') + query.join('&'));
}

// Every doctor of the directory, following the "next" links.
Json allDoctors(Client &client, const QString &path = QStringLiteral("api/public/doctors/"))
{
    // Pages are collected in server order. A page that fails makes the whole result null, so a
    // caller does not mistake part of the directory for all of it.
    Json doctors = Json::array();
    QString next = path;
    while (!next.isEmpty()) {
        Reply reply = client.get(next);
        if (reply.status != 200)
            return nullptr;
        Json &data = reply.json["data"];
        for (auto &doctor : data["results"])
            doctors.push_back(doctor);
        // The last page has a null "next", which empties the string and ends the loop.
        next = data["next"].is_string() ? QString::fromStdString(data["next"].get<std::string>()) : QString();
    }
    return doctors;
}

// The directory entry of the doctor with this Latin name; null when not found.
Json doctorNamed(Client &client, const QString &fullName)
{
    // The search matches parts of names, so the results are filtered for the exact full name. Only
    // the first page is read, which is enough for a search by a complete name.
    Reply reply = client.get(doctorsPath(fullName));
    for (auto &doctor : reply.json["data"]["results"])
        if (doctor["full_name"] == fullName.toStdString())
            return doctor;
    return nullptr;
}

// 0 stands for "not found". The server answers a doctor id of 0 with 404, so a mistyped name shows
// up as a failing test rather than as a booking with someone else.
qint64 doctorIdNamed(Client &client, const QString &fullName)
{
    const Json doctor = doctorNamed(client, fullName);
    return doctor.is_object() ? doctor["id"].get<qint64>() : 0;
}

// A refused request and a day without free times both give an empty list. Tests that need to tell
// them apart, such as freeTimes(), make the request themselves and check the status first.
QStringList freeSlots(Client &client, qint64 doctorId, const QDate &date)
{
    Reply reply = client.get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId).arg(date.toString(Qt::ISODate)));
    return textList(reply.json["data"]["slots"]);
}

// A complete guest booking that is valid as long as the date and time are free. Tests alter single
// keys of it, so a refusal can be put down to the key they changed.
Json bookingBody(qint64 doctorId, const QDate &date, const QString &time, const QString &phone,
    const QString &name = QStringLiteral("سلمى عبده القباطي"))
{
    return {{"doctor_id", doctorId}, {"date", isoDate(date)}, {"time", time.toStdString()},
        {"patient_name", name.toStdString()}, {"patient_phone", phone.toStdString()},
        {"chief_complaint", "صداع متكرر منذ أسبوع"}};
}

// The "appointments" of the patient's health record; null when refused.
Json appointmentsOf(Client &client, const QByteArray &access)
{
    // Sent with the patient's access token, since the record is found through the session and no
    // patient id is passed.
    Reply reply = client.get(QStringLiteral("api/patient/my-health-record/"), access);
    return reply.status == 200 ? reply.json["data"]["appointments"] : Json(nullptr);
}

// Gives null for an unknown id and also for a null list, so a refused health record makes the
// caller's comparison fail instead of throwing.
Json appointmentWithId(const Json &appointments, const Json &id)
{
    for (const auto &appointment : appointments)
        if (appointment["id"] == id)
            return appointment;
    return nullptr;
}

// An appointment made through the admin channel, at any date and time; the
// patient's account (password: the phone) is opened when needed.
Json adminAppointment(SandboxProcess &sandbox, const QString &phone, qint64 doctorId, const std::string &date,
    const QString &time, const QString &status = QStringLiteral("scheduled"))
{
    // This channel accepts what the booking endpoint refuses: past dates, times outside the hours
    // and a status other than "scheduled". Tests use it to build situations a patient cannot
    // create.
    const Json reply = sandbox.admin("POST", QStringLiteral("__admin/appointments"),
        {{"phone", phone.toStdString()}, {"doctor_id", doctorId}, {"date", date}, {"time", time.toStdString()},
            {"status", status.toStdString()}});
    return reply.is_object() && reply["status"] == "success" ? reply["data"] : Json(nullptr);
}

} // namespace

// One server process serves nearly all tests, and accounts and appointments stay in it until the
// end. Tests therefore keep apart by using their own phone numbers and, for bookings, their own
// doctors or days. QtTest runs the slots in the order of declaration. Tests that need other start
// options run a second sandbox of their own.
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

    // Doctor directory
    void doctorSearch_data();
    void doctorSearch();
    void doctorListPages_data();
    void doctorListPages();
    void seededDirectory();
    void doctorProfile_data();
    void doctorProfile();
    void doctorProfileNotFound_data();
    void doctorProfileNotFound();

    // Free times and booking
    void freeTimes_data();
    void freeTimes();
    void freeTimesRefused_data();
    void freeTimesRefused();
    void bookingTakesSlot();
    void guestBookingOpensAccount();
    void guestBookingForExistingPhone();
    void signedInBooking();
    void bookingRefused_data();
    void bookingRefused();

    // The patient's appointments and today's queue
    void patientEndpointsNeedSession_data();
    void patientEndpointsNeedSession();
    void cancellation();
    void cancelRefused_data();
    void cancelRefused();
    void healthRecordNewestFirst();
    void demoPatientAppointments();
    void liveQueue_data();
    void liveQueue();

private:
    // The order of these two matters: members are destroyed in reverse, so the client goes before
    // the sandbox it refers to.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

// A failed check here makes QtTest skip the tests, so none of them runs against a server that did
// not start or a client that does not exist.
void TestSandbox::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

// QtTest calls this after each test and each data row, also when a check in it failed, so a fault
// or branding left behind cannot affect the next one. Accounts and appointments are not reset.
void TestSandbox::cleanup()
{
    QVERIFY(m_sandbox->clearFault());
    QVERIFY(m_sandbox->setBranding(Json::object()));
}

// The first three rows write one number in three ways and must reach the same account. A wrong
// password and an unknown user give the same message, so the reply does not tell whether a number
// is registered.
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

    // An empty password in the table means that the key is left out of the body, not that an empty
    // text is sent.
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
    // The user name comes back as the bare nine digits, however it was written in the request.
    QCOMPARE(data["user_profile"]["username"], demoPhone.toStdString());

    // The token is put to use right away: the profile it opens must carry the same id as the one
    // returned with the sign-in.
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
    // Long enough to look like a real token, so the refusal comes from the lookup and not from its
    // shape.
    QTest::newRow("unknown token") << QByteArray("Bearer " + QByteArray(64, 'a'));
    QTest::newRow("not bearer") << QByteArray("Token abc");
}

void TestSandbox::profileNeedsToken()
{
    QFETCH(QByteArray, authorization);
    // Built without a token so that the header can be set raw below. request() would put "Bearer "
    // in front and the "not bearer" row could not be expressed.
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

    // Read once when the table is built, before its rows run. The rows at four and six minutes
    // show that the limit lies between them, and leave about a minute for slow runs: 240000 ms old
    // is accepted, 360000 ms is not.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("valid") << QByteArray::number(now) << QByteArray("valid") << 200;
    QTest::newRow("four minutes old") << QByteArray::number(now - 4 * minuteMs) << QByteArray("valid") << 200;
    QTest::newRow("six minutes old") << QByteArray::number(now - 6 * minuteMs) << QByteArray("valid") << 401;
    QTest::newRow("six minutes ahead") << QByteArray::number(now + 6 * minuteMs) << QByteArray("valid") << 401;
    // A value such as 1700000000 read as milliseconds is a moment in January 1970, so it fails the
    // age check although the signature itself fits.
    QTest::newRow("seconds, not milliseconds") << QByteArray::number(now / 1000) << QByteArray("valid") << 401;
    // signature() converts this text with toLongLong(), which gives 0, so the signed timestamp
    // differs from the header as well.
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

    // Kept as fixed bytes, because the signature covers the exact text and any respacing would
    // change it.
    const QByteArray body = R"({"username":"774234456","password":"774234456"})";
    // A signature made with the same timestamp as sent, or with "now" when none is sent.
    const qint64 signedAt = timestamp.isEmpty() ? QDateTime::currentMSecsSinceEpoch() : timestamp.toLongLong();
    // Assembled by hand instead of through post(), which would fill in both headers and could not
    // leave one out.
    QNetworkRequest request = m_client->request(QStringLiteral("api/token/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!timestamp.isEmpty())
        request.setRawHeader("X-Timestamp", timestamp);
    // The table holds the markers "valid" and "other-body" because the real value depends on the
    // signing key. "other-body" signs the text with one space added, the smallest change that must
    // still be noticed. Any other text is sent as the signature itself.
    if (signature == "valid")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body));
    else if (signature == "other-body")
        request.setRawHeader("X-Request-Signature", m_client->signature(signedAt, body + " "));
    else if (!signature.isEmpty())
        request.setRawHeader("X-Request-Signature", signature);

    Reply reply = m_client->send(request, "POST", body);
    QCOMPARE(reply.status, status);
    // All causes of refusal share one message, so it does not say which check failed. The request
    // log records the outcome as well.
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
    // Signing in proves that the password went through, and the profile below that the Arabic
    // names arrived unaltered.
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

    // The signature over the field text is tried first and must be refused, then the one over the
    // empty body. Each round needs a new form, because the previous one was destroyed with its
    // reply.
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
    // Confirms that the accepted request was also carried out, not merely answered with 200.
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(profile.json["data"]["city"], "عدن");

    // The empty-body rule does not apply to a JSON body that claims to be multipart.
    const QByteArray json = R"({"city":"تعز"})";
    // The header claims multipart while the content type says JSON. With a signature over nothing
    // this must fail, otherwise any JSON body could be sent without being covered by its
    // signature.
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
    // The first name is sent with spaces around it. The profile read below expects it trimmed, and
    // the full name joined with a single space.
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
    // The pattern also takes in the files SQLite keeps beside the database. Recent writes may
    // still be in the write-ahead log, so reading the main file alone could miss them.
    for (const QString &name : QDir(m_sandbox->dataDir()).entryList({ QStringLiteral("sandbox.db*") }, QDir::Files)) {
        QFile file(m_sandbox->dataDir() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    QVERIFY(stored.contains(QStringLiteral("الشامي").toUtf8()));
    // This needs a database in which the digits 123456 occur nowhere else. passwordChange()
    // registers 781234567, which contains them, and is declared later; moving it before this test
    // would make the check fail.
    QVERIFY(!stored.contains("123456"));
    QVERIFY(!stored.contains(access));
    QVERIFY(!stored.contains(refresh));
}

// The bodies differ from a valid registration in one point each, so the expected message belongs
// to that point. They are raw bytes rather than Json values because one row is not JSON at all.
void TestSandbox::registrationRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    QTest::newRow("duplicate phone") << QByteArray(
        R"({"role":"PATIENT","first_name":"أحمد","last_name":"آخر","phone":"774234456","phone_code":"+967","password":"another1","gender":"M"})")
                                     << QStringLiteral("رقم الهاتف مسجل مسبقاً");
    // The leading zero is dropped before the lookup, so this is the same number as in the row
    // above.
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
    // Five Arabic letters are ten bytes in UTF-8. The row shows that the minimum of six is counted
    // in characters; counted in bytes, this password would pass.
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
    // post() signs these bytes like any others, so the signature is accepted and the refusal comes
    // from reading the body.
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
    // The row that is not JSON has no number or password to try. For the duplicate rows this shows
    // that the existing account did not take over the new password.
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
    // The renewal reply has "access" at the top level, without the "data" envelope of the other
    // endpoints.
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QVERIFY(!newAccess.isEmpty());
    QVERIFY(newAccess != access);
    // The refresh token comes back unchanged, so the client can keep using the one it has.
    QCOMPARE(renewed.json["refresh"], refresh.toStdString());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    // The request log shows the renewal unsigned and accepted.
    Json logged = lastLogged(*m_sandbox, "api/token/refresh/");
    QVERIFY(logged["signature_ok"].is_null());
    QCOMPARE(logged["status"], 200);

    // Besides an unknown token, the access token from the same sign-in is tried: it is valid in
    // its own role and must still not renew a session. Refusals here have "code" and "detail" in
    // English instead of the usual "status" and "message".
    for (const QByteArray &bad : {QByteArray(64, 'f'), access}) {
        Reply refused = m_client->refresh(bad);
        QCOMPARE(refused.status, 401);
        QCOMPARE(refused.json["code"], "token_not_valid");
        QCOMPARE(refused.json["detail"], "Token is invalid or expired");
    }
}

void TestSandbox::accessTokenExpires()
{
    // A lifetime of one second would break the sessions of all other tests, so this one runs its
    // own server.
    SandboxProcess::Options options;
    options.accessTtlSeconds = 1;
    SandboxProcess sandbox(options);
    QVERIFY(sandbox.start());
    // Declared after the sandbox, so it is destroyed first and its reference stays valid.
    Client client(sandbox);

    const auto [access, refresh] = client.login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
    // Checked right away the token may already be near its end on a busy
    // machine, so only the expiry is asserted, never how soon it happens.
    QTRY_COMPARE_WITH_TIMEOUT(client.get(QStringLiteral("api/profile/"), access).status, 401, 15000);
    // Asked once more, because the macro above compares the status only and keeps no reply whose
    // message could be checked.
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

    // Holds the picture path of the previous round. It is empty in the first round, so the check
    // for replacement starts with the second picture.
    QString previous;
    for (const QColor &color : {QColor(Qt::red), QColor(Qt::blue)}) {
        const QByteArray png = pngBytes(color);
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(textPart("first_name", QStringLiteral("أحمد")));
        form->append(textPart("last_name", QStringLiteral("علي العبسي")));
        form->append(textPart("email", QStringLiteral("ahmed.absi@example.com")));
        form->append(textPart("city", QStringLiteral("تعز")));
        // The name tries to climb out of the folder and has a space and a capital extension. The
        // server must not use it: the expression below expects a generated name of 32 hex digits
        // and ".png".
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
        // The returned path begins with a slash and maps directly onto the data folder, so
        // appending it gives the stored file.
        QVERIFY(QFile::exists(m_sandbox->dataDir() + picture));

        // mid(1) drops the leading slash, as request() takes paths relative to the base address.
        // The body must equal the upload byte for byte, so the picture is stored without being
        // encoded again.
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

        // The requests since the PATCH went to media paths, so the last entry for the profile path
        // is still the upload. The log lists text fields under "form" and files under "files" with
        // their size in bytes.
        Json logged = lastLogged(*m_sandbox, "api/profile/");
        QCOMPARE(logged["form"]["last_name"], "علي العبسي");
        QCOMPARE(logged["files"][0]["name"], "profile_picture");
        QCOMPARE(logged["files"][0]["size"], png.size());
    }

    // A profile read afterwards shows the stored picture.
    Reply profile = m_client->get(QStringLiteral("api/profile/"), access);
    QCOMPARE(QString::fromStdString(profile.json["data"]["profile_picture"].get<std::string>()), previous);
}

// The first two rows fail on the file name alone, although the content is a proper PNG. The last
// two have an accepted extension but content that does not belong to it.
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
    // The complete profile is kept for comparison, so a change in any field would be noticed and
    // not just one in the field that was sent.
    Json before = m_client->get(QStringLiteral("api/profile/"), access).json["data"];

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // A valid change sent together with the bad picture. If the fields were stored before the
    // picture was checked, this name would show up in the profile.
    form->append(textPart("first_name", QStringLiteral("اسم-لا-يحفظ")));
    form->append(filePart("profile_picture", fileName, "application/octet-stream", content));
    // The declared type is neutral in all rows, so the refusals rest on name and content.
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

    // An empty old password leaves the part out of the form. The valid city field goes along each
    // time, and the token from the first sign-in is used throughout.
    const auto patch = [&](const QString &oldPassword, const QString &newPassword) {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(textPart("city", QStringLiteral("إب")));
        if (!oldPassword.isEmpty())
            form->append(textPart("old_password", oldPassword));
        form->append(textPart("new_password", newPassword));
        return m_client->patchForm(QStringLiteral("api/profile/"), form, access);
    };

    // Three refusals in a row: a wrong old password, a missing one, and a new one of five
    // characters where six are required. None may alter the password, which the sign-in after them
    // confirms.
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
    // Both directions are checked: the old password must stop working and the new one must start
    // to.
    QVERIFY(m_client->login(phone, QStringLiteral("old-pass")).first.isEmpty());
    QVERIFY(!m_client->login(phone, QStringLiteral("new-pass")).first.isEmpty());
}

// Different spellings of a path that leaves the media folder: plain, with encoded dots, with an
// encoded slash, through a subfolder, and with a second slash that could be read as an absolute
// path. The last row names a real folder, which is not a file to serve.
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
    // The folder may not exist when no picture has been uploaded. It is created so that the
    // "folder" row meets an existing directory and the "deeper" row passes through one.
    QVERIFY(QDir().mkpath(m_sandbox->dataDir() + QStringLiteral("/media/profiles")));

    Reply reply = rawGet(*m_sandbox, target);
    QCOMPARE(reply.status, 404);
    // SQLite database files begin with this text, and "root:" is typical of a Unix password file.
    // Looking for them shows that no file content slipped into the error page.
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

    // Setting "data" replaces the whole object and is not merged: the comparison below expects
    // exactly these two keys, without the default slogan or logo.
    QVERIFY(m_sandbox->setBranding({{"data", {{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}}}));
    reply = m_client->get(QStringLiteral("api/public/branding/?clinic_id=12"));
    QCOMPARE(reply.json["data"], Json({{"name", "عيادة الأمل"}, {"primary_color", "#112233"}}));
    // The query is logged apart from the path, so the entry is found under the bare path, and its
    // values are text.
    QCOMPARE(lastLogged(*m_sandbox, "api/public/branding/")["query"]["clinic_id"], "12");

    // "reply" replaces the complete body, envelope included, and "status_code" the HTTP status.
    // Other tests can use this to imitate a failing branding endpoint.
    QVERIFY(m_sandbox->setBranding({{"reply", {{"status", "error"}}}, {"status_code", 503}}));
    reply = m_client->get(QStringLiteral("api/public/branding/"));
    QCOMPARE(reply.status, 503);
    QCOMPARE(reply.json, Json({{"status", "error"}}));

    // An empty object restores the defaults, which cleanup() depends on. The phone is checked
    // because the replacement data above did not have it.
    QVERIFY(m_sandbox->setBranding(Json::object()));
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).json["data"]["phone"], "+967 1 800 000");
}

void TestSandbox::requestLog()
{
    // The log grows across all tests, so it is emptied first; only then do the fixed positions 0
    // and 1 below hold.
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
    // Header names are logged in lower case, so lookups must use that spelling.
    QCOMPARE(log[0]["headers"]["content-type"], "application/json");
    QVERIFY(log[0]["headers"]["x-timestamp"].is_string());
    QCOMPARE(log[0]["signature_ok"], true);
    QCOMPARE(log[0]["status"], 200);
    QCOMPARE(log[1]["method"], "GET");
    // Null means that no signature was sent or needed, as opposed to false for one that was
    // refused.
    QVERIFY(log[1]["signature_ok"].is_null());
    QCOMPARE(log[1]["status"], 404);
}

void TestSandbox::faultHtml500AppliesToMatchingPathsOnly()
{
    QVERIFY(m_sandbox->setFault({{"html500", true}, {"paths", {"api/public/"}}}));
    // Asked twice because the fault has no count and must stay in force. A fault that wore off
    // after one request would pass a single check.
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
    // The path is written with a leading slash here and without one in other tests; both forms
    // match. The count of two must then be used up by exactly the two matching requests below.
    QVERIFY(m_sandbox->setFault({{"html500", true}, {"paths", {"/api/public/branding/"}}, {"times", 2}}));
    // Requests on other paths do not use the fault up.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/")).status, 401);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
    // A used-up fault is removed altogether, so the switch reads as an empty object, just as if
    // none had been set.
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
    // The server logs the request although it sent no answer, and the null status shows that.
    QVERIFY(logged["status"].is_null());

    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandbox::faultDelayHoldsReply()
{
    // The delay is eight times the client's patience of 500 ms below, so a slow machine does not
    // turn this into an ordinary reply.
    QVERIFY(m_sandbox->setFault({{"delay_ms", 4000}, {"paths", {"api/public/branding/"}}, {"times", 1}}));
    // A client that gives up after half a second never sees the delayed reply.
    Reply impatient = m_client->send(m_client->request(QStringLiteral("api/public/branding/")), "GET", {}, 500);
    QCOMPARE(impatient.status, 0);
    // This is the code of Qt's transfer timeout. The guard in wait() would give TimeoutError, so
    // the check also shows which of the two limits ended the request.
    QCOMPARE(impatient.error, QNetworkReply::OperationCanceledError);
    // The fault was used once; the next request is answered as usual.
    QCOMPARE(m_client->get(QStringLiteral("api/public/branding/")).status, 200);
}

void TestSandbox::faultRefuseTokens()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    QVERIFY(!access.isEmpty());
    // Set after the sign-in, and with a count, so that the first bearer request is refused and the
    // second one goes through with the same token.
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
    // The renewed token is refused too while the fault lasts, and accepted once it is cleared. The
    // token was good all along; only the switch stood in the way.
    const QByteArray newAccess = QByteArray::fromStdString(renewed.json.value("access", std::string()));
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 401);
    QVERIFY(m_sandbox->clearFault());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
}

// The switch can place the new access token at the top level, place it inside "data", leave it out
// of a successful reply, or refuse the renewal. The two flags say where the token must and must
// not be.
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
    // contains("data") is tested first, because the non-const operator[] would otherwise add the
    // key to the reply.
    QCOMPARE(reply.json.contains("data") && reply.json["data"].contains("access"), dataAccess);
    if (shape == "none")
        QCOMPARE(reply.json, Json({{"status", "success"}}));
    if (shape == "refuse")
        QCOMPARE(reply.json["code"], "token_not_valid");
    if (topAccess || dataAccess) {
        // Wherever the token was placed, it must be a real one, so it is used for a profile
        // request.
        Json &holder = topAccess ? reply.json : reply.json["data"];
        const QByteArray newAccess = QByteArray::fromStdString(holder["access"].get<std::string>());
        QCOMPARE(m_client->get(QStringLiteral("api/profile/"), newAccess).status, 200);
    }
    // Used once, the refresh token renews as usual again.
    QCOMPARE(m_client->refresh(refresh).json.contains("access"), true);
}

void TestSandbox::faultEnvelopeError()
{
    // Signed in before the fault is set, through the helper of SandboxProcess, which returns null
    // when the sign-in is refused.
    const Json session = m_sandbox->signIn(demoPhone, demoPhone);
    QVERIFY(session.is_object());
    const QByteArray access = QByteArray::fromStdString(session["access"].get<std::string>());
    QVERIFY(m_sandbox->setFault({{"envelope_error", true}, {"paths", {"api/profile/"}}}));

    Reply reply = m_client->get(QStringLiteral("api/profile/"), access);
    // The point of this fault: the HTTP status reports success and only the "status" in the body
    // reports the error. A client that looks at the HTTP code alone would take it for a valid
    // profile.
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
    // A misspelt key, an unknown value and a count of zero. Refusing them keeps a typing error in
    // another test from silently leaving that test without its fault.
    QVERIFY(!m_sandbox->setFault({{"html_500", true}}));
    QVERIFY(!m_sandbox->setFault({{"refresh_reply", "sometimes"}}));
    QVERIFY(!m_sandbox->setFault({{"times", 0}}));
    // The refused settings must not be applied in part either, so the switch has to be empty
    // still.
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

    // The fault from the command line is active for the first request, and its count of one is
    // used up by it.
    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 500);
    QCOMPARE(client.get(QStringLiteral("api/public/branding/")).status, 200);
    // No demo patient without --seed.
    QVERIFY(sandbox.signIn(demoPhone, demoPhone).is_null());
    // Without the seeded patient the number is free, so it can be registered with a password of
    // its own.
    QVERIFY(client.registerPatient(demoPhone, QStringLiteral("my-own-password")));
    QVERIFY(!sandbox.signIn(demoPhone, QStringLiteral("my-own-password")).is_null());

    // A malformed initial fault stops the server before it listens.
    options.extraArgs = QStringList{QStringLiteral("--fault"), QStringLiteral(R"({"html500":"yes"})")};
    // "html500" is given as text where true or false is expected. Only the arguments changed; the
    // other options are the ones used above.
    SandboxProcess broken(options);
    QVERIFY(!broken.start());
}

void TestSandbox::doctorSearch_data()
{
    QTest::addColumn<QString>("q"); // null: no key
    QTest::addColumn<QString>("specialty");
    QTest::addColumn<QStringList>("names"); // {"*"}: every doctor

    // A marker for the whole directory, so that the table need not list every doctor.
    // doctorSearch() replaces it by a count.
    const QStringList everyone{QStringLiteral("*")};
    // Sorted by Latin name, because fullNames() sorts what the server returns.
    const QStringList cardiologists{QStringLiteral("Amal Al-Saqqaf"), QStringLiteral("Mohammed Al-Hakimi"),
        QStringLiteral("Salem Bin Break"), QStringLiteral("Yahya Al-Mutawakel")};
    QTest::newRow("no filter") << QString() << QString() << everyone;
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString() << everyone;
    QTest::newRow("latin part, other case") << QStringLiteral("maqtari") << QString()
                                            << QStringList{QStringLiteral("Khaled Al-Maqtari")};
    QTest::newRow("arabic part") << QStringLiteral("الحكيمي") << QString()
                                 << QStringList{QStringLiteral("Mohammed Al-Hakimi")};
    QTest::newRow("clinic name") << QStringLiteral("النور") << QString()
                                 << QStringList{QStringLiteral("Hisham Al-Aghbari"), QStringLiteral("Majed Al-Shami")};
    // Al-Mukalla is tried as a place name. Only names of doctors and clinics count for the search,
    // so the result is empty.
    QTest::newRow("address is not searched") << QStringLiteral("المكلا") << QString() << QStringList();
    QTest::newRow("specialty") << QString() << QStringLiteral("cardiology") << cardiologists;
    QTest::newRow("specialty in capitals") << QString() << QStringLiteral("CARDIOLOGY") << cardiologists;
    // Both conditions must hold together. Ahmed Al-Sayani also contains "al-sa" but is not among
    // the cardiologists, so he must not appear.
    QTest::newRow("name within specialty") << QStringLiteral("al-sa") << QStringLiteral("cardiology")
                                           << QStringList{QStringLiteral("Amal Al-Saqqaf")};
    QTest::newRow("unknown specialty") << QString() << QStringLiteral("astrology") << QStringList();
    // Percent and underscore are wildcards in an SQL LIKE pattern. Passed on unescaped, they would
    // match every name instead of none.
    QTest::newRow("percent sign is literal") << QStringLiteral("%") << QString() << QStringList();
    QTest::newRow("underscore is literal") << QStringLiteral("_") << QString() << QStringList();
}

void TestSandbox::doctorSearch()
{
    QFETCH(QString, q);
    QFETCH(QString, specialty);
    QFETCH(QStringList, names);

    Reply reply = m_client->get(doctorsPath(q, specialty));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    Json &data = reply.json["data"];
    // More than 20 doctors means more than one page, so "count" is shown to be the total and not
    // the size of the page returned. Collecting all pages gives the number to compare with.
    if (names == QStringList{QStringLiteral("*")}) {
        const Json everyone = allDoctors(*m_client);
        QVERIFY(everyone.size() > 20);
        QCOMPARE(data["count"], everyone.size());
        return;
    }
    // The named results fit on one page, so comparing the first page with the full list is enough.
    QCOMPARE(data["count"], names.size());
    QCOMPARE(fullNames(data["results"]), names);
}

// The filtered rows matter for the links: "next" and "previous" must repeat the search, or the
// later pages would bring doctors who do not match.
void TestSandbox::doctorListPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("nameContains"); // empty: any name

    QTest::newRow("whole directory") << QStringLiteral("api/public/doctors/") << QString();
    QTest::newRow("search") << QStringLiteral("api/public/doctors/?q=AL-") << QStringLiteral("al-");
    QTest::newRow("one page") << QStringLiteral("api/public/doctors/?specialty=pediatrics") << QString();
}

void TestSandbox::doctorListPages()
{
    QFETCH(QString, path);
    QFETCH(QString, nameContains);

    Reply first = m_client->get(path);
    QCOMPARE(first.status, 200);
    const qint64 count = first.json["data"]["count"].get<qint64>();
    QVERIFY(count > 0);
    QVERIFY(first.json["data"]["previous"].is_null());

    // Collects the ids over all pages. A doctor who appears twice or is left out between two pages
    // shows up here, while the page sizes alone could still be right.
    std::set<qint64> ids;
    QString next = path;
    QString previousOfPage;
    int pages = 0;
    while (!next.isEmpty()) {
        Reply page = m_client->get(next);
        QCOMPARE(page.status, 200);
        Json &data = page.json["data"];
        QCOMPARE(data["count"], count);
        ++pages;
        // Every page but the last is full.
        QCOMPARE(data["results"].size(), std::size_t(data["next"].is_null() ? (count - 1) % 20 + 1 : 20));
        for (const auto &doctor : data["results"]) {
            // insert() reports false for an id that is already present, so a repeated doctor fails
            // at once.
            QVERIFY(ids.insert(doctor["id"].get<qint64>()).second);
            if (!nameContains.isEmpty())
                QVERIFY(QString::fromStdString(doctor["full_name"].get<std::string>()).contains(nameContains, Qt::CaseInsensitive));
        }
        // Only the second page's link back is kept; it must lead to the same results as the first
        // request.
        if (pages == 2)
            previousOfPage = QString::fromStdString(data["previous"].get<std::string>());
        next = data["next"].is_string() ? QString::fromStdString(data["next"].get<std::string>()) : QString();
    }
    QCOMPARE(qint64(ids.size()), count);
    // Rounds up to whole pages. With 45 doctors there are 64 / 20 = 3 pages and the last holds 44
    // % 20 + 1 = 5; with 40 there are 59 / 20 = 2 and the last is full, since 39 % 20 + 1 = 20.
    QCOMPARE(pages, int((count + 19) / 20));

    // The second page leads back to the first.
    if (pages > 1)
        QCOMPARE(m_client->get(previousOfPage).json["data"]["results"], first.json["data"]["results"]);

    // A page past the end is not found.
    const QString separator = path.contains('?') ? QStringLiteral("&") : QStringLiteral("?");
    // The path may already have a query, so the page number is joined with "&" or "?" accordingly.
    Reply past = m_client->get(path + separator + QStringLiteral("page=%1").arg(pages + 1));
    QCOMPARE(past.status, 404);
    QVERIFY(hasArabic(past.message()));
    // Zero lies before the first page and "two" is no number. The last value fits into 64 bits,
    // but not after multiplication by the page size of 20, so an offset computed from it would
    // overflow.
    for (const QString &page : {QStringLiteral("0"), QStringLiteral("two"), QStringLiteral("999999999999999999")})
        QCOMPARE(m_client->get(path + separator + QStringLiteral("page=") + page).status, 404);
}

// What the application's screens and tests expect to find in the demo directory.
void TestSandbox::seededDirectory()
{
    const Json doctors = allDoctors(*m_client);
    QVERIFY(doctors.size() >= 40);

    QMap<QString, int> perSpecialty;
    // The demo data deliberately varies in form, and these counters record which forms occur. At
    // the end each must be above zero, so an application tested against the directory meets all of
    // them.
    int textRatings = 0, numberRatings = 0, nestedClinics = 0, flatClinics = 0, withoutSchedules = 0;
    int dayNameRows = 0, dayNumberRows = 0, formattedRows = 0, bilingualBios = 0, linkedBios = 0, pictures = 0;
    for (const auto &doctor : doctors) {
        const QString name = QString::fromStdString(doctor["full_name"].get<std::string>());
        // The Latin name must come without a title and without Arabic letters, since the Arabic
        // name has a field of its own.
        QVERIFY2(!name.startsWith(QStringLiteral("Dr")) && !hasArabic(name), qPrintable(name));
        QVERIFY(hasArabic(QString::fromStdString(doctor["full_name_ar"].get<std::string>())));
        const QString specialty = QString::fromStdString(doctor["specialization"].get<std::string>());
        QVERIFY2(specialtyKeys.contains(specialty), qPrintable(specialty));
        ++perSpecialty[specialty];

        const Json &rating = doctor["rating"];
        // The rating may arrive as text or as a number, and both kinds must exist. The value is
        // converted first, so one range check covers both.
        const double ratingValue = rating.is_string() ? std::stod(rating.get<std::string>()) : rating.get<double>();
        QVERIFY(ratingValue > 0 && ratingValue <= 5);
        (rating.is_string() ? textRatings : numberRatings)++;
        QVERIFY(doctor["consultation_fee"].is_number() && doctor["consultation_fee"].get<double>() > 0);
        QVERIFY(doctor["experience_years"].is_number_integer());

        // Three shapes are possible: an object with name, address and phone, a plain clinic name,
        // or neither. The last is allowed and not counted here; doctorProfile() has a doctor
        // without a clinic.
        if (doctor.contains("clinic_details") && doctor["clinic_details"].is_object()) {
            for (const char *key : {"name", "address", "phone"})
                QVERIFY(doctor["clinic_details"][key].is_string());
            QVERIFY(hasArabic(QString::fromStdString(doctor["clinic_details"]["name"].get<std::string>())));
            ++nestedClinics;
        } else if (doctor.contains("clinic_name") && doctor["clinic_name"].is_string()) {
            ++flatClinics;
        }

        if (doctor["schedules"].empty())
            ++withoutSchedules;
        for (const auto &row : doctor["schedules"]) {
            // A row gives its day either as a number from 0 to 6 or as an Arabic name.
            if (row.contains("day_of_week")) {
                QVERIFY(row["day_of_week"].get<int>() >= 0 && row["day_of_week"].get<int>() <= 6);
                ++dayNumberRows;
            } else {
                QVERIFY(hasArabic(QString::fromStdString(row["day_name"].get<std::string>())));
                ++dayNameRows;
            }
            // A bool adds 0 or 1, so this counts the rows with the extra field without needing a
            // branch. The two biography counters below work the same way.
            formattedRows += row.contains("start_time_formatted");
            const QTime start = QTime::fromString(QString::fromStdString(row["start_time"].get<std::string>()), QStringLiteral("HH:mm"));
            const QTime end = QTime::fromString(QString::fromStdString(row["end_time"].get<std::string>()), QStringLiteral("HH:mm"));
            QVERIFY(start.isValid() && end.isValid() && start < end);
        }

        const std::string bio = doctor["bio"].is_string() ? doctor["bio"].get<std::string>() : std::string();
        // Both language headings must be in the same text to count as bilingual. They have
        // different heading levels, so the exact markers matter.
        bilingualBios += bio.find("## [AR]") != std::string::npos && bio.find("### [EN]") != std::string::npos;
        linkedBios += bio.find("](https://") != std::string::npos || bio.find("](tel:") != std::string::npos;

        if (doctor["profile_picture"].is_string()) {
            ++pictures;
            const QString picture = QString::fromStdString(doctor["profile_picture"].get<std::string>());
            // The list gives the full address on this server.
            const QString prefix = m_sandbox->baseUrl().toString() + QStringLiteral("media/doctors/");
            QVERIFY2(picture.startsWith(prefix), qPrintable(picture));
            // Cuts the server address off and keeps the path for get(). With a base address of 23
            // characters the prefix has 37 and "media/doctors/" has 14, so the path starts at
            // position 23.
            Reply image = m_client->get(picture.mid(prefix.size() - int(qstrlen("media/doctors/"))));
            QCOMPARE(image.status, 200);
            QCOMPARE(image.contentType, QByteArray("image/png"));
            QVERIFY(!QImage::fromData(image.body).isNull());
        }
    }
    // Each key was checked against the list above, so equal sizes mean that no specialty is
    // without a doctor.
    QCOMPARE(perSpecialty.size(), specialtyKeys.size());
    QVERIFY(perSpecialty[QStringLiteral("cardiology")] >= 3);
    for (const int n : {textRatings, numberRatings, nestedClinics, flatClinics, withoutSchedules, dayNameRows,
             dayNumberRows, formattedRows, bilingualBios, linkedBios, pictures})
        QVERIFY(n > 0);
    QVERIFY(pictures < int(doctors.size())); // some doctors have no picture
}

// One doctor for each shape of record that seededDirectory() distinguishes, so the profile is
// compared for all of them and not just for a typical one.
void TestSandbox::doctorProfile_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::newRow("day names, clinic name only") << QStringLiteral("Faisal Al-Qubati");
    QTest::newRow("formatted hours, clinic details") << QStringLiteral("Mohammed Al-Hakimi");
    QTest::newRow("no working hours") << QStringLiteral("Ahmed Al-Sayani");
    QTest::newRow("no clinic") << QStringLiteral("Basem Al-Haddad");
}

void TestSandbox::doctorProfile()
{
    QFETCH(QString, fullName);
    // The directory entry serves as the expected value, so the test holds no copy of the doctor's
    // data.
    const Json listed = doctorNamed(*m_client, fullName);
    QVERIFY(listed.is_object());

    Reply reply = m_client->get(QStringLiteral("api/public/doctors/%1/schedules/").arg(listed["id"].get<qint64>()));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    // The same record, the picture named by its server path rather than its
    // full address.
    Json expected = listed;
    if (expected["profile_picture"].is_string()) {
        const std::string full = expected["profile_picture"].get<std::string>();
        // The base address ends with a slash. It is cut off together with the rest, so the slash
        // has to be put back in front of the path.
        const std::string origin = m_sandbox->baseUrl().toString().toStdString();
        QVERIFY(full.starts_with(origin));
        expected["profile_picture"] = "/" + full.substr(origin.size());
    }
    // The comparison covers the complete record, so a field missing from either reply fails the
    // test.
    QCOMPARE(reply.json["data"], expected);
}

void TestSandbox::doctorProfileNotFound_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("unknown") << QStringLiteral("99999");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("not a number") << QStringLiteral("abc");
}

// The id goes into the path as text, so the row that is not a number reaches the server. It gets
// the same reply as an unknown id.
void TestSandbox::doctorProfileNotFound()
{
    QFETCH(QString, id);
    Reply reply = m_client->get(QStringLiteral("api/public/doctors/%1/schedules/").arg(id));
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), noSuchDoctor);
}

void TestSandbox::freeTimes_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected");

    // Mohammed Al-Hakimi: Saturday, Monday and Wednesday, 09:00-12:00 and 16:00-20:00.
    // Ahmed Al-Sayani: no hours given. Omar Al-Kaf: Thursday and Friday 15:00-19:00.
    const QString hakimi = QStringLiteral("Mohammed Al-Hakimi");
    const QString sayani = QStringLiteral("Ahmed Al-Sayani");
    // The lists are complete, so no test may book these doctors on the dates used here. Two rows
    // of hours on one day are joined in order: nine times in the morning and twelve in the
    // afternoon.
    QTest::newRow("two rows on one day")
        << hakimi << nextWeekday(Saturday)
        << every20Minutes(QStringLiteral("09:00"), QStringLiteral("12:00")) + every20Minutes(QStringLiteral("16:00"), QStringLiteral("20:00"));
    QTest::newRow("day without hours") << hakimi << nextWeekday(Sunday) << QStringList();
    // nextWeekday() is one to seven days ahead, so 14 days earlier is 7 to 13 days ago and still a
    // Saturday. The list is empty because of the date, not because of the weekday.
    QTest::newRow("past working day") << hakimi << nextWeekday(Saturday).addDays(-14) << QStringList();
    // For a doctor without hours the server assumes 17:00 to 22:00, which gives 15 times. The row
    // after next to this one shows that such doctors are off on Friday.
    QTest::newRow("usual evening hours") << sayani << nextWeekday(Saturday)
                                         << every20Minutes(QStringLiteral("17:00"), QStringLiteral("22:00"));
    QTest::newRow("usual hours: Friday off") << sayani << nextWeekday(Friday) << QStringList();
    QTest::newRow("Friday hours") << QStringLiteral("Omar Al-Kaf") << nextWeekday(Friday)
                                  << every20Minutes(QStringLiteral("15:00"), QStringLiteral("19:00"));
}

void TestSandbox::freeTimes()
{
    QFETCH(QString, fullName);
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);

    const qint64 doctorId = doctorIdNamed(*m_client, fullName);
    QVERIFY(doctorId > 0);
    // Requested directly and not through freeSlots(), because an empty list is a valid result here
    // and must not be confused with a refusal.
    Reply reply = m_client->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId).arg(date.toString(Qt::ISODate)));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.json["data"]["date"], isoDate(date));
    QCOMPARE(reply.json["data"]["doctor_id"], doctorId);
    QCOMPARE(textList(reply.json["data"]["slots"]), expected);
}

void TestSandbox::freeTimesRefused_data()
{
    QTest::addColumn<QString>("doctor"); // a Latin name, or the path segment itself
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString hakimi = QStringLiteral("Mohammed Al-Hakimi");
    // 2031 is not a leap year, so the format is right but the day does not exist. The following
    // rows have real dates in a form that is not accepted.
    QTest::newRow("impossible date") << hakimi << QStringLiteral("2031-02-29") << 400 << badDate;
    QTest::newRow("day first") << hakimi << QStringLiteral("05-01-2031") << 400 << badDate;
    QTest::newRow("date and time") << hakimi << QStringLiteral("2031-01-04T10:00") << 400 << badDate;
    QTest::newRow("unknown doctor") << QStringLiteral("99999") << QStringLiteral("2031-01-04") << 404 << noSuchDoctor;
    QTest::newRow("doctor not a number") << QStringLiteral("x1") << QStringLiteral("2031-01-04") << 404 << noSuchDoctor;
}

void TestSandbox::freeTimesRefused()
{
    QFETCH(QString, doctor);
    QFETCH(QString, date);
    QFETCH(int, status);
    QFETCH(QString, message);

    // A value with a space is a doctor's name and is looked up first. The others, "99999" and
    // "x1", go into the path unchanged.
    const QString segment = doctor.contains(' ') ? QString::number(doctorIdNamed(*m_client, doctor)) : doctor;
    Reply reply = m_client->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(segment, date));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);
}

void TestSandbox::bookingTakesSlot()
{
    // Ali Al-Wazir works Saturday, Tuesday and Thursday, 16:00-20:00.
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ali Al-Wazir"));
    const QDate date = nextWeekday(Tuesday);
    const QStringList before = freeSlots(*m_client, doctorId, date);
    // The whole day must still be free, so no other test may book this doctor on the coming
    // Tuesday. The queue numbers below depend on it as well.
    QCOMPARE(before, every20Minutes(QStringLiteral("16:00"), QStringLiteral("20:00")));

    Reply booked = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100100")));
    QCOMPARE(booked.status, 201);
    // Exactly one time may disappear. Comparing the full list also shows that its neighbours stay
    // free.
    QStringList expected = before;
    expected.removeOne(QStringLiteral("17:00"));
    QCOMPARE(freeSlots(*m_client, doctorId, date), expected);
    QCOMPARE(booked.json["data"]["queue_number"], 1);

    // The same time again, by someone else: refused, and nothing changes.
    Reply again = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100101")));
    QCOMPARE(again.status, 400);
    QCOMPARE(again.json["status"], "error");
    QCOMPARE(again.message(), slotTaken);
    QCOMPARE(freeSlots(*m_client, doctorId, date), expected);
    // The refused booking must not leave an account behind. A booking that opened one would have
    // made the phone number its password, so signing in with it is the test.
    QVERIFY(m_client->login(QStringLiteral("735100101"), QStringLiteral("735100101")).first.isEmpty());

    // The same time on another day is free.
    Reply nextWeek = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date.addDays(7), QStringLiteral("17:00"), QStringLiteral("735100101")));
    QCOMPARE(nextWeek.status, 201);

    // Queue numbers follow the times of the day's bookings: an earlier time
    // booked later comes first.
    Reply earlier = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("16:20"), QStringLiteral("735100102")));
    QCOMPARE(earlier.status, 201);
    QCOMPARE(earlier.json["data"]["queue_number"], 1);
    // The first patient's session came with the booking. Read again, that appointment has moved
    // from 1 to 2: 16:20 now comes first and 17:00 second, although 17:00 was booked earlier.
    const QByteArray access = QByteArray::fromStdString(booked.json["data"]["auth_tokens"]["access"].get<std::string>());
    QCOMPARE(appointmentWithId(appointmentsOf(*m_client, access), booked.json["data"]["id"])["queue_number"], 2);
}

void TestSandbox::guestBookingOpensAccount()
{
    const Json doctor = doctorNamed(*m_client, QStringLiteral("Dina Al-Khamiri"));
    QVERIFY(doctor.is_object());
    const QDate date = nextWeekday(Monday);
    // The number has a country code and spaces, and the name has spaces around it. The checks
    // below expect 735100200 and the trimmed name, so both are tidied before they are stored.
    Json body = bookingBody(doctor["id"].get<qint64>(), date, QStringLiteral("17:20"), QStringLiteral("+967 735 100 200"),
        QStringLiteral("  سلمى عبده القباطي "));

    Reply reply = m_client->post(QStringLiteral("api/appointments/"), body);
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.json["status"], "success");
    QCOMPARE(reply.message(), QStringLiteral("تم حجز الموعد بنجاح"));
    // A copy, because the tokens are removed from it further down and the rest is compared with
    // the health record.
    Json data = reply.json["data"];
    QVERIFY(data["id"].is_number_integer());
    QCOMPARE(data["doctor_id"], doctor["id"]);
    QCOMPARE(data["doctor_name"], doctor["full_name_ar"]);
    // ordered_json stores the keys in sequence and compares them in that sequence, so their order
    // here has to be the server's.
    QCOMPARE(data["doctor"], Json({{"id", doctor["id"]}, {"full_name", doctor["full_name"]},
                                 {"full_name_ar", doctor["full_name_ar"]}, {"specialization", doctor["specialization"]}}));
    QCOMPARE(data["date"], isoDate(date));
    QCOMPARE(data["time"], "17:20");
    QCOMPARE(data["status"], "scheduled");
    QCOMPARE(data["chief_complaint"], body["chief_complaint"]);
    QVERIFY(data["fees_collected"].is_number());
    // Compared as floating-point numbers, so it does not matter whether either side was written as
    // an integer.
    QCOMPARE(data["fees_collected"].get<double>(), doctor["consultation_fee"].get<double>());
    QCOMPARE(data["queue_number"], 1);
    QCOMPARE(data["patient_name"], "سلمى عبده القباطي");

    // A session for the account opened with the booking.
    const Json tokens = data["auth_tokens"];
    QVERIFY(tokens["access"].is_string() && tokens["refresh"].is_string() && tokens["access"] != tokens["refresh"]);
    const Json &profile = tokens["user_profile"];
    QCOMPARE(profile["username"], "735100200");
    QCOMPARE(profile["phone_number"], "735100200");
    // The single name field is split at its first space: the first word becomes the first name and
    // the rest the last name.
    QCOMPARE(profile["first_name"], "سلمى");
    QCOMPARE(profile["last_name"], "عبده القباطي");
    QCOMPARE(profile["full_name"], "سلمى عبده القباطي");
    QCOMPARE(profile["role"], "PATIENT");
    const QByteArray access = QByteArray::fromStdString(tokens["access"].get<std::string>());
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), access).json["data"], profile);

    // The phone number is the new account's password.
    const auto [signedIn, refresh] = m_client->login(QStringLiteral("+967735100200"), QStringLiteral("735100200"));
    QVERIFY(!signedIn.isEmpty());
    // The tokens are part of the booking reply only. Without them the record must hold the same
    // appointment, and as the account is new, no other.
    data.erase("auth_tokens");
    QCOMPARE(appointmentsOf(*m_client, signedIn), Json::array({data}));
}

void TestSandbox::guestBookingForExistingPhone()
{
    const QString phone = QStringLiteral("735100300");
    // The account exists with a password that is not its number, so the checks below can tell
    // whether the booking reset it.
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("own-pass-300")));
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Dina Al-Khamiri"));

    // Knowing a phone number books for its account but does not sign in as it.
    Reply reply = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, nextWeekday(Monday), QStringLiteral("18:00"), QStringLiteral("0") + phone));
    QCOMPARE(reply.status, 201);
    QVERIFY(!reply.json["data"].contains("auth_tokens"));
    // Searches the raw body, so a token under any other key containing this word would be found
    // too.
    QVERIFY(!reply.body.contains("access"));

    QVERIFY(m_client->login(phone, phone).first.isEmpty()); // the password stays the patient's own
    const auto [access, refresh] = m_client->login(phone, QStringLiteral("own-pass-300"));
    QVERIFY(!access.isEmpty());
    // The booking was sent with a leading zero in the number and must still have reached this
    // account.
    QCOMPARE(appointmentsOf(*m_client, access), Json::array({reply.json["data"]}));
}

void TestSandbox::signedInBooking()
{
    const QString phone = QStringLiteral("735100400");
    QVERIFY(m_client->registerPatient(phone, QStringLiteral("pass-400")));
    const auto [access, refresh] = m_client->login(phone, QStringLiteral("pass-400"));
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Fatima Al-Sallal"));
    const QDate date = nextWeekday(Monday);

    // Booked for a relative's number: the appointment is still the signed-in patient's.
    const QString relative = QStringLiteral("735100499");
    Reply reply = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:40"), relative, QStringLiteral("نورة الشرعبي")), access);
    QCOMPARE(reply.status, 201);
    QVERIFY(!reply.json["data"].contains("auth_tokens"));
    QCOMPARE(reply.json["data"]["patient_name"], "نورة الشرعبي");
    QCOMPARE(appointmentsOf(*m_client, access), Json::array({reply.json["data"]}));
    QVERIFY(m_client->login(relative, relative).first.isEmpty());

    // A session that is no longer valid is refused rather than taken for a visitor.
    Reply stale = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("18:00"), phone), QByteArray(64, 'a'));
    // A wrong token must not be ignored: treated as a visitor's, the booking would go through and
    // might open an account. The time is checked to be free still.
    QCOMPARE(stale.status, 401);
    QVERIFY(freeSlots(*m_client, doctorId, date).contains(QStringLiteral("18:00")));
}

void TestSandbox::bookingRefused_data()
{
    QTest::addColumn<QByteArray>("change"); // JSON keys that replace those of a valid booking
    QTest::addColumn<QString>("message");

    // Hamoud Al-Dhabbi works Saturday, Tuesday and Thursday, 16:00-20:00.
    const auto change = [](const Json &keys) { return QByteArray::fromStdString(keys.dump()); };
    QTest::newRow("before the hours") << change({{"time", "13:00"}}) << outsideHours;
    // The times offered are 16:00, 16:20 and so on. A time within the hours but between two of
    // them is refused with the same message as one outside.
    QTest::newRow("between two times") << change({{"time", "16:10"}}) << outsideHours;
    // The last visit starts at 19:40, since a 20-minute visit starting at 20:00 would lie after
    // the hours.
    QTest::newRow("end of the hours") << change({{"time", "20:00"}}) << outsideHours;
    // 16:20 is free in this test, so only the added seconds make the difference.
    QTest::newRow("time with seconds") << change({{"time", "16:20:00"}}) << outsideHours;
    QTest::newRow("day without hours") << change({{"date", isoDate(nextWeekday(Sunday))}}) << outsideHours;
    QTest::newRow("no time") << change({{"time", ""}}) << QStringLiteral("يرجى تحديد وقت الموعد من الأوقات المتاحة");
    QTest::newRow("past date") << change({{"date", isoDate(nextWeekday(Saturday).addDays(-14))}})
                               << QStringLiteral("لا يمكن حجز موعد في تاريخ سابق");
    QTest::newRow("impossible date") << change({{"date", "2031-02-29"}}) << badDate;
    QTest::newRow("unknown doctor") << change({{"doctor_id", 99999}}) << noSuchDoctor;
    QTest::newRow("no doctor") << change({{"doctor_id", nullptr}}) << QStringLiteral("يرجى اختيار الطبيب المعالج");
    QTest::newRow("blank name") << change({{"patient_name", "   "}}) << QStringLiteral("يرجى إدخال اسم المريض");
    QTest::newRow("eight-digit phone") << change({{"patient_phone", "73510050"}})
                                       << QStringLiteral("رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
    QTest::newRow("landline") << change({{"patient_phone", "01412345"}})
                              << QStringLiteral("رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
}

void TestSandbox::bookingRefused()
{
    QFETCH(QByteArray, change);
    QFETCH(QString, message);

    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Hamoud Al-Dhabbi"));
    const QDate date = nextWeekday(Saturday);
    const QString phone = QStringLiteral("735100500");
    Json body = bookingBody(doctorId, date, QStringLiteral("16:20"), phone);
    // update() overwrites the keys given and leaves the others as they are. The base booking at
    // 16:20 is possible, as the check below confirms, so the refusal comes from the changed key.
    body.update(Json::parse(change.toStdString()));
    const QStringList before = freeSlots(*m_client, doctorId, date);
    QVERIFY(before.contains(QStringLiteral("16:20")));

    Reply reply = m_client->post(QStringLiteral("api/appointments/"), body);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // Nothing was booked and no account was opened.
    QCOMPARE(freeSlots(*m_client, doctorId, date), before);
    // The account check also protects the other rows, which all use this number. The doctor's
    // Saturday likewise stays free from row to row.
    QVERIFY(m_client->login(phone, phone).first.isEmpty());
}

void TestSandbox::patientEndpointsNeedSession_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("health record") << QByteArray("GET") << QStringLiteral("api/patient/my-health-record/");
    QTest::newRow("live queue") << QByteArray("GET") << QStringLiteral("api/patient/live-queue-today/");
    // The appointment number does not matter: the session is checked first, so the reply is 401
    // whether or not it exists.
    QTest::newRow("cancel") << QByteArray("POST") << QStringLiteral("api/patient/appointments/1/cancel/");
}

void TestSandbox::patientEndpointsNeedSession()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);

    // No token and an unknown one must be answered alike. The POST has a correct signature, so the
    // refusal is due to the session, which the message confirms: a bad signature has a different
    // one.
    for (const QByteArray &token : {QByteArray(), QByteArray(64, 'b')}) {
        Reply reply = method == "GET" ? m_client->get(path, token)
                                      : m_client->post(path, QByteArray(R"({"reason":"x"})"), token);
        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.message(), QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً"));
    }
}

void TestSandbox::cancellation()
{
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ibtisam Al-Hamdani"));
    const QDate date = nextWeekday(Wednesday);
    const QString phone = QStringLiteral("735100600");
    // The first booking is a guest's and opens the account, so its reply carries the session that
    // the second booking and the cancellation use.
    Reply first = m_client->post(QStringLiteral("api/appointments/"), bookingBody(doctorId, date, QStringLiteral("17:00"), phone));
    QCOMPARE(first.status, 201);
    const QByteArray access = QByteArray::fromStdString(first.json["data"]["auth_tokens"]["access"].get<std::string>());
    Reply second = m_client->post(QStringLiteral("api/appointments/"), bookingBody(doctorId, date, QStringLiteral("17:20"), phone), access);
    QCOMPARE(second.status, 201);
    QCOMPARE(second.json["data"]["queue_number"], 2);
    const Json firstId = first.json["data"]["id"];

    const std::string reason = "ألغي بواسطة المريض عبر تطبيق قيلورا";
    Reply cancelled = m_client->post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(firstId.get<qint64>()),
        Json{{"reason", reason}}, access);
    QCOMPARE(cancelled.status, 200);
    QCOMPARE(cancelled.json["status"], "success");
    QCOMPARE(cancelled.message(), QStringLiteral("تم إلغاء الموعد بنجاح"));
    // The reply holds the whole appointment with its new status and the reason as sent. It serves
    // as the expected entry of the health record below.
    QCOMPARE(cancelled.json["data"]["id"], firstId);
    QCOMPARE(cancelled.json["data"]["status"], "cancelled");
    QCOMPARE(cancelled.json["data"]["cancellation_reason"], reason);

    // The record shows it; its time is free again and the later booking moves up.
    const Json appointments = appointmentsOf(*m_client, access);
    QCOMPARE(appointmentWithId(appointments, firstId), cancelled.json["data"]);
    QCOMPARE(appointmentWithId(appointments, second.json["data"]["id"])["status"], "scheduled");
    // Cancelled bookings do not count in the queue: the 17:20 visit had number 2 and becomes 1.
    QCOMPARE(appointmentWithId(appointments, second.json["data"]["id"])["queue_number"], 1);
    QVERIFY(freeSlots(*m_client, doctorId, date).contains(QStringLiteral("17:00")));
    Reply rebooked = m_client->post(QStringLiteral("api/appointments/"),
        bookingBody(doctorId, date, QStringLiteral("17:00"), QStringLiteral("735100601")));
    QCOMPARE(rebooked.status, 201);
}

// The appointments are all made for the same doctor and day, so each row has a time of its own.
void TestSandbox::cancelRefused_data()
{
    QTest::addColumn<QString>("status");   // of the appointment to cancel
    QTest::addColumn<QString>("owner");    // its patient's phone
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("message");

    const QString me = QStringLiteral("735100700");
    QTest::newRow("already cancelled") << QStringLiteral("cancelled") << me << QStringLiteral("09:00") << 400
                                       << QStringLiteral("هذا الموعد ملغي مسبقاً");
    QTest::newRow("completed") << QStringLiteral("completed") << me << QStringLiteral("09:20") << 400
                               << QStringLiteral("لا يمكن إلغاء موعد مكتمل");
    QTest::newRow("with the doctor") << QStringLiteral("with_doctor") << me << QStringLiteral("09:40") << 400
                                     << QStringLiteral("لا يمكن إلغاء الموعد أثناء المعاينة");
    // Someone else's appointment gets the same reply as an unknown one, so a patient cannot find
    // out which numbers exist.
    QTest::newRow("another patient's") << QStringLiteral("scheduled") << QStringLiteral("735100701")
                                       << QStringLiteral("10:00") << 404 << QStringLiteral("الموعد غير موجود");
    // An empty status tells cancelRefused() to create nothing and to use a number that no
    // appointment has.
    QTest::newRow("unknown") << QString() << me << QString() << 404 << QStringLiteral("الموعد غير موجود");
}

void TestSandbox::cancelRefused()
{
    QFETCH(QString, status);
    QFETCH(QString, owner);
    QFETCH(QString, time);
    QFETCH(int, httpStatus);
    QFETCH(QString, message);

    const QString me = QStringLiteral("735100700");
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Rasha Al-Yafei"));
    // From the second row on this is refused because the account exists, and the result is ignored
    // on purpose. Calling it each time lets a single row run alone, including the one that makes
    // no appointment.
    m_client->registerPatient(me, me); // once, for the first row
    Json appointment = Json{{"id", 999999}};
    if (!status.isEmpty()) {
        // The admin channel can create the completed, cancelled and "with the doctor" states
        // directly, which would otherwise need a clinic to move the appointment along.
        appointment = adminAppointment(*m_sandbox, owner, doctorId, isoDate(nextWeekday(Saturday)), time, status);
        QVERIFY(appointment.is_object());
    }

    const auto [access, refresh] = m_client->login(me, me);
    QVERIFY(!access.isEmpty());
    Reply reply = m_client->post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(appointment["id"].get<qint64>()),
        Json{{"reason", "لم أعد بحاجة للموعد"}}, access);
    QCOMPARE(reply.status, httpStatus);
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), message);

    // The appointment is as it was.
    if (!status.isEmpty()) {
        // Read through the owner's session, since another patient's appointment is not in the
        // record of the one who tried to cancel it. The owner's password is the phone number, as
        // for accounts opened by adminAppointment().
        const auto [ownerAccess, ownerRefresh] = m_client->login(owner, owner);
        QCOMPARE(appointmentWithId(appointmentsOf(*m_client, ownerAccess), appointment["id"]), appointment);
    }
}

void TestSandbox::healthRecordNewestFirst()
{
    const QString phone = QStringLiteral("735100800");
    const qint64 doctorId = doctorIdNamed(*m_client, QStringLiteral("Ghassan Al-Attas"));
    // Read once, so the visits made and the expected list agree even if midnight passes during the
    // test.
    const QDate today = QDate::currentDate();
    // Made in an order that is neither date nor time order: the later time of
    // one day is made first.
    const QList<std::pair<QDate, QString>> visits = {{today.addDays(10), QStringLiteral("11:00")},
        {today.addDays(-30), QStringLiteral("10:00")}, {today, QStringLiteral("08:00")},
        {today.addDays(10), QStringLiteral("09:00")}, {today.addDays(-2), QStringLiteral("12:00")}};
    for (const auto &[date, time] : visits)
        QVERIFY(adminAppointment(*m_sandbox, phone, doctorId, isoDate(date), time).is_object());
    // Another patient's visit the same day is not in the record.
    QVERIFY(adminAppointment(*m_sandbox, QStringLiteral("735100801"), doctorId, isoDate(today), QStringLiteral("08:20")).is_object());

    // The first visit opened the account with the phone as password.
    const auto [access, refresh] = m_client->login(phone, phone);
    const Json appointments = appointmentsOf(*m_client, access);
    QStringList got;
    for (const auto &a : appointments)
        got << QString::fromStdString(a["date"].get<std::string>() + ' ' + a["time"].get<std::string>());
    QStringList expected;
    for (const auto &[date, time] : visits)
        expected << date.toString(Qt::ISODate) + QLatin1Char(' ') + time;
    // ISO dates and 24-hour times have a fixed width, so sorting the joined text in descending
    // order also sorts by date and then by time. Of the two visits in ten days, 11:00 comes before
    // 09:00.
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QCOMPARE(got, expected);
}

// The demo account has something in each tab of the appointments screen.
void TestSandbox::demoPatientAppointments()
{
    const auto [access, refresh] = m_client->login(demoPhone, demoPhone);
    const Json appointments = appointmentsOf(*m_client, access);
    QVERIFY(appointments.is_array());
    // As text in ISO form, dates compare in calendar order, so the plain < and > below are
    // sufficient.
    const std::string today = isoDate(QDate::currentDate());
    QSet<QString> statuses;
    for (const auto &a : appointments) {
        const std::string status = a["status"].get<std::string>();
        statuses << QString::fromStdString(status);
        QVERIFY(hasArabic(QString::fromStdString(a["doctor_name"].get<std::string>())));
        if (status == "completed")
            QVERIFY(a["date"].get<std::string>() < today);
        if (status == "scheduled")
            QVERIFY(a["date"].get<std::string>() > today);
        if (status == "cancelled")
            QVERIFY(a["cancellation_reason"].is_string());
    }
    // The set must match exactly, so no other status may occur either. Tests must therefore not
    // book for the demo account.
    QCOMPARE(statuses, (QSet<QString>{QStringLiteral("completed"), QStringLiteral("cancelled"), QStringLiteral("scheduled")}));
}

void TestSandbox::liveQueue_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("me");
    // "who day time status": who is "me" or another patient's phone; day is today, tomorrow or yesterday.
    QTest::addColumn<QStringList>("bookings");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("yourNumber");
    QTest::addColumn<int>("serving");
    QTest::addColumn<int>("ahead");

    // Each row has its own doctor and its own phone numbers, because all bookings stay in the
    // server and a shared doctor would mix the queues. This row has visits on both neighbouring
    // days, so only the date can rule them out.
    QTest::newRow("nothing today") << QStringLiteral("Basem Al-Haddad") << QStringLiteral("735100900")
                                   << QStringList{QStringLiteral("me tomorrow 08:00 scheduled"), QStringLiteral("me yesterday 08:00 scheduled")}
                                   << false << 0 << 0 << 0;
    QTest::newRow("only finished or cancelled today") << QStringLiteral("Omar Al-Kaf") << QStringLiteral("735100910")
        << QStringList{QStringLiteral("me today 08:00 completed"), QStringLiteral("me today 08:20 cancelled")} << false << 0 << 0 << 0;
    // Nobody is with the doctor yet and no visit is finished, so the number being served is 0.
    QTest::newRow("first in line") << QStringLiteral("Laila Al-Mikhlafi") << QStringLiteral("735100920")
        << QStringList{QStringLiteral("me today 08:00 scheduled"), QStringLiteral("735100921 today 08:20 scheduled")} << true << 1 << 0 << 0;
    QTest::newRow("behind two") << QStringLiteral("Reem Al-Maswari") << QStringLiteral("735100930")
        << QStringList{QStringLiteral("735100931 today 07:00 scheduled"), QStringLiteral("735100932 today 07:20 waiting"),
               QStringLiteral("me today 08:00 waiting")} << true << 3 << 0 << 2;
    // Completed is number 1, the one in progress 2; the cancelled visit gets none, so "me" is 3.
    // The patient with the doctor still counts as ahead, the completed one does not.
    QTest::newRow("after a visit and one in progress") << QStringLiteral("Sumaya Al-Jabri") << QStringLiteral("735100940")
        << QStringList{QStringLiteral("735100941 today 07:00 completed"), QStringLiteral("735100942 today 07:20 with_doctor"),
               QStringLiteral("735100943 today 07:40 cancelled"), QStringLiteral("me today 08:00 scheduled")} << true << 3 << 2 << 1;
    // The number served is the patient's own, so nobody is ahead, although the booking at 07:20 is
    // still waiting to be seen.
    QTest::newRow("with the doctor now") << QStringLiteral("Murad Al-Qirshi") << QStringLiteral("735100950")
        << QStringList{QStringLiteral("735100951 today 07:00 completed"), QStringLiteral("735100952 today 07:20 scheduled"),
               QStringLiteral("me today 07:40 with_doctor")} << true << 3 << 3 << 0;
    // The patient has two visits and the earlier one counts, although it was made last: 07:00 is
    // number 1 and 07:20 number 2, with one patient ahead.
    QTest::newRow("earliest of the day") << QStringLiteral("Anwar Al-Kibsi") << QStringLiteral("735100960")
        << QStringList{QStringLiteral("735100961 today 07:00 waiting"), QStringLiteral("me today 09:00 scheduled"),
               QStringLiteral("me today 07:20 scheduled")} << true << 2 << 0 << 1;
}

void TestSandbox::liveQueue()
{
    QFETCH(QString, doctor);
    QFETCH(QString, me);
    QFETCH(QStringList, bookings);
    QFETCH(bool, active);
    QFETCH(int, yourNumber);
    QFETCH(int, serving);
    QFETCH(int, ahead);

    const Json doctorJson = doctorNamed(*m_client, doctor);
    QVERIFY(doctorJson.is_object());
    const QDate today = QDate::currentDate();
    for (const QString &booking : bookings) {
        // The four parts are who, day, time and status, so the words in the table must be
        // separated by single spaces.
        const QStringList parts = booking.split(' ');
        const QString day = parts[1];
        // "today" is the server's own date, so a test that crosses midnight still agrees with it.
        const std::string date = day == QStringLiteral("today") ? "today"
            : isoDate(today.addDays(day == QStringLiteral("tomorrow") ? 1 : -1));
        QVERIFY(adminAppointment(*m_sandbox, parts[0] == QStringLiteral("me") ? me : parts[0],
            doctorJson["id"].get<qint64>(), date, parts[2], parts[3]).is_object());
    }

    // Works in all rows because each has at least one booking for "me", which opened the account
    // with the phone as its password.
    const auto [access, refresh] = m_client->login(me, me);
    Reply reply = m_client->get(QStringLiteral("api/patient/live-queue-today/"), access);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    const Json &queue = reply.json["data"];
    QCOMPARE(queue["has_active_appointment"], active);
    // Without an active appointment the flag is the whole result checked; the numbers in such rows
    // are placeholders.
    if (!active)
        return;
    QCOMPARE(queue["doctor_name"], doctorJson["full_name_ar"]);
    // The directory gives the clinic either as an object or as a plain name, and the queue shows
    // the name in both cases.
    const Json &clinic = doctorJson.contains("clinic_details") ? doctorJson["clinic_details"]["name"] : doctorJson["clinic_name"];
    QCOMPARE(queue["clinic_name"], clinic);
    QCOMPARE(queue["your_queue_number"], yourNumber);
    QCOMPARE(queue["current_serving_number"], serving);
    QCOMPARE(queue["patients_ahead"], ahead);
    // Twenty minutes for each patient ahead, the same step as between two bookable times: two
    // ahead give 40 minutes, none gives 0.
    QCOMPARE(queue["estimated_wait_minutes"], ahead * 20);
}

// Creates the application object that the network classes and event loops above need, then runs
// the tests. The class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestSandbox)
#include "tst_sandbox.moc"
