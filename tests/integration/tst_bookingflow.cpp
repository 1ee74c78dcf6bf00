// Booking, cancelling and the patient's appointment loads: the reply shapes
// through canned replies, and the whole journey against the sandbox.
#include "FakeHttpServer.h"
#include "SandboxProcess.h"

#include "core/api/ApiFailure.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"
#include "features/appointments/BookingController.h"
#include "features/doctors/DoctorDirectory.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

struct Client
{
    Client(const QUrl &base, const QByteArray &key, const QSslConfiguration &tls,
           const QMap<QString, QString> &stored = {})
    {
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.signingKey = key;
        options.api.tls = tls;
        options.makeStore = [this, stored](QObject *parent) {
            store = new MemorySecureStore(parent);
            store->setValues(stored);
            return store;
        };
        state = std::make_unique<StateContainer>(std::move(options));
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
        booking = state->booking();
    }

    std::optional<Appointment> book(const BookingRequest &request)
    {
        bool finished = false;
        std::optional<Appointment> booked;
        booking->bookAppointment(request, [&](std::optional<Appointment> appointment) {
            finished = true;
            booked = std::move(appointment);
        });
        if (!QTest::qWaitFor([&] { return finished; }, 15000))
            qWarning("the booking did not finish");
        return booked;
    }

    std::optional<bool> cancel(qint64 id)
    {
        std::optional<bool> result;
        booking->cancelAppointment(id, [&](bool ok) { result = ok; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
            qWarning("the cancellation did not finish");
        return result;
    }

    // Waits until a load has finished its current fetch.
    static bool settled(Load *load)
    {
        return QTest::qWaitFor([load] { return !load->isLoading() && load->status() != Load::Status::Idle; }, 15000);
    }

    std::unique_ptr<StateContainer> state;
    MemorySecureStore *store = nullptr;
    AuthService *auth = nullptr;
    BookingController *booking = nullptr;
};

BookingRequest sampleRequest()
{
    return {.chiefComplaint = QStringLiteral("ألم في الصدر"),
            .date = QStringLiteral("2030-01-05"),
            .doctorId = 12,
            .patientName = QStringLiteral("منى الشامي"),
            .patientPhone = QStringLiteral("774234456"),
            .time = QStringLiteral("17:20")};
}

QByteArray envelope(const Json &data, const char *status = "success")
{
    return QByteArray::fromStdString(Json{{"status", status}, {"data", data}, {"message", nullptr}}.dump());
}

const QMap<QString, QString> signedInStore = {
    {SessionStore::accessTokenKey, QStringLiteral("stored-access")},
    {SessionStore::refreshTokenKey, QStringLiteral("stored-refresh")},
    {SessionStore::userIdKey, QStringLiteral("5")},
    {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
    {SessionStore::phoneKey, QStringLiteral("774234456")},
};

} // namespace

class TestBookingFlow : public QObject
{
    Q_OBJECT

private slots:
    void bookingSendsTheFormAsJson()
    {
        test::FakeHttpServer fake;
        fake.enqueue({200, envelope(Json{{"id", 41}, {"status", "scheduled"}})});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        QSignalSpy succeeded(c.booking, &BookingController::bookingSucceeded);
        c.booking->submitBooking(QStringLiteral("  صداع  "), QStringLiteral("2030-01-05"), 12,
                                 QStringLiteral(" منى الشامي "), QStringLiteral(" +967 774 234 456 "),
                                 QStringLiteral("17:20"));
        QVERIFY(c.booking->isSubmitting());
        QVERIFY(succeeded.wait(15000));
        QVERIFY(!c.booking->isSubmitting());
        QVERIFY(!c.booking->hasError());

        const test::FakeHttpServer::Request &sent = fake.requests().constLast();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QByteArray("/api/appointments/"));
        const Json body = Json::parse(sent.body.toStdString());
        const Json expected = {{"doctor_id", 12},           {"date", "2030-01-05"},
                               {"time", "17:20"},           {"patient_name", "منى الشامي"},
                               {"patient_phone", "774234456"}, {"chief_complaint", "صداع"}};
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

        QTest::newRow("tokens and profile")
            << envelope({{"id", 41},
                         {"auth_tokens",
                          {{"access", "A"},
                           {"refresh", "R"},
                           {"user_profile", {{"id", 9}, {"first_name", "منى"}, {"last_name", "الشامي"}}}}}})
            << true << qint64(9) << QStringLiteral("منى الشامي");
        QTest::newRow("tokens without profile: made from the form")
            << envelope({{"id", 41}, {"auth_tokens", {{"access", "A"}, {"refresh", "R"}}}}) << true << qint64(41)
            << QStringLiteral("منى الشامي");
        QTest::newRow("no refresh token") << envelope({{"id", 41}, {"auth_tokens", {{"access", "A"}}}}) << false
                                          << qint64(0) << QString();
        QTest::newRow("empty access token")
            << envelope({{"id", 41}, {"auth_tokens", {{"access", ""}, {"refresh", "R"}}}}) << false << qint64(0)
            << QString();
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
        QCOMPARE(c.store->values().contains(SessionStore::accessTokenKey), signedIn);
        if (!signedIn)
            return;
        const UserProfile user = *c.auth->state().user();
        QTEST(user.id, "userId");
        QTEST(user.fullName, "fullName");
        QCOMPARE(c.store->values().value(SessionStore::userIdKey), QString::number(user.id));
        QCOMPARE(c.store->values().value(SessionStore::refreshTokenKey), QStringLiteral("R"));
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
        QTest::newRow("error envelope without message") << 200 << QByteArray(R"({"status":"error"})")
                                                        << QStringLiteral("فشلت عملية الحجز");
        QTest::newRow("400 with message") << 400 << QByteArray(R"({"status":"error","message":"بيانات ناقصة"})")
                                          << QStringLiteral("بيانات ناقصة");
        QTest::newRow("data not an object") << 200 << QByteArray(R"({"status":"success","data":[1]})")
                                            << QStringLiteral("فشلت عملية الحجز");
    }
    void refusedBookingKeepsTheMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        test::FakeHttpServer fake;
        fake.enqueue({status, reply});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());

        QVERIFY(!c.book(sampleRequest()));
        QVERIFY(!c.booking->isSubmitting());
        QTEST(c.booking->errorText(), "shown");
        QVERIFY(!c.auth->isAuthenticated());
    }

    void unreachableServerAndTheNextAttempt()
    {
        Client c(QUrl(QStringLiteral("http://127.0.0.1:9/")), "k", QSslConfiguration::defaultConfiguration());
        QVERIFY(!c.book(sampleRequest()));
        QCOMPARE(c.booking->errorText(), describeFailure(HttpFailure{HttpFailureKind::Connection, {}, {}}));

        // A new attempt clears the last error while it runs.
        c.booking->bookAppointment(sampleRequest(), {});
        QVERIFY(c.booking->isSubmitting());
        QVERIFY(!c.booking->hasError());
        QTRY_VERIFY_WITH_TIMEOUT(!c.booking->isSubmitting(), 15000);
    }

    void patientLoadsAreEmptyWhenTheServerFails()
    {
        test::FakeHttpServer fake;
        fake.enqueue({500, "<html>oops</html>", "text/html"});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration(), signedInStore);
        QVERIFY(c.auth->isAuthenticated());

        MyAppointmentsSource *appointments = c.state->myAppointments();
        LiveQueueSource *queue = c.state->liveQueue();
        appointments->watch();
        queue->watch();
        QVERIFY(Client::settled(appointments));
        QVERIFY(Client::settled(queue));
        QVERIFY(appointments->isReady());
        QVERIFY(appointments->value().isEmpty());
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
        fake.enqueue({200, envelope({{"id", 5}, {"first_name", "أحمد"}})});
        fake.enqueue({200, list});
        fake.enqueue({status, reply});
        fake.enqueue({200, list});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration(), signedInStore);
        MyAppointmentsSource *appointments = c.state->myAppointments();
        appointments->watch();
        QVERIFY(Client::settled(appointments));
        const qsizetype before = fake.requests().size();

        QCOMPARE(c.cancel(3), std::optional<bool>(ok));
        const test::FakeHttpServer::Request &sent = fake.requests().at(before);
        QCOMPARE(sent.path, QByteArray("/api/patient/appointments/3/cancel/"));
        QCOMPARE(Json::parse(sent.body.toStdString()), (Json{{"reason", "ألغي بواسطة المريض عبر تطبيق قيلورا"}}));
        QVERIFY(Client::settled(appointments));
        // Only a successful cancellation asks for the list again.
        QCOMPARE(fake.requests().size(), before + (ok ? 2 : 1));
        QVERIFY(!c.booking->hasError()); // cancelling leaves the booking state alone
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

        DoctorDirectory *directory = c.state->directory();
        DoctorListSource *list = directory->list();
        list->watch();
        QVERIFY(Client::settled(list));
        QVERIFY(list->count() > 12);
        directory->setSpecialty(QStringLiteral("cardiology"));
        directory->setQuery(QStringLiteral("hakimi"));
        QVERIFY(Client::settled(list));
        QCOMPARE(list->count(), 1);
        const Doctor cardiologist = list->value().constFirst();
        QCOMPARE(cardiologist.specialization, QStringLiteral("cardiology"));
        QVERIFY(cardiologist.fullNameAr.value_or(QString()).contains(QStringLiteral("الحكيمي")));

        DoctorProfileSource *profile = directory->profile(cardiologist.id);
        profile->watch();
        QVERIFY(Client::settled(profile));
        QVERIFY(profile->isReady());
        QCOMPARE(profile->value().id, cardiologist.id);
        QVERIFY(!profile->value().schedules.isEmpty());
        const BioParts bio = splitBio(profile->value().bio);
        QVERIFY(!bio.arabic.isEmpty() && !bio.english.isEmpty());

        // The first day with free times from tomorrow on.
        QString date;
        QString time;
        for (int day = 1; day <= 14 && time.isEmpty(); ++day) {
            date = QDate::currentDate().addDays(day).toString(Qt::ISODate);
            SlotsSource *free = c.booking->slotsFor(date, cardiologist.id);
            free->watch();
            QVERIFY(Client::settled(free));
            if (!free->value().isEmpty())
                time = free->value().constFirst();
        }
        QVERIFY(!time.isEmpty());

        const QString phone = QStringLiteral("77%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
        BookingRequest request{.chiefComplaint = QStringLiteral("خفقان"),
                               .date = date,
                               .doctorId = cardiologist.id,
                               .patientName = QStringLiteral("سلوى القدسي"),
                               .patientPhone = phone,
                               .time = time};
        const std::optional<Appointment> booked = c.book(request);
        QVERIFY2(booked, qPrintable(c.booking->errorText()));
        QCOMPARE(booked->date, date);
        QCOMPARE(booked->time, time);
        QVERIFY(booked->queueNumber >= 1);
        QVERIFY(c.auth->isAuthenticated());
        QCOMPARE(c.auth->user().phone, phone);
        QVERIFY(!c.store->values().value(SessionStore::accessTokenKey).isEmpty());

        MyAppointmentsSource *appointments = c.state->myAppointments();
        appointments->watch();
        QVERIFY(Client::settled(appointments));
        QCOMPARE(appointments->inTab(QStringLiteral("upcoming")).size(), 1);
        QCOMPARE(appointments->inTab(QStringLiteral("upcoming")).constFirst().value<Appointment>().id, booked->id);

        // The same time for someone else is refused with the server's words.
        Client other(sandbox.baseUrl(), sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration());
        request.patientPhone = QStringLiteral("771234567");
        QVERIFY(!other.book(request));
        QCOMPARE(other.booking->errorText(), QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر"));

        // Today's queue is asked again after a cancellation: a booking for
        // today made meanwhile (at the clinic's desk) shows up then.
        LiveQueueSource *queue = c.state->liveQueue();
        queue->watch();
        QVERIFY(Client::settled(queue));
        QVERIFY(!queue->value().hasActiveAppointment);
        const Json made = sandbox.admin("POST", QStringLiteral("__admin/appointments"),
                                        {{"phone", phone.toStdString()},
                                         {"doctor_id", cardiologist.id},
                                         {"date", "today"},
                                         {"time", "23:40"}});
        QVERIFY2(!made.is_null(), "the admin channel refused the booking for today");

        // Cancelling moves the appointment to the cancelled list.
        QCOMPARE(c.cancel(booked->id), std::optional<bool>(true));
        QTRY_COMPARE_WITH_TIMEOUT(appointments->inTab(QStringLiteral("cancelled")).size(), 1, 15000);
        QCOMPARE(appointments->inTab(QStringLiteral("cancelled")).constFirst().value<Appointment>().id, booked->id);
        QTRY_VERIFY_WITH_TIMEOUT(queue->value().hasActiveAppointment, 15000);
        QVERIFY(queue->value().yourQueueNumber >= 1);
        QCOMPARE(c.cancel(booked->id), std::optional<bool>(false)); // already cancelled
    }
};

QTEST_MAIN(TestBookingFlow)
#include "tst_bookingflow.moc"
