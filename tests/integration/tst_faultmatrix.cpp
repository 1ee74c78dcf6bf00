// Faults of the network and of the server, met by the real API client of a
// state container talking to a sandbox child process: for a read, a signed
// write (a booking), a multipart upload and a token renewal, the Arabic text
// the patient reads and what becomes of the stored session. Then a burst of
// refused requests that must share one renewal.
#include "SandboxProcess.h"

#include "core/Reply.h" // the sandbox's own Arabic texts
#include "core/api/ApiClient.h"
#include "core/api/ApiFailure.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"
#include "features/booking/Booking.h"
#include "features/booking/BookingSlots.h"
#include "features/doctors/DoctorDirectory.h"

#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>

using namespace qelora;
using qelora::json::Json;

namespace {

enum class Operation { Read, SignedWrite, Upload, Renewal };
enum class Fault {
    ConnectionRefused, // nothing listens on the port
    ConnectLimit,      // the port accepts but never answers the TLS handshake
    ReceiveLimit,      // the reply comes later than the receive limit
    DropMidReply,      // the reply breaks off half way through its body
    Html500,
    MalformedJson,
    ErrorEnvelope,  // 200 with a status other than "success"
    RefusedToken,   // every bearer token is refused with 401
    RefusedRenewal, // bearer tokens and the renewal are refused with 401
};

const QString demoPhone = QStringLiteral("774234456");
const QString demoName = QStringLiteral("أحمد العبسي");
const QString staleAccess = QStringLiteral("an-access-token-the-server-no-longer-knows");
// The callers' own texts for a reply they cannot read (readEnvelope's policy).
const QString readDefault = QStringLiteral("تعذر تحميل قائمة الأطباء");
const QString uploadDefault = QStringLiteral("تعذر حفظ الصورة");
const QString profileDefault = QStringLiteral("تعذر تحميل الملف الشخصي");

constexpr std::chrono::milliseconds connectLimit{2000};
constexpr std::chrono::milliseconds receiveLimit{2000};
constexpr int slowReplyMs = 5000; // well past either limit

QString sandboxText(const char *text)
{
    return QString::fromUtf8(text);
}

// The path that a fault on the server is aimed at.
std::string faultPath(Operation operation)
{
    switch (operation) {
    case Operation::Read:
        return "api/public/doctors/";
    case Operation::SignedWrite:
        return "api/appointments/";
    case Operation::Upload:
        return "api/profile/";
    case Operation::Renewal:
        return "api/token/refresh/";
    }
    return {};
}

// The fault switch's body for a fault the server plays; null for the ones
// played by the port the client talks to.
Json faultBody(Fault fault, Operation operation)
{
    const Json paths = Json::array({faultPath(operation)});
    switch (fault) {
    case Fault::ConnectionRefused:
    case Fault::ConnectLimit:
        return nullptr;
    case Fault::ReceiveLimit:
        return {{"delay_ms", slowReplyMs}, {"paths", paths}};
    case Fault::DropMidReply:
        return {{"drop_mid_reply", true}, {"paths", paths}};
    case Fault::Html500:
        return {{"html500", true}, {"paths", paths}};
    case Fault::MalformedJson:
        return {{"malformed_json", true}, {"paths", paths}};
    case Fault::ErrorEnvelope:
        return {{"envelope_error", true}, {"paths", paths}};
    case Fault::RefusedToken:
        return {{"refuse_tokens", true}};
    case Fault::RefusedRenewal:
        return {{"refuse_tokens", true}, {"refresh_reply", "refuse"}};
    }
    return nullptr;
}

// One container over a sandbox (or another port) with a signed-in patient
// in its memory store.
struct Patient
{
    Patient(const QUrl &base, const test::SandboxProcess &sandbox, const QMap<QString, QString> &stored)
    {
        StateContainer::Options options = sandbox.containerOptions();
        options.api.baseUrl = base;
        options.api.connectTimeout = connectLimit;
        options.api.receiveTimeout = receiveLimit;
        options.makeStore = [this, stored](QObject *parent) {
            store = new MemorySecureStore(parent);
            store->setValues(stored);
            return store;
        };
        state = std::make_unique<StateContainer>(std::move(options));
        // The stored session is checked before any fault is set: the booking
        // needs the sign-in service, which checks it when first asked for.
        QSignalSpy checked(state->auth(), &AuthService::sessionChecked);
        checked.wait(15000);
    }

    // Replaces the session's access token, in memory and in the store.
    bool useAccessToken(const QString &access, const QString &refresh)
    {
        std::optional<QString> error;
        state->session().saveSession(access, demoName, demoPhone, refresh, QStringLiteral("1"),
                                     [&](QString e) { error = e; });
        return QTest::qWaitFor([&] { return error.has_value(); }, 5000) && error->isEmpty();
    }

    std::unique_ptr<StateContainer> state;
    MemorySecureStore *store = nullptr;
};

// What an operation came to: empty text for a success.
struct Outcome
{
    bool finished = false;
    QString text;
};

template <class T>
void keepOutcome(Outcome &outcome, const std::variant<T, Failure> &result)
{
    outcome.finished = true;
    if (const auto *failure = std::get_if<Failure>(&result))
        outcome.text = describeFailure(*failure);
}

QString tinyPicture(QTemporaryFile &file)
{
    if (!file.open())
        return {};
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(&file, "PNG");
    file.close();
    return file.fileName();
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Fault)

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private:
    test::SandboxProcess m_sandbox;
    QTemporaryFile m_picture{QDir::tempPath() + QStringLiteral("/qelora-picture-XXXXXX.png")};
    QString m_picturePath;
    qint64 m_doctorId = 0;
    QList<std::pair<QString, QString>> m_freeTimes; // (date, time), one per booking attempt

    // A fresh session of the demo patient, as the store keeps it.
    QMap<QString, QString> freshSession()
    {
        const Json tokens = m_sandbox.signIn(demoPhone, demoPhone);
        if (!tokens.is_object())
            return {};
        return {{SessionStore::accessTokenKey, QString::fromStdString(tokens.at("access").get<std::string>())},
                {SessionStore::refreshTokenKey, QString::fromStdString(tokens.at("refresh").get<std::string>())},
                {SessionStore::userIdKey, QStringLiteral("1")},
                {SessionStore::fullNameKey, demoName},
                {SessionStore::phoneKey, demoPhone}};
    }

    Outcome run(Operation operation, Patient &p)
    {
        Outcome outcome;
        QObject context;
        StateContainer &state = *p.state;
        const auto keep = [&outcome](const auto &result) { keepOutcome(outcome, result); };
        const auto asIs = [](const Json &data) { return std::optional<Json>(data); };
        switch (operation) {
        case Operation::Read:
            readEnvelope<Json>(state.api().get(QStringLiteral("api/public/doctors/")), &context, asIs,
                               FailurePolicy<Json>::error(readDefault), keep);
            break;
        case Operation::SignedWrite: {
            if (m_freeTimes.isEmpty())
                return outcome;
            const auto [date, time] = m_freeTimes.takeFirst();
            const BookingRequest request{.chiefComplaint = QStringLiteral("صداع متكرر"),
                                         .date = date,
                                         .doctorId = m_doctorId,
                                         .patientName = demoName,
                                         .patientPhone = demoPhone,
                                         .time = time};
            bookAppointment(state, &context, request, [&outcome](const BookingResult &result) {
                outcome.finished = true;
                if (const auto *failure = std::get_if<Failure>(&result))
                    outcome.text = describeFailure(*failure);
            });
            break;
        }
        case Operation::Upload: {
            MultipartForm form;
            form.fields = {{QStringLiteral("city"), QStringLiteral("إب")}};
            form.files = {{QStringLiteral("profile_picture"), m_picturePath}};
            readEnvelope<Json>(state.api().patch(QStringLiteral("api/profile/"), form), &context, asIs,
                               FailurePolicy<Json>::error(uploadDefault), keep);
            break;
        }
        case Operation::Renewal:
            readEnvelope<Json>(state.api().get(QStringLiteral("api/profile/")), &context, asIs,
                               FailurePolicy<Json>::error(profileDefault), keep);
            break;
        }
        if (!QTest::qWaitFor([&] { return outcome.finished; }, 20000))
            qWarning("the operation did not finish");
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        m_picturePath = tinyPicture(m_picture);
        QVERIFY(!m_picturePath.isEmpty());

        // Free times of one doctor over the next days, enough for every
        // booking below (each attempt takes a time of its own).
        StateContainer state(m_sandbox.containerOptions());
        ListLoad<Doctor> *doctors = state.shared<DoctorDirectory>()->list();
        doctors->watch();
        QTRY_VERIFY_WITH_TIMEOUT(doctors->isReady(), 15000);
        QVERIFY(!doctors->value().items.isEmpty());
        m_doctorId = doctors->value().items.constFirst().id;
        for (int day = 2; day <= 20 && m_freeTimes.size() < 16; ++day) {
            const QString date = QDate::currentDate().addDays(day).toString(Qt::ISODate);
            LoadOf<QStringList> *free = state.shared<BookingSlots>()->slotsFor(date, m_doctorId);
            free->watch();
            QTRY_VERIFY_WITH_TIMEOUT(!free->isLoading() && free->isReady(), 15000);
            for (const QString &time : free->value())
                m_freeTimes.append({date, time});
        }
        QVERIFY(m_freeTimes.size() >= 16);
    }

    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    void faults_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("expected"); // empty: the operation succeeds
        QTest::addColumn<bool>("sessionKept");

        using enum Operation;
        using enum Fault;
        const QString unreachable = failure_texts::cannotReachServer;
        const QString timedOut = failure_texts::timedOut;
        const QString serverError = failure_texts::serverError;
        const QString notDone = sandboxText(sandbox::text::cannotComplete);
        const QString expired = sandboxText(sandbox::text::sessionExpired);
        const auto row = [](const char *name, Operation operation, Fault fault, const QString &expected, bool kept) {
            QTest::newRow(name) << operation << fault << expected << kept;
        };

        // A read that needs no sign-in: transport failures and refusals are
        // its own; a refused token or renewal never touches it.
        row("read/connection refused", Read, ConnectionRefused, unreachable, true);
        row("read/connect limit", Read, ConnectLimit, timedOut, true);
        row("read/receive limit", Read, ReceiveLimit, timedOut, true);
        row("read/dropped mid-reply", Read, DropMidReply, serverError, true);
        row("read/html 500", Read, Html500, serverError, true);
        row("read/malformed json", Read, MalformedJson, readDefault, true);
        row("read/error envelope", Read, ErrorEnvelope, notDone, true);
        row("read/refused token", Read, RefusedToken, QString(), true);
        row("read/refused renewal", Read, RefusedRenewal, QString(), true);

        // A signed booking by the signed-in patient.
        row("write/connection refused", SignedWrite, ConnectionRefused, unreachable, true);
        row("write/connect limit", SignedWrite, ConnectLimit, timedOut, true);
        row("write/receive limit", SignedWrite, ReceiveLimit, timedOut, true);
        row("write/dropped mid-reply", SignedWrite, DropMidReply, serverError, true);
        row("write/html 500", SignedWrite, Html500, serverError, true);
        row("write/malformed json", SignedWrite, MalformedJson, bookingFailedText(), true);
        row("write/error envelope", SignedWrite, ErrorEnvelope, notDone, true);
        // Renewed, repeated, refused again: the session is not usable.
        row("write/refused token", SignedWrite, RefusedToken, expired, false);
        row("write/refused renewal", SignedWrite, RefusedRenewal, expired, false);

        // A multipart change of the profile with a picture.
        row("upload/connection refused", Upload, ConnectionRefused, unreachable, true);
        row("upload/connect limit", Upload, ConnectLimit, timedOut, true);
        row("upload/receive limit", Upload, ReceiveLimit, timedOut, true);
        row("upload/dropped mid-reply", Upload, DropMidReply, serverError, true);
        row("upload/html 500", Upload, Html500, serverError, true);
        row("upload/malformed json", Upload, MalformedJson, uploadDefault, true);
        row("upload/error envelope", Upload, ErrorEnvelope, notDone, true);
        row("upload/refused token", Upload, RefusedToken, expired, false);
        row("upload/refused renewal", Upload, RefusedRenewal, expired, false);

        // The renewal that a refused access token starts; the server's faults
        // hit the renewal itself. The caller always sees the first refusal.
        // Renewal replies that fail clear the session; a 200 without a new
        // token keeps it. The renewal has no time limits of its own, so a
        // slow one still completes.
        row("renewal/connection refused", Renewal, ConnectionRefused, unreachable, true);
        row("renewal/connect limit", Renewal, ConnectLimit, timedOut, true);
        row("renewal/slower than the receive limit", Renewal, ReceiveLimit, QString(), true);
        row("renewal/dropped mid-reply", Renewal, DropMidReply, expired, false);
        row("renewal/html 500", Renewal, Html500, expired, false);
        row("renewal/malformed json", Renewal, MalformedJson, expired, true);
        row("renewal/error envelope", Renewal, ErrorEnvelope, expired, true);
        row("renewal/refused token", Renewal, RefusedToken, expired, false);
        row("renewal/refused", Renewal, RefusedRenewal, expired, false);
    }
    void faults()
    {
        QFETCH(Operation, operation);
        QFETCH(Fault, fault);
        QFETCH(QString, expected);
        QFETCH(bool, sessionKept);

        const QMap<QString, QString> session = freshSession();
        QVERIFY(!session.isEmpty());
        const QString refresh = session.value(SessionStore::refreshTokenKey);

        // Where the client talks to: the sandbox, a closed port, or a port
        // that accepts connections and stays silent.
        QUrl base = m_sandbox.baseUrl();
        QTcpServer silent;
        if (fault == Fault::ConnectionRefused) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            base = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(probe.serverPort()));
        } else if (fault == Fault::ConnectLimit) {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            base = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort()));
        }
        Patient p(base, m_sandbox, session);
        QVERIFY(p.store);
        if (operation == Operation::Renewal)
            QVERIFY(p.useAccessToken(staleAccess, refresh));
        const QString accessBefore = p.state->session().accessToken().value_or(QString());
        const Json body = faultBody(fault, operation);
        if (!body.is_null())
            QVERIFY(m_sandbox.setFault(body));

        const Outcome outcome = run(operation, p);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.text, expected);

        const QMap<QString, QString> stored = p.store->values();
        const std::optional<QString> inMemory = p.state->session().accessToken();
        // The screens follow the session: signed out exactly when it is gone.
        QCOMPARE(p.state->auth()->isAuthenticated(), sessionKept);
        if (sessionKept) {
            QCOMPARE(stored.value(SessionStore::refreshTokenKey), refresh);
            QCOMPARE(stored.value(SessionStore::userIdKey), QStringLiteral("1"));
            QVERIFY(p.state->session().isSignedIn());
            QCOMPARE(stored.value(SessionStore::accessTokenKey), *inMemory);
            // Only a renewal that went through replaces the access token.
            const bool renewed = operation == Operation::Renewal && expected.isEmpty();
            QCOMPARE(*inMemory != accessBefore, renewed);
        } else {
            QCOMPARE(stored, (QMap<QString, QString>()));
            QVERIFY(!p.state->session().isSignedIn());
        }
    }

    // A sign-out while a renewal is on its way: the renewal's answer, which
    // comes after it, must not bring the session back.
    void signOutDuringARenewalStaysSignedOut()
    {
        const QMap<QString, QString> session = freshSession();
        QVERIFY(!session.isEmpty());
        Patient p(m_sandbox.baseUrl(), m_sandbox, session);
        QVERIFY(p.state->auth()->isAuthenticated());
        QVERIFY(p.useAccessToken(staleAccess, session.value(SessionStore::refreshTokenKey)));
        QVERIFY(m_sandbox.setFault({{"delay_ms", 2000}, {"paths", {"api/token/refresh/"}}}));
        QVERIFY(m_sandbox.clearRequests());

        QObject context;
        bool finished = false;
        p.state->api().get(QStringLiteral("api/profile/"))->onFinished(&context, [&](const ApiCall &) {
            finished = true;
        });
        // The refusal has been sent; give the client a moment to start the
        // renewal, which the server holds for two seconds, then sign out.
        QTRY_VERIFY_WITH_TIMEOUT(m_sandbox.requests().size() == 1, 10000);
        QTest::qWait(300);
        bool signedOut = false;
        p.state->auth()->logout([&] { signedOut = true; });
        QTRY_VERIFY_WITH_TIMEOUT(signedOut, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(finished, 15000);
        // The renewal has been answered by now (the call waited for it).
        const Json log = m_sandbox.requests();
        QVERIFY(std::any_of(log.begin(), log.end(),
                            [](const Json &r) { return r.value("path", "").find("token/refresh") != std::string::npos; }));
        QCOMPARE(p.store->values(), (QMap<QString, QString>()));
        QVERIFY(!p.state->session().isSignedIn());
        QVERIFY(!p.state->auth()->isAuthenticated());
    }

    // A host or query value that holds "cors" does not turn a refusal into
    // the connection text: the network layer names the whole address in its
    // description, and describeFailure looks past it.
    void corsInTheAddressIsNotAConnectionFailure()
    {
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {"api/public/doctors/"}}}));
        Patient p(m_sandbox.baseUrl(), m_sandbox, {});
        Outcome outcome;
        QObject context;
        readEnvelope<Json>(p.state->api().get(QStringLiteral("api/public/doctors/"),
                                              {{QStringLiteral("q"), QStringLiteral("cors")},
                                               {QStringLiteral("specialty"), QStringLiteral("xmlhttprequest")}}),
                           &context, [](const Json &data) { return std::optional<Json>(data); },
                           FailurePolicy<Json>::error(readDefault),
                           [&outcome](const std::variant<Json, Failure> &result) { keepOutcome(outcome, result); });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.finished, 15000);
        QCOMPARE(outcome.text, failure_texts::serverError);
    }

    // Twenty requests of the signed-in patient leave at once with an access
    // token the server refuses. With a working renewal there is one renewal,
    // and each request is repeated once with the new token; with a refused
    // renewal all twenty fail with the same text and the session is cleared.
    void renewalStorm_data()
    {
        QTest::addColumn<bool>("renewalRefused");
        QTest::newRow("renewal works") << false;
        QTest::newRow("renewal refused") << true;
    }
    void renewalStorm()
    {
        QFETCH(bool, renewalRefused);
        constexpr int burst = 20;
        const QMap<QString, QString> session = freshSession();
        QVERIFY(!session.isEmpty());
        const QString refresh = session.value(SessionStore::refreshTokenKey);
        Patient p(m_sandbox.baseUrl(), m_sandbox, session);
        QVERIFY(p.useAccessToken(staleAccess, refresh));
        if (renewalRefused)
            QVERIFY(m_sandbox.setFault({{"refresh_reply", "refuse"}}));
        QVERIFY(m_sandbox.clearRequests());

        QList<Outcome> outcomes(burst);
        QObject context;
        for (int i = 0; i < burst; ++i) {
            readEnvelope<Json>(p.state->api().get(QStringLiteral("api/profile/")), &context,
                               [](const Json &data) { return std::optional<Json>(data); },
                               FailurePolicy<Json>::error(profileDefault),
                               [&outcomes, i](const std::variant<Json, Failure> &result) {
                                   keepOutcome(outcomes[i], result);
                               });
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(outcomes.cbegin(), outcomes.cend(),
                                             [](const Outcome &o) { return o.finished; }),
                                 30000);

        const Json log = m_sandbox.requests();
        int renewals = 0;
        QList<Json> refused;
        QList<Json> answered;
        for (const Json &entry : log) {
            const std::string path = entry.at("path").get<std::string>();
            if (path == "api/token/refresh/")
                ++renewals;
            else if (path == "api/profile/")
                (entry.at("status") == 401 ? refused : answered).append(entry);
        }
        QCOMPARE(renewals, 1);
        QCOMPARE(refused.size(), burst);
        for (const Json &entry : refused)
            QCOMPARE(entry.at("headers").value("authorization", std::string()),
                     "Bearer " + staleAccess.toStdString());

        if (renewalRefused) {
            const QString expired = sandboxText(sandbox::text::sessionExpired);
            for (const Outcome &outcome : outcomes)
                QCOMPARE(outcome.text, expired);
            QCOMPARE(answered.size(), 0);
            QCOMPARE(p.store->values(), (QMap<QString, QString>()));
            QVERIFY(!p.state->session().isSignedIn());
            return;
        }
        for (const Outcome &outcome : outcomes)
            QCOMPARE(outcome.text, QString());
        const QString renewed = p.state->session().accessToken().value_or(QString());
        QVERIFY(!renewed.isEmpty());
        QVERIFY(renewed != staleAccess);
        QCOMPARE(p.store->values().value(SessionStore::accessTokenKey), renewed);
        QCOMPARE(answered.size(), burst);
        for (const Json &entry : answered) {
            QCOMPARE(entry.at("status").get<int>(), 200);
            QCOMPARE(entry.at("headers").value("authorization", std::string()), "Bearer " + renewed.toStdString());
        }
    }
};

QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
