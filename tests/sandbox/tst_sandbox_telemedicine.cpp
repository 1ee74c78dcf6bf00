// The video visits' signalling relay: the doctor's side over the plain-HTTP
// listener (its own sign-in and token, no request signature), the patient's
// side over HTTPS with the signature. Messages pass both ways in order and
// each once; strangers, the other kind of token and malformed messages are
// refused with nothing stored; a new offer drops what the earlier call left;
// the patient's hang-up reaches the doctor; sizes and queues are bounded; and
// the plain listener serves the doctor's page and routes only, on loopback.
#include "SandboxClient.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace qelora::test;

namespace {

// Sign-in numbers of accounts the sandbox must already hold: initTestCase signs in with them
// before a single appointment exists. These three double as passwords, so changing one changes
// both halves of a sign-in.
const QString secondPhone = QStringLiteral("771000002");
const QString khaledPhone = QStringLiteral("780000001");
const QString mohammedPhone = QStringLiteral("780000002");

// Relative paths; the client or doctorGet puts scheme, host and port in front. The patient's and
// the doctor's paths carry the same appointment id and differ by "doctor/", so both sides reach
// one session.
QString patientSignal(qint64 id)
{
    return QStringLiteral("api/telemedicine/session/%1/signal/").arg(id);
}
QString patientStatus(qint64 id)
{
    return QStringLiteral("api/telemedicine/session/%1/status/").arg(id);
}
QString doctorSignal(qint64 id)
{
    return QStringLiteral("api/telemedicine/doctor/session/%1/signal/").arg(id);
}
// GET reads the state of the call; POST with {"action": "end"} hangs up.
QString doctorStatus(qint64 id)
{
    return QStringLiteral("api/telemedicine/doctor/session/%1/status/").arg(id);
}
// Where the doctor's page tells what it receives. The stored report is read back through queued()
// under "doctor_report".
QString doctorReport(qint64 id)
{
    return QStringLiteral("api/telemedicine/doctor/session/%1/report/").arg(id);
}

// The type stands twice, once for the relay and once inside the payload, and the two must agree:
// malformed_data has rows where they differ, and those get 400. Tests compare whole messages as
// JSON, so a relay that altered or added a key would fail them.
Json offer(const std::string &sdp)
{
    return {{"sdp_type", "offer"}, {"payload", {{"sdp", sdp}, {"type", "offer"}}}};
}
Json answer(const std::string &sdp)
{
    return {{"sdp_type", "answer"}, {"payload", {{"sdp", sdp}, {"type", "answer"}}}};
}
// sdpMid is a text and sdpMLineIndex a whole number; malformed_data swaps the types and expects
// 400. An empty `text` is valid, as relayBothWaysEachOnce shows.
Json candidate(const std::string &text, int line = 0)
{
    return {{"sdp_type", "ice_candidate"}, {"payload", {{"candidate", text}, {"sdpMid", "0"}, {"sdpMLineIndex", line}}}};
}

// The CRLF line ends matter: the tests compare what arrives with this text exactly, so a relay
// that trimmed or rewrote line ends would be caught.
const std::string sdpText = "v=0\r\no=- 4611731400430051336 2 IN IP4 127.0.0.1\r\ns=-\r\nt=0 0\r\n";

} // namespace

// One sandbox process serves the whole class, so nothing is reset between tests. They stay apart
// because those that store messages or reports make an appointment of their own, and queues,
// attempt count and report belong to the appointment.
class TestSandboxTelemedicine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots; if a check in it fails, they are not run, so
    // they may rely on the tokens and doctor ids it sets.
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row added there.
    void doctorSignIn_data();
    void doctorSignIn();
    void doctorsAppointments();
    void relayBothWaysEachOnce();
    void anotherPatientRefused();
    void tokensDoNotCross();
    void anotherDoctorRefused();
    void unknownAppointment();
    void patientPostNeedsSignature();
    void malformed_data();
    void malformed();
    void newOfferDropsStaleMessages();
    void endVisibleToDoctor();
    void cancelledAppointmentRefused();
    void sizeLimit();
    void queueLimit();
    void plainListenerServesDoctorOnly();
    void plainListenerOnLoopbackOnly();
    void pageReport_data();
    void pageReport();
    void pageReportOwnerDoctorOnly();
    void pageReportOfTheCurrentCall();

private:
    // A new appointment today with `doctorId` for the patient with `phone`.
    qint64 newAppointment(const QString &phone, qint64 doctorId);
    // Returns the access token, or an empty array when the sign-in is refused.
    QByteArray doctorLogin(const QString &login, const QString &password);
    // Plain HTTP to the doctor's listener.
    Reply doctorGet(const QString &path, const QByteArray &token);
    // Takes raw bytes so that tests can send bodies that are not valid JSON; the overload below
    // serialises a Json value and hands it on to this one.
    Reply doctorPost(const QString &path, const QByteArray &body, const QByteArray &token);
    Reply doctorPost(const QString &path, const Json &body, const QByteArray &token)
    {
        return doctorPost(path, QByteArray::fromStdString(body.dump()), token);
    }
    // "data" of a 200 reply; null otherwise.
    static Json dataOf(const Reply &reply)
    {
        // A refusal becomes null, which differs from the empty array of a queue with nothing in
        // it. Comparing with Json::array() therefore fails on an error reply instead of passing by
        // mistake.
        return reply.status == 200 && reply.json.is_object() && reply.json["status"] == "success" ? reply.json["data"]
                                                                                                   : Json(nullptr);
    }
    // What waits for either side (the admin channel).
    Json queued(qint64 id) { return m_sandbox->admin("GET", QStringLiteral("__admin/telemedicine/%1").arg(id)); }

    // The client is built on the running process, so it is declared after it: members are
    // destroyed in reverse order, and the client goes first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QNetworkAccessManager m_plain;
    // Chosen at run time in initTestCase; doctorGet and doctorPost build their addresses from it.
    int m_doctorPort = 0;
    // Counts the appointments made so far and only grows, which gives each one a time of its own.
    int m_slot = 0;
    QByteArray m_demo;
    QByteArray m_second;
    QByteArray m_khaled;
    QByteArray m_mohammed;
    qint64 m_khaledId = 0;
    qint64 m_mohammedId = 0;
};

// Order matters here: the port is chosen first, then the process started with it, then both kinds
// of account signed in. The doctors' sign-ins go through doctorPost and so need the port and the
// client already in place.
void TestSandboxTelemedicine::initTestCase()
{
    // Listening on port 0 makes the system pick a free port. The probe is closed before the
    // sandbox starts, since the sandbox has to listen on that same number.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    m_doctorPort = probe.serverPort();
    probe.close();

    SandboxProcess::Options options;
    options.extraArgs = {QStringLiteral("--doctor-port"), QString::number(m_doctorPort)};
    m_sandbox = std::make_unique<SandboxProcess>(options);
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
    // The first part of the login result is what later goes out as the bearer token; the number
    // serves as the password too.
    m_demo = m_client->login(demoPhone, demoPhone).first;
    m_second = m_client->login(secondPhone, secondPhone).first;
    QVERIFY(!m_demo.isEmpty() && !m_second.isEmpty());
    // The ids are looked up by name, so the tests do not depend on the order in which the doctors
    // were added. They have to belong to the accounts signed in below, or the ownership tests
    // would use the wrong doctor.
    m_khaledId = doctorIdNamed(*m_client, QStringLiteral("Khaled Al-Maqtari"));
    m_mohammedId = doctorIdNamed(*m_client, QStringLiteral("Mohammed Al-Hakimi"));
    QVERIFY(m_khaledId > 0 && m_mohammedId > 0);
    m_khaled = doctorLogin(khaledPhone, khaledPhone);
    // This doctor signs in by user name and the one above by phone number, both sent under the
    // "phone" key.
    m_mohammed = doctorLogin(QStringLiteral("dr.mohammed"), mohammedPhone);
    QVERIFY(!m_khaled.isEmpty() && !m_mohammed.isEmpty());
}

// Goes through the admin channel and returns the new id, or 0 when the reply is not a success.
// Callers check the id with QVERIFY, so a failed set-up is reported in the test that needed it.
qint64 TestSandboxTelemedicine::newAppointment(const QString &phone, qint64 doctorId)
{
    // Five minutes apart from 00:05: any time is taken through the admin channel.
    const int minutes = 5 * ++m_slot;
    // Both parts are padded to two digits. Slot 1 gives 5 minutes, "00:05"; slot 13 gives 65,
    // "01:05". The last slot within the day is 287, at 23:55, which bounds how many appointments
    // one run can make.
    const QString time
        = QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
    // The date goes out as the word "today", so the test does no date arithmetic of its own.
    const Json reply = m_sandbox->admin("POST", QStringLiteral("__admin/appointments"),
        {{"phone", phone.toStdString()}, {"doctor_id", doctorId}, {"date", "today"}, {"time", time.toStdString()}});
    return reply.is_object() && reply["status"] == "success" ? reply["data"]["id"].get<qint64>() : 0;
}

// dataOf turns a refused sign-in into null and this turns null into an empty token. With an empty
// token doctorGet and doctorPost send no Authorization header, so initTestCase checks that the
// tokens are not empty.
QByteArray TestSandboxTelemedicine::doctorLogin(const QString &login, const QString &password)
{
    const Json data = dataOf(doctorPost(QStringLiteral("api/telemedicine/doctor/login/"),
        Json{{"phone", login.toStdString()}, {"password", password.toStdString()}}, {}));
    return data.is_object() ? QByteArray::fromStdString(data["access"].get<std::string>()) : QByteArray();
}

// Builds the request by hand, because the client's own get() goes to the HTTPS listener. An empty
// token leaves the header out altogether, which is how the tests play a caller who has not signed
// in.
Reply TestSandboxTelemedicine::doctorGet(const QString &path, const QByteArray &token)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_doctorPort).arg(path)));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    return m_client->send(request, "GET");
}

// Like doctorGet, with a JSON content type. The type is set for malformed bodies too, so those are
// refused for their content and not for the header.
Reply TestSandboxTelemedicine::doctorPost(const QString &path, const QByteArray &body, const QByteArray &token)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_doctorPort).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    return m_client->send(request, "POST", body);
}

// The accepted rows reach one doctor by three routes: phone, user name, and user name in the phone
// key. The refused rows differ from them in one respect each where possible, so that the row name
// is the cause of the refusal.
void TestSandboxTelemedicine::doctorSignIn_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("phone") << QByteArray("{\"phone\": \"780000003\", \"password\": \"780000003\"}") << true;
    QTest::newRow("user name") << QByteArray("{\"username\": \"dr.huda\", \"password\": \"780000003\"}") << true;
    // Also written in other letter case than the row above, so the user name is matched without
    // regard to case.
    QTest::newRow("user name in the phone key")
        << QByteArray("{\"phone\": \"DR.Huda\", \"password\": \"780000003\"}") << true;
    QTest::newRow("wrong password") << QByteArray("{\"phone\": \"780000003\", \"password\": \"780000001\"}") << false;
    QTest::newRow("no password") << QByteArray("{\"phone\": \"780000003\"}") << false;
    QTest::newRow("a patient's sign-in") << QByteArray("{\"phone\": \"774234456\", \"password\": \"774234456\"}")
                                         << false;
    // The digits are right but the JSON type is not; a number must not be turned into text and
    // accepted.
    QTest::newRow("password a number") << QByteArray("{\"phone\": \"780000003\", \"password\": 780000003}") << false;
}

void TestSandboxTelemedicine::doctorSignIn()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    // No token goes with the request: this is the route that hands one out.
    const Reply reply = doctorPost(QStringLiteral("api/telemedicine/doctor/login/"), body, {});
    if (accepted) {
        QCOMPARE(reply.status, 200);
        const Json data = dataOf(reply);
        // Pins the token's length at 64 characters. The names below then show that the sign-in
        // reached the expected doctor whichever key was used.
        QCOMPARE(data["access"].get<std::string>().size(), std::size_t(64));
        QCOMPARE(data["doctor"]["full_name"], "Huda Al-Ahdal");
        QCOMPARE(data["doctor"]["full_name_ar"], "هدى الأهدل");
    } else {
        // A missing password or one of the wrong type gets 401 as well, not 400: this route
        // answers every refused row in the same way.
        QCOMPARE(reply.status, 401);
        QVERIFY(hasArabic(reply.message()));
        // A refusal must not carry a data part, where the token would be.
        QVERIFY(!reply.json.contains("data"));
    }
}

// One patient gets a visit with each of two doctors. The first doctor's list must hold the one and
// leave out the other, which shows that it is chosen by doctor and not by patient.
void TestSandboxTelemedicine::doctorsAppointments()
{
    const qint64 mine = newAppointment(demoPhone, m_khaledId);
    const qint64 other = newAppointment(demoPhone, m_mohammedId);
    QVERIFY(mine && other);
    const Json list = dataOf(doctorGet(QStringLiteral("api/telemedicine/doctor/appointments/"), m_khaled));
    QVERIFY(list.is_array());
    bool found = false;
    // Starts empty, and the empty text sorts before any other, so the first entry passes the order
    // check.
    std::string previous;
    for (const Json &appointment : list) {
        QVERIFY(appointment["id"] != other);
        // Date and time are compared as joined text, which follows time order as long as the
        // larger units come first and digits are padded, as in "00:05" before "01:05". Equal
        // moments are allowed.
        const std::string when = appointment["date"].get<std::string>() + " " + appointment["time"].get<std::string>();
        QVERIFY2(when >= previous, when.c_str());
        previous = when;
        if (appointment["id"] == mine) {
            found = true;
            QVERIFY(hasArabic(QString::fromStdString(appointment["patient_name"].get<std::string>())));
            QCOMPARE(appointment["is_video"], true);
            // No offer has been sent for this visit yet, so its call is idle.
            QCOMPARE(appointment["call"]["state"], "idle");
        }
    }
    // Needed because the loop would also pass over a list that lacks the new visit.
    QVERIFY(found);
    // The seeded visit in two days is there too.
    QVERIFY(list.size() >= 2);
}

// Sends three messages each way and compares whole arrays, so a lost, repeated, reordered or
// altered message fails the test.
void TestSandboxTelemedicine::relayBothWaysEachOnce()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    // One offer followed by a UDP and a TCP candidate. The relay passes their text on as it is and
    // must not sort by kind.
    const Json sent = Json::array({offer(sdpText), candidate("candidate:1 1 udp 2122260223 127.0.0.1 50000 typ host"),
        candidate("candidate:2 1 tcp 1518280447 127.0.0.1 9 typ host tcptype active")});
    for (const Json &message : sent)
        QCOMPARE(doctorPost(doctorSignal(id), message, m_khaled).status, 200);

    // Fetching empties the queue: the first GET returns all three messages and the second, sent
    // straight after, an empty array.
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), sent);
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), Json::array());

    // The last candidate has empty text, which in WebRTC marks the end of the candidates. It has
    // to pass, while a candidate that is missing or not a text is refused.
    const Json back = Json::array({answer("v=0\r\nanswer\r\n"), candidate("candidate:9 1 udp 1 127.0.0.1 40000 typ host"),
        candidate("")});
    for (const Json &message : back) {
        const Reply reply = m_client->post(patientSignal(id), message, m_demo);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json["status"], "success");
    }
    // Nothing of the patient's own comes back to the patient.
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), Json::array());
    // The patient's GET just before must not have emptied this queue: the two directions are kept
    // apart.
    QCOMPARE(dataOf(doctorGet(doctorSignal(id), m_khaled)), back);
    QCOMPARE(dataOf(doctorGet(doctorSignal(id), m_khaled)), Json::array());

    // One offer was sent, so this is attempt 1; the answer and the candidates do not count. The
    // state stays "calling" after the answer has been relayed.
    const Json status = dataOf(doctorGet(doctorStatus(id), m_khaled));
    QCOMPARE(status["state"], "calling");
    QCOMPARE(status["attempt"], 1);
    QCOMPARE(status["patient_ended"], false);
}

// The second patient holds a valid token, so the refusal comes from ownership and not from the
// sign-in.
void TestSandboxTelemedicine::anotherPatientRefused()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    // Reading through the admin channel does not take the messages out, so it can be compared
    // before and after. The size check makes sure that there is something to lose.
    const Json before = queued(id);
    QCOMPARE(before["to_patient"].size(), std::size_t(1));

    // The braced list is built first, so all four requests have been made, from left to right,
    // before the first reply is checked.
    for (const Reply &reply : {m_client->get(patientSignal(id), m_second),
             m_client->post(patientSignal(id), answer("v=0\r\n"), m_second),
             m_client->post(patientStatus(id), Json{{"action", "end"}}, m_second),
             m_client->get(patientStatus(id), m_second)}) {
        // 404 and not 403: to a stranger the visit looks like one that does not exist, as in
        // unknownAppointment.
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.message(), QStringLiteral("الموعد غير موجود"));
    }
    // Covers all four attempts at once: the GET took nothing, the answer was not added and the
    // "end" did not clear the waiting offer. The owner can still fetch it below.
    QCOMPARE(queued(id), before);
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), Json::array({offer(sdpText)}));
}

// Patients' and doctors' tokens are of separate kinds. The doctor here is the one the visit
// belongs to, and the patient too, so 401 can only come from the kind of token.
void TestSandboxTelemedicine::tokensDoNotCross()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    const Json before = queued(id);

    // The doctor's token on the patient's routes (over HTTPS, signed).
    QCOMPARE(m_client->get(patientSignal(id), m_khaled).status, 401);
    QCOMPARE(m_client->post(patientSignal(id), answer("v=0\r\n"), m_khaled).status, 401);
    // Holds outside the video routes too: an ordinary patient route refuses the doctor's token.
    QCOMPARE(m_client->get(QStringLiteral("api/profile/"), m_khaled).status, 401);
    // The patient's token on the doctor's routes.
    for (const Reply &reply : {doctorGet(doctorSignal(id), m_demo), doctorPost(doctorSignal(id), candidate("c"), m_demo),
             doctorGet(doctorStatus(id), m_demo), doctorGet(QStringLiteral("api/telemedicine/doctor/appointments/"), m_demo),
             doctorGet(doctorSignal(id), {})}) {
        // The last request of the list has no token and gets the same 401 as one of the wrong
        // kind.
        QCOMPARE(reply.status, 401);
        QVERIFY(hasArabic(reply.message()));
    }
    // Neither the refused GETs nor the refused candidate changed what waits.
    QCOMPARE(queued(id), before);
}

// The doctors' counterpart of anotherPatientRefused: a valid doctor's token, but for a visit of
// another doctor.
void TestSandboxTelemedicine::anotherDoctorRefused()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    // Sent with no offer before it: the relay takes an answer at any time, which puts a message in
    // the doctor's queue for the stranger to try for.
    QCOMPARE(m_client->post(patientSignal(id), answer("v=0\r\n"), m_demo).status, 200);
    const Json before = queued(id);
    // Three of these would do harm if let through: the GET would empty the queue, and both the
    // offer and the "end" would drop what waits.
    for (const Reply &reply : {doctorGet(doctorSignal(id), m_mohammed), doctorPost(doctorSignal(id), offer(sdpText), m_mohammed),
             doctorGet(doctorStatus(id), m_mohammed),
             doctorPost(doctorStatus(id), Json{{"action", "end"}}, m_mohammed)}) {
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.message(), QStringLiteral("الموعد غير موجود"));
    }
    QCOMPARE(queued(id), before);
    QCOMPARE(dataOf(doctorGet(doctorSignal(id), m_khaled)), Json::array({answer("v=0\r\n")}));
}

// The id is far above those made in this run. Reading and writing give 404 alike on both
// listeners.
void TestSandboxTelemedicine::unknownAppointment()
{
    QCOMPARE(m_client->get(patientSignal(987654), m_demo).status, 404);
    QCOMPARE(m_client->post(patientSignal(987654), answer("v=0\r\n"), m_demo).status, 404);
    QCOMPARE(doctorGet(doctorSignal(987654), m_khaled).status, 404);
    QCOMPARE(doctorPost(doctorSignal(987654), offer(sdpText), m_khaled).status, 404);
    // An id that is not a number is treated as an unknown path or visit, 404, and not as a bad
    // request.
    QCOMPARE(doctorGet(QStringLiteral("api/telemedicine/doctor/session/abc/signal/"), m_khaled).status, 404);
}

// Uses request() and send() in place of post(), which leaves the signature out while the token and
// content type stay right. The 401 is therefore due to the signature.
void TestSandboxTelemedicine::patientPostNeedsSignature()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QNetworkRequest request = m_client->request(patientSignal(id), m_demo);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const Reply reply = m_client->send(request, "POST", QByteArray::fromStdString(answer("v=0\r\n").dump()));
    QCOMPARE(reply.status, 401);
    // Refused before anything is stored.
    QCOMPARE(queued(id)["to_doctor"], Json::array());
}

// Each row is one bad body and the side that sends it. Apart from the bodies that are no object at
// all, a row keeps the rest of the message valid so that a single fault is tested.
void TestSandboxTelemedicine::malformed_data()
{
    QTest::addColumn<bool>("fromDoctor");
    QTest::addColumn<QByteArray>("body");

    // Adds the same body once for each sender, as both may send candidates and must meet the same
    // checks: both("empty", "") makes the rows "patient: empty" and "doctor: empty".
    const auto both = [](const char *name, const QByteArray &body) {
        QTest::newRow(QByteArray("patient: ").append(name).constData()) << false << body;
        QTest::newRow(QByteArray("doctor: ").append(name).constData()) << true << body;
    };
    both("not JSON", "sdp_type=answer");
    both("an array", "[{\"sdp_type\": \"ice_candidate\"}]");
    both("a text", "\"answer\"");
    both("empty", "");
    both("no sdp_type", "{\"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\", \"sdpMLineIndex\": 0}}");
    // "pranswer" is a real WebRTC description type, but the relay does not carry it, even with a
    // complete payload.
    both("unknown sdp_type", "{\"sdp_type\": \"pranswer\", \"payload\": {\"sdp\": \"v=0\", \"type\": \"pranswer\"}}");
    both("sdp_type a number", "{\"sdp_type\": 1, \"payload\": {\"sdp\": \"v=0\", \"type\": \"answer\"}}");
    both("no payload", "{\"sdp_type\": \"ice_candidate\"}");
    both("payload a text", "{\"sdp_type\": \"ice_candidate\", \"payload\": \"candidate:1\"}");
    both("payload null", "{\"sdp_type\": \"ice_candidate\", \"payload\": null}");
    both("candidate without sdpMid", "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMLineIndex\": 0}}");
    both("candidate without line", "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\"}}");
    both("candidate a number",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": 5, \"sdpMid\": \"0\", \"sdpMLineIndex\": 0}}");
    both("sdpMid a number",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": 0, \"sdpMLineIndex\": 0}}");
    both("line a text",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\", \"sdpMLineIndex\": \"0\"}}");
    // A fraction must be refused, not cut down to 0.
    both("line a fraction",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\", \"sdpMLineIndex\": 0.5}}");
    both("line negative",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\", \"sdpMLineIndex\": -1}}");
    // JSON true is not a number, though a lenient conversion would read it as 1.
    both("line true",
        "{\"sdp_type\": \"ice_candidate\", \"payload\": {\"candidate\": \"c\", \"sdpMid\": \"0\", \"sdpMLineIndex\": true}}");
    // From here the rows are for one side, since answers come from the patient and offers from the
    // doctor.
    QTest::newRow("patient: answer without sdp") << false << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"type\": \"answer\"}}");
    // Unlike a candidate's text, the sdp may not be empty.
    QTest::newRow("patient: answer with empty sdp")
        << false << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"sdp\": \"\", \"type\": \"answer\"}}");
    QTest::newRow("patient: answer sdp a number")
        << false << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"sdp\": 1, \"type\": \"answer\"}}");
    QTest::newRow("patient: answer without type") << false << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"sdp\": \"v=0\"}}");
    QTest::newRow("patient: answer of type offer")
        << false << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"sdp\": \"v=0\", \"type\": \"offer\"}}");
    // A complete, valid offer, refused for its direction alone; the doctor's answer in the last
    // row is the mirror of it.
    QTest::newRow("patient: an offer")
        << false << QByteArray("{\"sdp_type\": \"offer\", \"payload\": {\"sdp\": \"v=0\", \"type\": \"offer\"}}");
    QTest::newRow("doctor: offer without sdp") << true << QByteArray("{\"sdp_type\": \"offer\", \"payload\": {\"type\": \"offer\"}}");
    QTest::newRow("doctor: offer of type answer")
        << true << QByteArray("{\"sdp_type\": \"offer\", \"payload\": {\"sdp\": \"v=0\", \"type\": \"answer\"}}");
    QTest::newRow("doctor: an answer")
        << true << QByteArray("{\"sdp_type\": \"answer\", \"payload\": {\"sdp\": \"v=0\", \"type\": \"answer\"}}");
}

// Puts a message in each queue, sends the bad body from the row's side, then checks that both
// queues and the attempt count are as before.
void TestSandboxTelemedicine::malformed()
{
    QFETCH(bool, fromDoctor);
    QFETCH(QByteArray, body);
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    // Something already waits each way, which a refused message must not touch.
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    // This has to come after the offer, because an offer empties both queues and would take the
    // answer with it.
    QCOMPARE(m_client->post(patientSignal(id), answer("v=0\r\n"), m_demo).status, 200);

    // Both branches send the row's bytes untouched; the patient's side is signed, so 400 is about
    // the body.
    const Reply reply
        = fromDoctor ? doctorPost(doctorSignal(id), body, m_khaled) : m_client->post(patientSignal(id), body, m_demo);
    QCOMPARE(reply.status, 400);
    QVERIFY2(hasArabic(reply.message()), reply.body.constData());

    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), Json::array({offer(sdpText)}));
    QCOMPARE(dataOf(doctorGet(doctorSignal(id), m_khaled)), Json::array({answer("v=0\r\n")}));
    // Matters for the rows with a bad offer: had one been counted as a new call, the attempt would
    // be 2 and the messages above gone.
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["attempt"], 1);
}

// Fills both queues in a first call, then offers again without either side having fetched
// anything.
void TestSandboxTelemedicine::newOfferDropsStaleMessages()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer("v=0\r\nfirst\r\n"), m_khaled).status, 200);
    QCOMPARE(doctorPost(doctorSignal(id), candidate("candidate:old"), m_khaled).status, 200);
    QCOMPARE(m_client->post(patientSignal(id), answer("v=0\r\nold answer\r\n"), m_demo).status, 200);
    QCOMPARE(m_client->post(patientSignal(id), candidate("candidate:old patient"), m_demo).status, 200);

    // The page reloads and calls again.
    QCOMPARE(doctorPost(doctorSignal(id), offer("v=0\r\nsecond\r\n"), m_khaled).status, 200);
    // Sent after the second offer, so it belongs to the new call and must survive.
    QCOMPARE(doctorPost(doctorSignal(id), candidate("candidate:new"), m_khaled).status, 200);

    // The old answer and candidate replied to the first offer; given to the doctor's page now,
    // they would be applied to the wrong connection.
    QCOMPARE(dataOf(doctorGet(doctorSignal(id), m_khaled)), Json::array());
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)),
        Json::array({offer("v=0\r\nsecond\r\n"), candidate("candidate:new")}));
    // Each accepted offer raises the count by one, which lets both sides tell the calls apart.
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["attempt"], 2);
}

// Follows one visit through its states: idle, calling, ended by the patient, calling again, ended
// by the doctor.
void TestSandboxTelemedicine::endVisibleToDoctor()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["state"], "idle");
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    QCOMPARE(doctorPost(doctorSignal(id), candidate("candidate:unread"), m_khaled).status, 200);
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["patient_ended"], false);

    // An unknown action is refused with 400 and leaves the call running.
    Reply refused = m_client->post(patientStatus(id), Json{{"action", "pause"}}, m_demo);
    QCOMPARE(refused.status, 400);
    QVERIFY(hasArabic(refused.message()));
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["state"], "calling");

    // Sent while a candidate still waits for the patient, to show what a hang-up does with unread
    // messages.
    const Reply ended = m_client->post(patientStatus(id), Json{{"action", "end"}}, m_demo);
    QCOMPARE(ended.status, 200);
    QCOMPARE(ended.json["status"], "success");
    const Json status = dataOf(doctorGet(doctorStatus(id), m_khaled));
    QCOMPARE(status["state"], "ended");
    QCOMPARE(status["ended_by"], "patient");
    QCOMPARE(status["patient_ended"], true);
    // What was not fetched before the hang-up is gone.
    QCOMPARE(queued(id)["to_patient"], Json::array());

    // The doctor calls again: a new call, no longer ended.
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    QCOMPARE(dataOf(doctorGet(doctorStatus(id), m_khaled))["patient_ended"], false);
    // The doctor hangs up; the patient can read it.
    QCOMPARE(doctorPost(doctorStatus(id), Json{{"action", "end"}}, m_khaled).status, 200);
    // The patient's view names the other side: "doctor_ended" here, where the doctor's view has
    // "patient_ended".
    const Json patientView = dataOf(m_client->get(patientStatus(id), m_demo));
    QCOMPARE(patientView["ended_by"], "doctor");
    QCOMPARE(patientView["doctor_ended"], true);
}

// The offer is sent while the visit is still valid, then the visit is cancelled under it.
void TestSandboxTelemedicine::cancelledAppointmentRefused()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    const Json set = m_sandbox->admin("POST", QStringLiteral("__admin/appointments/%1/status").arg(id),
        {{"status", "cancelled"}, {"reason", "test"}});
    QVERIFY(set.is_object());

    // Both sides own the visit and are signed in, so they get 400 with the reason and not 404.
    // Fetching is refused like sending.
    for (const Reply &reply : {m_client->post(patientSignal(id), answer("v=0\r\n"), m_demo),
             m_client->get(patientSignal(id), m_demo), doctorPost(doctorSignal(id), candidate("c"), m_khaled)}) {
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.message(), QStringLiteral("لا يمكن إجراء مكالمة فيديو لموعد ملغى"));
    }
    // Cancelling refuses further traffic but does not clear the queue, unlike a hang-up; the
    // refused GET has not taken the offer either.
    const Json left = queued(id);
    QCOMPARE(left["to_patient"], Json::array({offer(sdpText)}));
    QCOMPARE(left["to_doctor"], Json::array());
}

// Brackets the limit from both sides: a text of 70 * 1024 = 71680 characters is too large and one
// of 61440 fits, each with a little JSON around it.
void TestSandboxTelemedicine::sizeLimit()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    const std::string big(70 * 1024, 'a');
    Reply refused = doctorPost(doctorSignal(id), offer("v=0\r\n" + big), m_khaled);
    QCOMPARE(refused.status, 413);
    QVERIFY(hasArabic(refused.message()));
    refused = m_client->post(patientSignal(id), answer("v=0\r\n" + big), m_demo);
    QCOMPARE(refused.status, 413);
    const Json nothing = queued(id);
    QCOMPARE(nothing["to_patient"], Json::array());
    QCOMPARE(nothing["to_doctor"], Json::array());
    // The oversized offer did not start a call: no attempt is counted.
    QCOMPARE(nothing["session"]["attempt"], 0);

    const std::string fits = "v=0\r\n" + std::string(60 * 1024, 'a');
    QCOMPARE(doctorPost(doctorSignal(id), offer(fits), m_khaled).status, 200);
    // The large message must also come out whole, not just be accepted.
    QCOMPARE(dataOf(m_client->get(patientSignal(id), m_demo)), Json::array({offer(fits)}));
}

// One direction holds 500 unread messages. Numbers 0 to 499 are accepted and the next one,
// "candidate:500", gets 429.
void TestSandboxTelemedicine::queueLimit()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    for (int i = 0; i < 500; ++i) {
        const Reply reply = m_client->post(patientSignal(id), candidate("candidate:" + std::to_string(i)), m_demo);
        QCOMPARE(reply.status, 200);
    }
    const Reply full = m_client->post(patientSignal(id), candidate("candidate:500"), m_demo);
    QCOMPARE(full.status, 429);
    QVERIFY(hasArabic(full.message()));

    const Json delivered = dataOf(doctorGet(doctorSignal(id), m_khaled));
    QCOMPARE(delivered.size(), std::size_t(500));
    // First 0 and last 499: a full queue refuses the new message and does not push out the oldest.
    QCOMPARE(delivered.front(), candidate("candidate:0"));
    QCOMPARE(delivered.back(), candidate("candidate:499"));
    // Fetched, the queue takes messages again.
    QCOMPARE(m_client->post(patientSignal(id), candidate("candidate:501"), m_demo).status, 200);
}

// Checks the page itself, then that the routes of the other listener are absent here, and last
// that this port does not speak TLS.
void TestSandboxTelemedicine::plainListenerServesDoctorOnly()
{
    // The page is served without a token; signing in happens from it.
    const Reply page = doctorGet(QStringLiteral("doctor/"), {});
    QCOMPARE(page.status, 200);
    // Compared by its beginning, so a charset after the type does not matter.
    QVERIFY2(page.contentType.startsWith("text/html"), page.contentType.constData());
    const QString html = QString::fromUtf8(page.body);
    QVERIFY(html.contains(QStringLiteral("dir=\"rtl\"")));
    QVERIFY(html.contains(QStringLiteral("lang=\"ar\"")));
    QVERIFY(html.contains(QStringLiteral("aria-label=\"بدء المكالمة\"")));
    QVERIFY(html.contains(QStringLiteral("aria-label=\"إنهاء المكالمة\"")));
    // The WebRTC bundle policy that the page must set, looked for as plain text.
    QVERIFY(html.contains(QStringLiteral("max-bundle")));
    // Self-contained: nothing fetched from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("<script src")));
    QVERIFY(!html.contains(QStringLiteral("<link")));
    // Stricter than the two checks above: the text may not occur anywhere in the page, not even in
    // a comment.
    QVERIFY(!html.contains(QStringLiteral("https://")));

    // The patient's API and the admin channel are not there.
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    // The token is valid for this route over HTTPS, so 404 says the route is missing here; a
    // present route would not answer this way.
    QCOMPARE(doctorGet(QStringLiteral("api/profile/"), m_demo).status, 404);
    QCOMPARE(doctorGet(patientSignal(id), m_demo).status, 404);
    QCOMPARE(doctorPost(patientSignal(id), answer("v=0\r\n"), m_demo).status, 404);
    QCOMPARE(doctorGet(QStringLiteral("api/public/doctors/"), {}).status, 404);
    QCOMPARE(doctorGet(QStringLiteral("__admin/requests"), {}).status, 404);
    QCOMPARE(doctorGet(QStringLiteral("media/doctors/doctor-1.png"), {}).status, 404);
    QCOMPARE(queued(id)["to_doctor"], Json::array());

    // The HTTPS listener does not speak plain HTTP, nor the plain one TLS.
    QNetworkRequest tls(QUrl(QStringLiteral("https://127.0.0.1:%1/doctor/").arg(m_doctorPort)));
    // The sandbox's own TLS settings, so that the attempt does not fail over the certificate.
    tls.setSslConfiguration(SandboxProcess::tlsConfiguration());
    // Status 0 stands for no HTTP reply at all: the handshake gets no TLS answer on this port.
    QCOMPARE(m_client->send(tls, "GET").status, 0);
}

// First shows that the port answers on loopback; without that, failing to connect elsewhere would
// prove nothing.
void TestSandboxTelemedicine::plainListenerOnLoopbackOnly()
{
    QTcpSocket loopback;
    loopback.connectToHost(QHostAddress::LocalHost, m_doctorPort);
    QVERIFY(loopback.waitForConnected(5000));
    loopback.abort();

    int tried = 0;
    // Tries the machine's other IPv4 addresses. A refused connection and one that gets no answer
    // within 3 seconds both pass.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        ++tried;
        QTcpSocket socket;
        socket.connectToHost(address, m_doctorPort);
        QVERIFY2(!socket.waitForConnected(3000), qPrintable(address.toString()));
    }
    // With no address to try, the loop has shown nothing, so the test is reported as skipped and
    // not as passed.
    if (tried == 0)
        QSKIP("this machine has no address but loopback");
}

// A report needs a whole frame count from 0 to 100000000, a true or false for audio and a known
// state. The second column is the status expected for the body.
void TestSandboxTelemedicine::pageReport_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    QTest::newRow("connected") << QByteArray("{\"remote_video_frames\": 42, \"remote_audio\": true, \"state\": \"connected\"}")
                               << 200;
    QTest::newRow("nothing yet") << QByteArray("{\"remote_video_frames\": 0, \"remote_audio\": false, \"state\": \"waiting\"}")
                                 << 200;
    // The upper bound itself is allowed; "too many frames" below is one more and is refused.
    QTest::newRow("the end, highest count")
        << QByteArray("{\"remote_video_frames\": 100000000, \"remote_audio\": true, \"state\": \"patient-ended\"}") << 200;
    QTest::newRow("an unknown key is dropped")
        << QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": false, \"state\": \"failed\", \"extra\": \"x\"}") << 200;
    QTest::newRow("too many frames")
        << QByteArray("{\"remote_video_frames\": 100000001, \"remote_audio\": true, \"state\": \"connected\"}") << 400;
    // This is 2^64 - 1. It fits an unsigned 64-bit number but would turn into -1 if read as a
    // signed one, so the range check has to see it as too large.
    QTest::newRow("past the signed range")
        << QByteArray("{\"remote_video_frames\": 18446744073709551615, \"remote_audio\": true, \"state\": \"connected\"}")
        << 400;
    QTest::newRow("negative frames")
        << QByteArray("{\"remote_video_frames\": -1, \"remote_audio\": true, \"state\": \"connected\"}") << 400;
    QTest::newRow("fractional frames")
        << QByteArray("{\"remote_video_frames\": 1.5, \"remote_audio\": true, \"state\": \"connected\"}") << 400;
    QTest::newRow("frames as text")
        << QByteArray("{\"remote_video_frames\": \"7\", \"remote_audio\": true, \"state\": \"connected\"}") << 400;
    QTest::newRow("no frames") << QByteArray("{\"remote_audio\": true, \"state\": \"connected\"}") << 400;
    // 1 is not taken for true.
    QTest::newRow("audio a number")
        << QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": 1, \"state\": \"connected\"}") << 400;
    QTest::newRow("no audio") << QByteArray("{\"remote_video_frames\": 1, \"state\": \"connected\"}") << 400;
    QTest::newRow("unknown state")
        << QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": true, \"state\": \"hacked\"}") << 400;
    QTest::newRow("state a number") << QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": true, \"state\": 3}") << 400;
    QTest::newRow("no state") << QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": true}") << 400;
    QTest::newRow("an array") << QByteArray("[1, true, \"connected\"]") << 400;
    QTest::newRow("not JSON") << QByteArray("frames=1") << 400;
    // Valid but for its size: an unknown key such as "pad" would otherwise be dropped and the
    // report accepted. The 5000 characters of padding alone exceed 4 KB, hence 413 and not 400.
    QTest::newRow("over 4 KB")
        << (QByteArray("{\"remote_video_frames\": 1, \"remote_audio\": true, \"state\": \"connected\", \"pad\": \"")
               + QByteArray(5000, 'a') + QByteArray("\"}"))
        << 413;
}

// An offer is sent first so that the report belongs to attempt 1. Each row is then checked in the
// reply and in what the admin channel shows as stored.
void TestSandboxTelemedicine::pageReport()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);

    const Reply reply = doctorPost(doctorReport(id), body, m_khaled);
    QCOMPARE(reply.status, status);
    const Json stored = queued(id)["doctor_report"];
    // A refused report leaves nothing stored, not even its valid parts; the comparisons below are
    // for accepted ones.
    if (status != 200) {
        QVERIFY2(hasArabic(reply.message()), reply.body.constData());
        QVERIFY(stored.is_null());
        return;
    }
    const Json sent = Json::parse(body.toStdString());
    QCOMPARE(stored["remote_video_frames"], sent["remote_video_frames"]);
    QCOMPARE(stored["remote_audio"], sent["remote_audio"]);
    QCOMPARE(stored["state"], sent["state"]);
    // The attempt is not in the body: the sandbox adds it from the current call.
    QCOMPARE(stored["attempt"], 1);
    QVERIFY(!stored.contains("extra"));
    // The reply returns the report as stored, with the attempt and without unknown keys.
    QCOMPARE(dataOf(reply), stored);
}

// A known doctor without the visit gets 404, the same as for an unknown id, while a patient's
// token or none gets 401.
void TestSandboxTelemedicine::pageReportOwnerDoctorOnly()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    const Json report{{"remote_video_frames", 5}, {"remote_audio", true}, {"state", "connected"}};
    QCOMPARE(doctorPost(doctorReport(id), report, m_mohammed).status, 404);
    QCOMPARE(doctorPost(doctorReport(987654), report, m_khaled).status, 404);
    for (const QByteArray &token : {m_demo, QByteArray()}) {
        const Reply refused = doctorPost(doctorReport(id), report, token);
        QCOMPARE(refused.status, 401);
        QVERIFY(hasArabic(refused.message()));
    }
    // Not on the patient's listener either.
    QCOMPARE(m_client->post(doctorReport(id), report, m_demo).status, 401);
    QVERIFY(queued(id)["doctor_report"].is_null());

    // The same body from the right doctor is accepted, so the refusals above were due to the
    // sender. No offer was made for this visit: a report does not need a call.
    QCOMPARE(doctorPost(doctorReport(id), report, m_khaled).status, 200);
    QCOMPARE(queued(id)["doctor_report"]["remote_video_frames"], 5);
}

// Follows the report through two calls: replaced within one, kept after the hang-up, cleared by
// the next offer.
void TestSandboxTelemedicine::pageReportOfTheCurrentCall()
{
    const qint64 id = newAppointment(demoPhone, m_khaledId);
    QVERIFY(id);
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    QCOMPARE(doctorPost(doctorReport(id), Json{{"remote_video_frames", 30}, {"remote_audio", true}, {"state", "connected"}},
                 m_khaled).status, 200);
    // The latest replaces the earlier.
    QCOMPARE(doctorPost(doctorReport(id), Json{{"remote_video_frames", 45}, {"remote_audio", true}, {"state", "connected"}},
                 m_khaled).status, 200);
    // Reports are not added up or collected: 45 stands alone, not 75 with the earlier 30.
    QCOMPARE(queued(id)["doctor_report"]["remote_video_frames"], 45);

    // After the patient's hang-up the page still says what it saw.
    QCOMPARE(m_client->post(patientStatus(id), Json{{"action", "end"}}, m_demo).status, 200);
    QCOMPARE(doctorPost(doctorReport(id), Json{{"remote_video_frames", 50}, {"remote_audio", true}, {"state", "patient-ended"}},
                 m_khaled).status, 200);
    const Json ended = queued(id);
    QCOMPARE(ended["doctor_report"]["state"], "patient-ended");
    // A hang-up ends the call without starting another, so a late report still counts for attempt
    // 1.
    QCOMPARE(ended["doctor_report"]["attempt"], 1);
    QCOMPARE(ended["session"]["ended_by"], "patient");

    // A new call forgets the earlier call's report; the next one is of attempt 2.
    QCOMPARE(doctorPost(doctorSignal(id), offer(sdpText), m_khaled).status, 200);
    QVERIFY(queued(id)["doctor_report"].is_null());
    QCOMPARE(doctorPost(doctorReport(id), Json{{"remote_video_frames", 0}, {"remote_audio", false}, {"state", "waiting"}},
                 m_khaled).status, 200);
    // The count comes from the offers, so clearing the old report did not reset it.
    QCOMPARE(queued(id)["doctor_report"]["attempt"], 2);
}

// The main function without a GUI application: the core event loop is enough for the sockets and
// the child process.
QTEST_GUILESS_MAIN(TestSandboxTelemedicine)
#include "tst_sandbox_telemedicine.moc"
