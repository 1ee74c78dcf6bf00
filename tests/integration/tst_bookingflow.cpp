// Booking, cancelling and the patient's appointment loads: the reply shapes
// through canned replies, and the whole journey against the sandbox.
#include "FakeHttpServer.h"
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/api/ApiFailure.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/appointments/AppointmentCancellation.h"
#include "features/appointments/AppointmentTabModel.h"
#include "features/appointments/MyAppointmentsModel.h"
#include "features/appointments/PatientAppointments.h"
#include "features/booking/Booking.h"
#include "features/booking/BookingForm.h"
#include "features/booking/BookingSlots.h"
#include "features/doctors/DoctorDirectory.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// A client over its own container whose store can start with a saved session. book() and cancel()
// block until the callback arrives, and settled() and finished() do the same for loads and
// actions. The store factory captures this, so the object must not be moved.
struct Client
{
    Client(const QUrl &base, const QByteArray &key, const QSslConfiguration &tls,
           const QMap<QString, QString> &stored = {})
    {
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.signingKey = key;
        options.api.tls = tls;
        // The saved values are captured by copy and put in before the container gets the store, so
        // the start-up check sees them.
        options.makeStore = [this, stored](QObject *parent) {
            store = new MemorySecureStore(parent);
            store->setValues(stored);
            return store;
        };
        state = std::make_unique<StateContainer>(std::move(options));
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        // With saved tokens this check asks the server for the profile, and that request uses up
        // the first canned reply of a fake server. With an empty store no request is made, and the
        // first reply is left for the test.
        checked.wait(5000);
    }

    // Books through bookAppointment(); a refusal leaves its text in lastError.
    std::optional<Appointment> book(const BookingRequest &request)
    {
        QObject context;
        std::optional<BookingResult> result;
        bookAppointment(*state, &context, request, [&](BookingResult done) { result = std::move(done); });
        // A timeout also gives an empty result but leaves lastError as it was, so the text then
        // belongs to an earlier booking.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000)) {
            qWarning("the booking did not finish");
            return std::nullopt;
        }
        // The result holds either a Failure or a Booked, so once this branch has returned,
        // std::get<Booked> can't throw.
        if (auto *failure = std::get_if<Failure>(&*result)) {
            lastError = describeFailure(*failure);
            return std::nullopt;
        }
        // Cleared on success, so an old refusal doesn't linger after a booking that worked.
        lastError.clear();
        lastNote = std::get<Booked>(*result).note;
        return std::get<Booked>(*result).appointment;
    }

    // Three outcomes: true for cancelled, false for refused and empty for no answer in time.
    // Compare with std::optional<bool>(false) to tell a refusal from a hang.
    std::optional<bool> cancel(qint64 id)
    {
        QObject context;
        std::optional<bool> result;
        cancelAppointment(*state, &context, id, [&](bool ok) { result = ok; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
            qWarning("the cancellation did not finish");
        return result;
    }

    // Waits until a load has finished its current fetch.
    static bool settled(Load *load)
    {
        // An idle load isn't loading either, so without the second condition a load that has not
        // begun would count as done. A failed load counts as settled too, so tests ask isReady()
        // separately.
        return QTest::qWaitFor([load] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    // Waits until an action is no longer running.
    static bool finished(Action *action)
    {
        // An action that was not started passes at once, so call this after submit() or cancel().
        return QTest::qWaitFor([action] { return !action->isRunning(); }, 15000);
    }

    PatientAppointments *patient() { return state->shared<PatientAppointments>(); }

    std::unique_ptr<StateContainer> state;
    MemorySecureStore *store = nullptr;
    AuthService *auth = nullptr;
    QString lastError;
    QString lastNote; // the note of the last booking made
};

// Used with canned replies and the unreachable address, so the doctor and the date needn't exist
// in a sandbox.
BookingRequest sampleRequest()
{
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field goes in at its declared place.
    return {.chiefComplaint = QStringLiteral("ألم في الصدر"),
            .date = QStringLiteral("2030-01-05"),
            .doctorId = 12,
            .patientName = QStringLiteral("منى الشامي"),
            .patientPhone = QStringLiteral("774234456"),
            .time = QStringLiteral("17:20")};
}

// A form over the client's container holding the sample request's fields.
void fillForm(BookingForm &form, Client &c)
{
    const BookingRequest request = sampleRequest();
    form.start(*c.state);
    form.setDoctorId(request.doctorId);
    // The form takes a QDate while the request holds text. The ISO format gives the same text back
    // when the form is sent: 2030-01-05.
    form.setDate(QDate::fromString(request.date, Qt::ISODate));
    form.setTime(request.time);
    form.setName(request.patientName);
    form.setPhone(request.patientPhone);
    form.setComplaint(request.chiefComplaint);
}

// The ids of one tab of the patient's appointments, through the screen's models.
QList<qint64> idsInTab(PatientAppointments &patient, const QString &tab)
{
    MyAppointmentsModel all(patient);
    AppointmentTabModel shown;
    shown.setSourceModel(&all);
    shown.setTab(tab);
    // The role is looked up by its name, so this helper doesn't depend on the model's role
    // numbers.
    const int idRole = all.roleNames().key(QByteArrayLiteral("id"));
    QList<qint64> ids;
    for (int row = 0; row < shown.rowCount(); ++row)
        ids.append(shown.index(row, 0).data(idRole).toLongLong());
    return ids;
}

QByteArray envelope(const Json &data, const char *status = "success")
{
    // The message is sent as null, not left out, so a client that reads it as text without
    // checking would fail on these replies.
    return QByteArray::fromStdString(Json{{"status", status}, {"data", data}, {"message", nullptr}}.dump());
}

// Made-up tokens for the fake server. They make the container start with a profile request, so a
// canned reply for it comes first in the queue.
const QMap<QString, QString> signedInStore = {
    {SessionStore::accessTokenKey, QStringLiteral("stored-access")},
    {SessionStore::refreshTokenKey, QStringLiteral("stored-refresh")},
    {SessionStore::userIdKey, QStringLiteral("5")},
    {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
    {SessionStore::phoneKey, QStringLiteral("774234456")},
};

} // namespace

// There is no shared server and no init(): each test starts the fake server or the sandbox it
// needs, so bookings, faults and logs stay within one test.
class TestBookingFlow : public QObject
{
    Q_OBJECT

private slots:
    void bookingSendsTheFormAsJson()
    {
        test::FakeHttpServer fake;
        // The reply has just an id and a status. The booking must be accepted without the other
        // fields and without tokens.
        fake.enqueue({200, envelope(Json{{"id", 41}, {"status", "scheduled"}})});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        // The form trims the texts and writes the phone in its short form.
        BookingForm form;
        fillForm(form, c);
        form.setComplaint(QStringLiteral("  صداع  "));
        form.setName(QStringLiteral(" منى الشامي "));
        // Shortened like the phone of a sign-in: " +967 774 234 456 " is sent as 774234456.
        form.setPhone(QStringLiteral(" +967 774 234 456 "));
        QSignalSpy booked(&form, &BookingForm::booked);
        form.submit();
        // Checked before the event loop runs again, so the reply can't have arrived yet. While the
        // action runs, canSubmit() is false, which keeps a second tap from booking twice.
        QVERIFY(form.action()->isRunning());
        QVERIFY(!form.canSubmit());
        QVERIFY(booked.wait(15000));
        QVERIFY(!form.action()->isRunning());
        QVERIFY(!form.action()->isFailed());
        QCOMPARE(booked.at(0).at(0).value<Appointment>().id, qint64(41));

        // Other requests may be in the log, so the POSTs are picked out first; exactly one of them
        // proves a single booking.
        QList<test::FakeHttpServer::Request> posts;
        for (const auto &request : fake.requests())
            if (request.method == "POST")
                posts.append(request);
        QCOMPARE(posts.size(), qsizetype(1));
        const test::FakeHttpServer::Request &sent = posts.constFirst();
        QCOMPARE(sent.path, QByteArray("/api/appointments/"));
        const Json body = Json::parse(sent.body.toStdString());
        const Json expected = {{"doctor_id", 12},           {"date", "2030-01-05"},
                               {"time", "17:20"},           {"patient_name", "منى الشامي"},
                               {"patient_phone", "774234456"}, {"chief_complaint", "صداع"}};
        // Both sides are turned into text so that a mismatch is printed readably. The doctor's id
        // must be the number 12, not the text "12".
        QCOMPARE(QByteArray::fromStdString(body.dump()), QByteArray::fromStdString(expected.dump()));
        QVERIFY(!c.auth->isAuthenticated()); // no tokens came back
    }

    // What a guest's booking reply does to the sign-in state.
    void guestSessionFromTheReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<QString>("fullName");

        // The first and last name join to the same text as the name in the form, so it is the id,
        // 9 and not 41, that shows that the server's profile was used.
        QTest::newRow("tokens and profile")
            << envelope({{"id", 41},
                         {"auth_tokens",
                          {{"access", "A"},
                           {"refresh", "R"},
                           {"user_profile", {{"id", 9}, {"first_name", "منى"}, {"last_name", "الشامي"}}}}}})
            << true << qint64(9) << QStringLiteral("منى الشامي");
        // Without a profile the user is made from the request, and the appointment's id, 41,
        // serves as the user id.
        QTest::newRow("tokens without profile: made from the form")
            << envelope({{"id", 41}, {"auth_tokens", {{"access", "A"}, {"refresh", "R"}}}}) << true << qint64(41)
            << QStringLiteral("منى الشامي");
        // Both tokens must be there and not empty. The booking still succeeds in these rows; what
        // is missing is the sign-in, and the id 0 and empty name are fillers that the test doesn't
        // read.
        QTest::newRow("no refresh token") << envelope({{"id", 41}, {"auth_tokens", {{"access", "A"}}}}) << false
                                          << qint64(0) << QString();
        QTest::newRow("empty access token")
            << envelope({{"id", 41}, {"auth_tokens", {{"access", ""}, {"refresh", "R"}}}}) << false << qint64(0)
            << QString();
        // A value of the wrong type must be treated like missing tokens and must not turn the
        // booking into a failure.
        QTest::newRow("tokens not an object") << envelope({{"id", 41}, {"auth_tokens", "A"}}) << false << qint64(0)
                                              << QString();
    }
    void guestSessionFromTheReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, signedIn);
        test::FakeHttpServer fake;
        fake.enqueue({200, reply});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        const std::optional<Appointment> booked = c.book(sampleRequest());
        QVERIFY(booked);
        QCOMPARE(booked->id, qint64(41));
        QCOMPARE(c.auth->isAuthenticated(), signedIn);
        // The store has to agree with the shown state: an access token is saved exactly in the
        // rows that sign in.
        QCOMPARE(c.store->values().contains(SessionStore::accessTokenKey), signedIn);
        if (!signedIn)
            return;
        const UserProfile user = *c.auth->state().user();
        QTEST(user.id, "userId");
        QTEST(user.fullName, "fullName");
        QCOMPARE(c.store->values().value(SessionStore::userIdKey), QString::number(user.id));
        QCOMPARE(c.store->values().value(SessionStore::refreshTokenKey), QStringLiteral("R"));
        // Id 41 marks the row whose profile came from the form. The phone doubles as the user
        // name, and the gender, which the form doesn't ask for, falls back to M.
        if (user.id == 41) {
            QCOMPARE(user.phone, QStringLiteral("774234456"));
            QCOMPARE(user.username, QStringLiteral("774234456"));
            QCOMPARE(user.gender, QStringLiteral("M"));
        }
    }

    void refusedBookingKeepsTheMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");

        QTest::newRow("error envelope") << 200
                                        << QByteArray(R"({"status":"error","message":"الموعد محجوز","data":null})")
                                        << QStringLiteral("الموعد محجوز");
        // HTTP 200 with an error status is still a refusal, and without a message the general text
        // is shown.
        QTest::newRow("error envelope without message") << 200 << QByteArray(R"({"status":"error"})")
                                                        << QStringLiteral("فشلت عملية الحجز");
        QTest::newRow("400 with message") << 400 << QByteArray(R"({"status":"error","message":"بيانات ناقصة"})")
                                          << QStringLiteral("بيانات ناقصة");
        // The status says success, but a list holds no appointment to read, so this ends as a
        // refusal with the general text.
        QTest::newRow("data not an object") << 200 << QByteArray(R"({"status":"success","data":[1]})")
                                            << QStringLiteral("فشلت عملية الحجز");
    }
    void refusedBookingKeepsTheMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        test::FakeHttpServer fake;
        // One reply is queued while two bookings follow, through book() and through the form. Both
        // must end in the same text, so the test counts on the server answering the second one
        // alike.
        fake.enqueue({status, reply});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        QVERIFY(!c.book(sampleRequest()));
        QTEST(c.lastError, "shown");
        QVERIFY(!c.auth->isAuthenticated());

        // The form's action keeps the same message.
        BookingForm form;
        fillForm(form, c);
        QSignalSpy booked(&form, &BookingForm::booked);
        form.submit();
        QVERIFY(Client::finished(form.action()));
        QVERIFY(form.action()->isFailed());
        QTEST(form.action()->errorText(), "shown");
        // A refusal must not send booked(), or the screen would confirm an appointment that
        // doesn't exist.
        QCOMPARE(booked.size(), 0);
    }

    void unreachableServerAndTheNextAttempt()
    {
        // The test counts on nothing listening at this local port, so the connection itself fails
        // and no reply is involved.
        Client c(QUrl(QStringLiteral("http://127.0.0.1:9/")), "k", QSslConfiguration::defaultConfiguration());
        QVERIFY(!c.book(sampleRequest()));
        // Compared with the text made for a bare connection failure, not with a literal, so the
        // wording can change without touching this test.
        QCOMPARE(c.lastError, describeFailure(HttpFailure{HttpFailureKind::Connection, {}, {}}));

        BookingForm form;
        fillForm(form, c);
        form.submit();
        QVERIFY(Client::finished(form.action()));
        QCOMPARE(form.action()->errorText(), c.lastError);

        // A new attempt clears the last error while it runs.
        form.submit();
        // These three checks run before the event loop does, so they see the second attempt while
        // it is under way and its own failure can't have arrived.
        QVERIFY(form.action()->isRunning());
        QVERIFY(!form.action()->isFailed());
        QCOMPARE(form.action()->errorText(), QString());
        QVERIFY(Client::finished(form.action()));
        QVERIFY(form.action()->isFailed());
    }

    void patientLoadsAreEmptyWhenTheServerFails()
    {
        test::FakeHttpServer fake;
        // An HTML page in place of the JSON envelope. The stored session must stay signed in even
        // when its profile check meets such a server.
        fake.enqueue({500, "<html>oops</html>", "text/html"});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration(), signedInStore);
        QVERIFY(c.auth->isAuthenticated());

        ListLoad<Appointment> *appointments = c.patient()->appointments();
        LoadOf<LiveQueue> *queue = c.patient()->liveQueue();
        appointments->watch();
        queue->watch();
        QVERIFY(Client::settled(appointments));
        QVERIFY(Client::settled(queue));
        // A failed fetch ends as ready with an empty value, not as a failed load: no appointments
        // and no active place in the queue.
        QVERIFY(appointments->isReady());
        QVERIFY(appointments->value().items.isEmpty());
        QVERIFY(queue->isReady());
        QVERIFY(!queue->value().hasActiveAppointment);
    }

    void cancellationOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");

        QTest::newRow("success") << 200 << QByteArray(R"({"status":"success","data":{"id":3}})") << true;
        QTest::newRow("error envelope") << 200 << QByteArray(R"({"status":"error","message":"لا"})") << false;
        QTest::newRow("refused") << 400 << QByteArray(R"({"status":"error","message":"لا"})") << false;
    }
    void cancellationOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        test::FakeHttpServer fake;
        // The profile of the stored session, the appointment list (watched
        // below), the cancellation, then the list again when it is refreshed.
        const QByteArray list = envelope({{"appointments", Json::array({{{"id", 3}}})}});
        // Replies are handed out in the order of the requests, so this order must match what the
        // client asks for, beginning with the start-up profile check.
        fake.enqueue({200, envelope({{"id", 5}, {"first_name", "أحمد"}})});
        fake.enqueue({200, list});
        fake.enqueue({status, reply});
        fake.enqueue({200, list});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration(), signedInStore);
        ListLoad<Appointment> *appointments = c.patient()->appointments();
        appointments->watch();
        // The list must have its reply before the cancellation is sent, or the two requests could
        // take each other's canned reply.
        QVERIFY(Client::settled(appointments));
        // The count doubles as the index of the next request. With the profile and the list
        // already asked for it is 2, so at(2) is the cancellation; a success ends with 4 requests
        // and a refusal with 3.
        const qsizetype before = fake.requests().size();

        // The screen's action: succeeded() or a failure, nothing else.
        AppointmentCancellation cancellation;
        QSignalSpy succeeded(&cancellation, &Action::succeeded);
        QSignalSpy failed(&cancellation, &Action::failedWith);
        cancellation.cancel(*c.state, 3);
        QVERIFY(cancellation.isRunning());
        QVERIFY(Client::finished(&cancellation));
        // Exactly one of the two signals is sent, once, so a screen can react to either without
        // checking the other.
        QCOMPARE(succeeded.size(), ok ? 1 : 0);
        QCOMPARE(failed.size(), ok ? 0 : 1);
        QCOMPARE(cancellation.isFailed(), !ok);
        const test::FakeHttpServer::Request &sent = fake.requests().at(before);
        QCOMPARE(sent.path, QByteArray("/api/patient/appointments/3/cancel/"));
        // The extra parentheses are needed: QCOMPARE is a macro, and the comma inside the braces
        // would otherwise split the argument.
        QCOMPARE(Json::parse(sent.body.toStdString()), (Json{{"reason", "ألغي بواسطة المريض عبر تطبيق قيلورا"}}));
        // Waits out the refresh that follows a success, so that its request is in the count below.
        QVERIFY(Client::settled(appointments));
        // Only a successful cancellation asks for the list again.
        QCOMPARE(fake.requests().size(), before + (ok ? 2 : 1));
    }

    // A guest's booking that the server makes, with a session that the
    // keyring refuses to store: the booking stands and is confirmed once,
    // the patient is told in a note that the sign-in was not kept, and no
    // token stays in memory.
    void bookingStandsWhenTheSessionCannotBeKept()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox.baseUrl(), sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        QVERIFY(!c.auth->isAuthenticated());
        // Set after the client has started, so it is the session from the booking reply that can't
        // be stored.
        c.store->setWriteFailure(QStringLiteral("The keyring is locked"));

        DoctorDirectory *directory = c.state->shared<DoctorDirectory>();
        directory->list()->watch();
        QVERIFY(Client::settled(directory->list()));
        QVERIFY(!directory->list()->value().items.isEmpty());
        const qint64 doctorId = directory->list()->value().items.constFirst().id;
        QDate date;
        QString time;
        // Looks from tomorrow on, for at most 14 days. The condition is tested before the date
        // moves on, so when the loop stops, date is still the day whose first free time was taken.
        for (int day = 1; day <= 14 && time.isEmpty(); ++day) {
            date = QDate::currentDate().addDays(day);
            LoadOf<QStringList> *free =
                c.state->shared<BookingSlots>()->slotsFor(date.toString(Qt::ISODate), doctorId);
            free->watch();
            QVERIFY(Client::settled(free));
            if (!free->value().isEmpty())
                time = free->value().constFirst();
        }
        QVERIFY(!time.isEmpty());
        // 73 and seven random digits give a nine-digit number such as 731234567. The upper bound
        // is exclusive, and a random number is unlikely to meet an existing patient.
        const QString phone = QStringLiteral("73%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
        // Drops the requests made while searching, so the count at the end starts from the
        // booking.
        QVERIFY(sandbox.clearRequests());

        BookingForm form;
        form.start(*c.state);
        form.setDoctorId(doctorId);
        form.setDate(date);
        form.setTime(time);
        form.setName(QStringLiteral("هالة الأغبري"));
        form.setPhone(phone);
        QSignalSpy booked(&form, &BookingForm::booked);
        QSignalSpy noted(&form, &BookingForm::noted);
        form.submit();
        QVERIFY(booked.wait(15000));
        QVERIFY(!form.action()->isFailed());
        QCOMPARE(form.action()->errorText(), QString());
        const Appointment appointment = booked.at(0).at(0).value<Appointment>();
        QVERIFY(appointment.id > 0);
        // Hours and minutes are compared, so a reply with seconds, such as 17:20:00 for 17:20,
        // still matches.
        QCOMPARE(appointment.time.left(5), time.left(5));
        // The lost sign-in is reported as a note beside the confirmation. As an error it would
        // suggest that the booking had failed and invite a second one.
        QCOMPARE(noted.size(), 1);
        QCOMPARE(noted.at(0).at(0).toString(), sessionNotKeptNote());

        // Signed out everywhere: the shown state, the memory and the store.
        QVERIFY(!c.auth->isAuthenticated());
        QVERIFY(!c.state->session().isSignedIn());
        QVERIFY(c.store->values().isEmpty());

        // A round trip that the server answers, then the log: one booking,
        // and the next request carries no bearer token.
        QObject context;
        bool answered = false;
        c.state->api().get(QStringLiteral("api/public/branding/"))->onFinished(&context, [&](const ApiCall &call) {
            // Set to true by a successful call alone, so a failed request runs into the time limit
            // below and the check of its headers can't be passed over silently.
            answered = call.succeeded();
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
        int bookings = 0;
        for (const auto &entry : sandbox.requests()) {
            // The sandbox logs paths without the leading slash, unlike FakeHttpServer, which gives
            // "/api/appointments/".
            if (entry.at("method") == "POST" && entry.at("path") == "api/appointments/")
                ++bookings;
            if (entry.at("path") == "api/public/branding/")
                QVERIFY(!entry.at("headers").contains("authorization"));
        }
        // The failed store must not make the client send the booking again.
        QCOMPARE(bookings, 1);
    }

    // A new patient's journey against the sandbox: find a cardiologist, open
    // the profile, book as a guest (which signs in), see the appointment
    // and today's queue, cancel it, and find a taken time refused.
    void guestJourneyAgainstTheSandbox()
    {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        Client c(sandbox.baseUrl(), sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        QVERIFY(!c.auth->isAuthenticated());

        DoctorDirectory *directory = c.state->shared<DoctorDirectory>();
        ListLoad<Doctor> *list = directory->list();
        list->watch();
        QVERIFY(Client::settled(list));
        QVERIFY(list->value().items.size() > 12);
        directory->setSpecialty(QStringLiteral("cardiology"));
        directory->setQuery(QStringLiteral("hakimi"));
        // Both filters are set before waiting, so the list checked next is the one narrowed by
        // specialty and name together.
        QVERIFY(Client::settled(list));
        QCOMPARE(list->value().items.size(), 1);
        const Doctor cardiologist = list->value().items.constFirst();
        QCOMPARE(cardiologist.specialization, QStringLiteral("cardiology"));
        // The query is in Latin letters and the expected name in Arabic, so this also shows that
        // the search covers both spellings.
        QVERIFY(cardiologist.fullNameAr.value_or(QString()).contains(QStringLiteral("الحكيمي")));

        LoadOf<Doctor> *profile = directory->profile(cardiologist.id);
        profile->watch();
        QVERIFY(Client::settled(profile));
        QVERIFY(profile->isReady());
        QCOMPARE(profile->value().id, cardiologist.id);
        QVERIFY(!profile->value().schedules.isEmpty());
        const BioParts bio = splitBio(profile->value().bio);
        // The profile's single bio text must split into an Arabic and an English part, neither of
        // them empty.
        QVERIFY(!bio.arabic.isEmpty() && !bio.english.isEmpty());

        // The first day with free times from tomorrow on.
        QString date;
        QString time;
        // As date and time are set together, date still names the day of the chosen time when the
        // loop ends.
        for (int day = 1; day <= 14 && time.isEmpty(); ++day) {
            date = QDate::currentDate().addDays(day).toString(Qt::ISODate);
            LoadOf<QStringList> *free = c.state->shared<BookingSlots>()->slotsFor(date, cardiologist.id);
            free->watch();
            QVERIFY(Client::settled(free));
            if (!free->value().isEmpty())
                time = free->value().constFirst();
        }
        QVERIFY(!time.isEmpty());

        const QString phone = QStringLiteral("77%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
        // Not const, because the same request is sent again below with another phone.
        BookingRequest request{.chiefComplaint = QStringLiteral("خفقان"),
                               .date = date,
                               .doctorId = cardiologist.id,
                               .patientName = QStringLiteral("سلوى القدسي"),
                               .patientPhone = phone,
                               .time = time};
        const std::optional<Appointment> booked = c.book(request);
        // On a refusal the server's text is printed, which tells a taken time from a connection
        // problem.
        QVERIFY2(booked, qPrintable(c.lastError));
        QCOMPARE(booked->date, date);
        QCOMPARE(booked->time, time);
        QVERIFY(booked->queueNumber >= 1);
        QVERIFY(c.auth->isAuthenticated());
        // The booking reply signed the guest in, and the profile must carry the phone that was
        // booked with.
        QCOMPARE(c.auth->user().phone, phone);
        QVERIFY(!c.store->values().value(SessionStore::accessTokenKey).isEmpty());

        ListLoad<Appointment> *appointments = c.patient()->appointments();
        appointments->watch();
        QVERIFY(Client::settled(appointments));
        // The phone is new, so the tab must hold this appointment and nothing else.
        QCOMPARE(idsInTab(*c.patient(), QStringLiteral("upcoming")), QList<qint64>{booked->id});

        // The same time for someone else is refused with the server's words.
        Client other(sandbox.baseUrl(), sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        // Doctor, date and time stay the same, so the taken time is what gets this request
        // refused. The second client has a store of its own and books as another guest.
        request.patientPhone = QStringLiteral("771234567");
        QVERIFY(!other.book(request));
        QCOMPARE(other.lastError, QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر"));

        // Today's queue is asked again after a cancellation: a booking for
        // today made meanwhile (at the clinic's desk) shows up then.
        LoadOf<LiveQueue> *queue = c.patient()->liveQueue();
        queue->watch();
        QVERIFY(Client::settled(queue));
        // The booking is for tomorrow at the earliest, so today's queue has no place for this
        // patient yet.
        QVERIFY(!queue->value().hasActiveAppointment);
        // Made past the client, which therefore doesn't know of it. The queue it holds stays out
        // of date until something makes it ask again.
        const Json made = sandbox.admin("POST", QStringLiteral("__admin/appointments"),
                                        {{"phone", phone.toStdString()},
                                         {"doctor_id", cardiologist.id},
                                         {"date", "today"},
                                         {"time", "23:40"}});
        QVERIFY2(!made.is_null(), "the admin channel refused the booking for today");

        // Cancelling moves the appointment to the cancelled list.
        QCOMPARE(c.cancel(booked->id), std::optional<bool>(true));
        // cancel() returns when the cancellation is answered, while the list is fetched again
        // after that, so the move to the other tab has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(idsInTab(*c.patient(), QStringLiteral("cancelled")), QList<qint64>{booked->id}, 15000);
        QVERIFY(!idsInTab(*c.patient(), QStringLiteral("upcoming")).contains(booked->id));
        // Turns true when the queue is fetched again, which picks up the desk's booking for today.
        // The cancelled appointment was for a later day and has no part in it.
        QTRY_VERIFY_WITH_TIMEOUT(queue->value().hasActiveAppointment, 15000);
        QVERIFY(queue->value().yourQueueNumber >= 1);
        // False and not empty: the server answered and refused the second cancellation.
        QCOMPARE(c.cancel(booked->id), std::optional<bool>(false)); // already cancelled
    }
};

QTEST_MAIN(TestBookingFlow)
#include "tst_bookingflow.moc"
