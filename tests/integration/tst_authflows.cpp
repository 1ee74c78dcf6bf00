// Sign-in, registration and sign-out against the sandbox server.
#include "FakeHttpServer.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/GoogleAccountClient.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// A Google client whose outcomes the test decides.
class ScriptedGoogle : public QObject, public GoogleAccountClient
{
public:
    // Outcomes are taken from the front, one for each signIn(). A test must fill the list before
    // it starts the sign-in; with an empty list the sign-in stays open.
    QList<GoogleSignInOutcome> script; // one per sign-in
    Done pending;                      // the sign-in in progress
    int signOuts = 0;

    void signIn(Done done) override
    {
        // With nothing scripted the callback is parked and the sign-in counts as running until
        // signOut() ends it. One callback is held at a time, so a second signIn() without a
        // signOut() between them would replace the first.
        if (script.isEmpty()) {
            pending = std::move(done);
            return;
        }
        const GoogleSignInOutcome outcome = script.takeFirst();
        // The outcome arrives from the event loop, after signIn() has returned, so the caller
        // isn't re-entered halfway through its own start. Passing this as context drops the call
        // if the client is destroyed first.
        QTimer::singleShot(0, this, [done = std::move(done), outcome] { done(outcome); });
    }
    void signOut() override
    {
        ++signOuts;
        // The exchange empties pending at once, though the cancellation is delivered later. A
        // sign-in started straight after signOut() can therefore park its own callback without the
        // old cancellation reaching it.
        if (pending) {
            // Like the real client: the running sign-in ends as cancelled, later.
            QTimer::singleShot(0, this, [done = std::exchange(pending, {})] { done({}); });
        }
    }
};

// A complete client over its own StateContainer, with a memory store and a scripted Google client
// in place of the real ones. The helpers turn the service's callbacks into blocking calls by
// running the event loop until the callback arrives. The factories capture this, so a Client must
// stay at the address where it was built.
struct Client
{
    explicit Client(const QUrl &base, const QByteArray &key, const QSslConfiguration &tls,
                    ScriptedGoogle **googleOut = nullptr)
    {
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.signingKey = key;
        options.api.tls = tls;
        // The assignment both keeps the pointer for the tests and hands the store to the
        // container. The parent passed in owns the object, so the Client must not delete it.
        options.makeStore = [this](QObject *parent) { return store = new MemorySecureStore(parent); };
        options.makeGoogle = [this](const ApiConfig &, QObject *parent) {
            // ScriptedGoogle has no constructor that takes a parent, so ownership is set in a
            // second step.
            google = new ScriptedGoogle;
            google->setParent(parent);
            return google;
        };
        state = std::make_unique<StateContainer>(std::move(options));
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        // The start-up check of the stored session ends here, before the test acts, so its outcome
        // can't be mistaken for that of a later sign-in. The spy is attached before the event loop
        // runs again.
        checked.wait(5000);
        if (googleOut)
            *googleOut = google;
    }

    // Returns whether the callback came within 15 seconds; the outcome itself goes into *result.
    // This keeps a refused sign-in apart from one that hangs. The caller's optional must outlive
    // the callback.
    bool google_(std::optional<bool> *result)
    {
        auth->signInWithGoogle([result](bool ok) { *result = ok; });
        return QTest::qWaitFor([&] { return result->has_value(); }, 15000);
    }

    // False stands for a refusal as well as for no answer within 15 seconds. A test that has to
    // tell the two apart also looks at errorMessage().
    bool login(const QString &phone, const QString &password)
    {
        std::optional<bool> result;
        auth->login(phone, password, [&](bool ok) { result = ok; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
            return false;
        return *result;
    }
    bool registerPatient(const QString &first, const QString &last, const QString &phone, const QString &password)
    {
        std::optional<bool> result;
        // The arguments are strings, so a swapped pair would compile unnoticed. The gender is
        // fixed to F and shows up in the body that registrationThenAutomaticLogin() compares.
        auth->registerPatient(first, QStringLiteral("F"), last, password, phone, [&](bool ok) { result = ok; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
            return false;
        return *result;
    }

    std::unique_ptr<StateContainer> state;
    // These initialisers run before the constructor's body, so they don't wipe out the pointers
    // that the factories store there.
    MemorySecureStore *store = nullptr;
    ScriptedGoogle *google = nullptr;
    AuthService *auth = nullptr;
};

} // namespace

// Tests that need real accounts share one sandbox process, while tests that need an exact reply
// start a FakeHttpServer of their own. Each test builds a new Client with an empty store, so no
// sign-in carries over from one to the next.
class TestAuthFlows : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // The Client is returned as a prvalue and so is built directly in the caller's variable.
    // Storing it in a local and moving it out would leave the captured this in the factories
    // pointing at the old object.
    Client client() { return Client(m_sandbox.baseUrl(), m_sandbox.signingKey().toUtf8(), test::SandboxProcess::tlsConfiguration()); }

private slots:
    // If this check fails, Qt Test runs none of the test functions, so they needn't check the
    // sandbox again.
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        // Runs before each test and each data row. A fault left by
        // registrationWhoseLoginFailsStaysSignedOut() would break later sign-ins, and old log
        // entries would upset the tests that count requests or read the log by position.
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    void loginSucceeds()
    {
        Client c = client();
        // The outer spaces, the country code, the inner space and the hyphens go: " +967
        // 77-423-4456 " becomes 774234456, which is what the store and the request body must hold.
        QVERIFY(c.login(QStringLiteral(" +967 77-423-4456 "), QStringLiteral("774234456")));
        QVERIFY(c.auth->isAuthenticated());
        QVERIFY(!c.auth->isLoading());
        QCOMPARE(c.auth->state().user()->fullName, QStringLiteral("أحمد العبسي"));
        const auto stored = c.store->values();
        // The exact count makes this test notice a key added to or dropped from the stored
        // session, not just a wrong value.
        QCOMPARE(stored.size(), 5);
        QCOMPARE(stored.value(SessionStore::phoneKey), QStringLiteral("774234456"));
        QCOMPARE(stored.value(SessionStore::fullNameKey), QStringLiteral("أحمد العبسي"));
        QVERIFY(!stored.value(SessionStore::accessTokenKey).isEmpty());
        // The number is sent normalised; the password as typed.
        const Json log = m_sandbox.requests();
        // The log keeps a request body as a string inside its own JSON, so it has to be parsed a
        // second time. The test relies on the sign-in being the last request logged.
        const Json body = Json::parse(log.back().at("body").get<std::string>());
        QCOMPARE(QString::fromStdString(body.at("username")), QStringLiteral("774234456"));
    }

    void passwordIsSentAsTyped()
    {
        Client c = client();
        // The same digits without spaces are the right password in loginSucceeds(). The refusal
        // shows that the spaces reached the server and were not trimmed on the way, as they are
        // for the phone.
        QVERIFY(!c.login(QStringLiteral("774234456"), QStringLiteral(" 774234456 ")));
        const Json body = Json::parse(m_sandbox.requests().back().at("body").get<std::string>());
        QCOMPARE(QString::fromStdString(body.at("password")), QStringLiteral(" 774234456 "));
    }

    void wrongPasswordShowsTheServersMessage()
    {
        Client c = client();
        QVERIFY(!c.login(QStringLiteral("774234456"), QStringLiteral("wrong-password")));
        QVERIFY(!c.auth->isAuthenticated());
        QVERIFY(!c.auth->isLoading());
        QCOMPARE(c.auth->errorMessage(), QStringLiteral("بيانات الدخول غير صحيحة"));
        QVERIFY(c.store->values().isEmpty());
        // The next attempt clears the message.
        QVERIFY(c.login(QStringLiteral("774234456"), QStringLiteral("774234456")));
        QVERIFY(c.auth->errorMessage().isEmpty());
    }

    void replyWithoutProfileStillSignsIn()
    {
        // Declared before the client and so destroyed after it: the server is there for as long as
        // the client may have a request open.
        test::FakeHttpServer fake;
        fake.enqueue({200, R"({"status":"success","data":{"access":"A1","refresh":"R1"}})"});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        QVERIFY(c.login(QStringLiteral("0771234567"), QStringLiteral("secret1")));
        QVERIFY(c.auth->isAuthenticated());
        // user() is empty while signed out, so the check above has to come before this
        // dereference.
        const UserProfile user = *c.auth->state().user();
        QCOMPARE(user.fullName, QStringLiteral("مريض قيلورا"));
        QCOMPARE(user.id, qint64(0));
        // The reply names no phone, so the typed one is stored in its short form: 0771234567 loses
        // its leading zero and becomes 771234567.
        QCOMPARE(c.store->values().value(SessionStore::phoneKey), QStringLiteral("771234567"));
        QCOMPARE(c.store->values().value(SessionStore::accessTokenKey), QStringLiteral("A1"));
    }

    void nonSuccessEnvelopeUsesItsMessageOrTheDefault_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("expected");
        // Both rows are sent with HTTP 200. The status inside the envelope decides the outcome,
        // not the HTTP code.
        QTest::newRow("message") << QByteArray(R"({"status":"error","message":"الحساب موقوف"})") << "الحساب موقوف";
        // The default is the same text that the sandbox sends for a wrong password, so it takes
        // the row above, with its different text, to prove that the server's message is used.
        QTest::newRow("no message") << QByteArray(R"({"status":"error"})") << "بيانات الدخول غير صحيحة";
    }
    void nonSuccessEnvelopeUsesItsMessageOrTheDefault()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, expected);
        test::FakeHttpServer fake;
        fake.enqueue({200, reply});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        QVERIFY(!c.login(QStringLiteral("771234567"), QStringLiteral("secret1")));
        QCOMPARE(c.auth->errorMessage(), expected);
    }

    void registrationThenAutomaticLogin()
    {
        Client c = client();
        // The first name is trimmed and the phone shortened: "+967 73 111 2233" is registered as
        // 731112233, with the country code in a field of its own.
        QVERIFY(c.registerPatient(QStringLiteral(" منى "), QStringLiteral("الشامي"), QStringLiteral("+967 73 111 2233"),
                                  QStringLiteral("secret12")));
        QVERIFY(c.auth->isAuthenticated());
        const Json log = m_sandbox.requests();
        // Two requests, in this order: the registration, then the sign-in with the same phone and
        // password. The checks below read them by position.
        QCOMPARE(log.size(), 2u);
        const Json reg = Json::parse(log[0].at("body").get<std::string>());
        // The raw bytes are compared, so the order of the keys is fixed along with their values.
        // Reordering the fields in the client fails here even though the JSON would mean the same.
        QCOMPARE(QByteArray::fromStdString(log[0].at("body").get<std::string>()),
                 QByteArray(R"({"role":"PATIENT","first_name":"منى","last_name":"الشامي","phone":"731112233",)"
                            R"("phone_code":"+967","password":"secret12","gender":"F"})"));
        const Json login = Json::parse(log[1].at("body").get<std::string>());
        QCOMPARE(QString::fromStdString(login.at("username")), QStringLiteral("731112233"));
        QCOMPARE(c.store->values().value(SessionStore::phoneKey), QStringLiteral("731112233"));
    }

    void duplicateRegistrationShowsTheServersMessage()
    {
        Client c = client();
        // This number already has an account; loginSucceeds() signs in with it.
        QVERIFY(!c.registerPatient(QStringLiteral("أحمد"), QStringLiteral("العبسي"), QStringLiteral("774234456"),
                                   QStringLiteral("secret12")));
        QVERIFY(!c.auth->isAuthenticated());
        QCOMPARE(c.auth->errorMessage(), QStringLiteral("رقم الهاتف مسجل مسبقاً"));
        // One request means that the refused registration was not followed by the automatic
        // sign-in.
        QCOMPARE(m_sandbox.requests().size(), 1u);
    }

    void registrationWhoseLoginFailsStaysSignedOut()
    {
        // The fault covers the token path alone, so the registration goes through and the sign-in
        // after it gets an error envelope. The overall result must then be false, with nothing
        // stored.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {"api/token/"}}}));
        Client c = client();
        QVERIFY(!c.registerPatient(QStringLiteral("ليلى"), QStringLiteral("سعيد"), QStringLiteral("781234987"),
                                   QStringLiteral("secret12")));
        QVERIFY(!c.auth->isAuthenticated());
        QVERIFY(!c.auth->isLoading());
        QVERIFY(!c.auth->errorMessage().isEmpty());
        QVERIFY(c.store->values().isEmpty());
    }

    void logoutRemovesTheStoredKeys()
    {
        Client c = client();
        QVERIFY(c.login(QStringLiteral("774234456"), QStringLiteral("774234456")));
        // Checked first so that the empty store after the sign-out proves a removal.
        QCOMPARE(c.store->values().size(), 5);
        bool done = false;
        c.auth->logout([&] { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(c.store->values().isEmpty());
        QVERIFY(!c.auth->isAuthenticated());
        QVERIFY(!c.auth->state().user());
        // The shown state, its profile and the session that holds the tokens are separate, so each
        // is checked by itself.
        QVERIFY(!c.state->session().isSignedIn());
    }

    void googleOutcomes_data()
    {
        using Kind = GoogleSignInOutcome::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("idToken");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QString>("errorMessage");
        QTest::addColumn<QByteArray>("serverReply"); // empty: no request expected
        // Rows with an empty serverReply carry 0 here as a filler; it is not sent, because no
        // reply is queued for them.
        QTest::addColumn<int>("serverStatus");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("shown");
        // The profile has no phone on purpose of the check in googleOutcomes(): a missing phone is
        // stored as empty.
        const QByteArray success = R"({"status":"success","data":{"access":"GA","refresh":"GR",)"
                                   R"("user_profile":{"id":77,"full_name":"سارة الحكيمي","email":"s@example.com"}}})";
        QTest::newRow("success") << int(Kind::IdToken) << "id-token" << "" << "" << success << 200 << true << "";
        QTest::newRow("cancelled") << int(Kind::Cancelled) << "" << "" << "" << QByteArray() << 0 << false << "";
        QTest::newRow("provider message") << int(Kind::ProviderError) << "" << "invalid_grant" << "Code expired" << QByteArray()
                                          << 0 << false << "Code expired";
        QTest::newRow("provider without message") << int(Kind::ProviderError) << "" << "server_error" << "" << QByteArray()
                                                  << 0 << false << "خطأ في الدخول بواسطة Google.";
        // This code has a fixed text of its own, and the provider's message "x" must not be shown.
        // Other codes show the provider's message, or a general text when it is empty.
        QTest::newRow("sign_in_failed")
            << int(Kind::ProviderError) << "" << "sign_in_failed" << "x" << QByteArray() << 0 << false
            << "خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.";
        // An outcome that claims a token but carries an empty one must fail in the client, before
        // the server is asked.
        QTest::newRow("no id token") << int(Kind::IdToken) << "" << "" << "" << QByteArray() << 0 << false
                                     << "فشل الحصول على رمز المصادقة من Google.";
        QTest::newRow("server refuses") << int(Kind::IdToken) << "bad" << "" << ""
                                        << QByteArray(R"({"status":"error","message":"رمز Google غير صالح أو منتهي الصلاحية"})")
                                        << 401 << false << "رمز Google غير صالح أو منتهي الصلاحية";
        QTest::newRow("server without message") << int(Kind::IdToken) << "bad" << "" << ""
                                                << QByteArray(R"({"status":"error"})") << 200 << false
                                                << "فشلت عملية المصادقة بواسطة Google لدى الخادم";
    }
    void googleOutcomes()
    {
        QFETCH(int, kind);
        QFETCH(QString, idToken);
        QFETCH(QString, errorCode);
        QFETCH(QString, errorMessage);
        QFETCH(QByteArray, serverReply);
        QFETCH(int, serverStatus);
        QFETCH(bool, signedIn);
        QFETCH(QString, shown);
        test::FakeHttpServer fake;
        if (!serverReply.isEmpty())
            fake.enqueue({serverStatus, serverReply});
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        // The fields are kind, token, error code and message, in that order. Without this entry
        // the sign-in would be parked and google_() would run into its time limit.
        c.google->script.append({GoogleSignInOutcome::Kind(kind), idToken, errorCode, errorMessage});
        std::optional<bool> result;
        QVERIFY(c.google_(&result));
        QCOMPARE(*result, signedIn);
        QCOMPARE(c.auth->isAuthenticated(), signedIn);
        QVERIFY(!c.auth->isLoading());
        QCOMPARE(c.auth->errorMessage(), shown);
        QCOMPARE(c.google->signOuts, 1); // signed out first: the account chooser is shown
        QCOMPARE(fake.requests().size(), serverReply.isEmpty() ? 0 : 1);
        if (signedIn) {
            // The success row is the one that signs in, so its literal token can be expected here.
            QCOMPARE(fake.requests().first().body, QByteArray(R"({"id_token":"id-token","role":"PATIENT"})"));
            QCOMPARE(c.auth->state().user()->fullName, QStringLiteral("سارة الحكيمي"));
            // value() gives an empty string for a missing key too, so this accepts both an absent
            // phone and an empty one.
            QCOMPARE(c.store->values().value(SessionStore::phoneKey), QString()); // the profile's phone, no fallback
            QCOMPARE(c.store->values().value(SessionStore::userIdKey), QStringLiteral("77"));
        }
    }

    void aStaleGoogleCancellationIsIgnored()
    {
        test::FakeHttpServer fake;
        Client c(fake.baseUrl(), "k", QSslConfiguration::defaultConfiguration());
        // The first sign-in never finishes; the second ends it and waits too.
        c.auth->signInWithGoogle();
        // The second call must find a sign-in already running at the Google client, or there would
        // be nothing to cancel and the test would prove nothing.
        QTRY_VERIFY(c.google->pending);
        // This signs out first, which queues the cancellation of the first attempt, and then parks
        // a callback of its own.
        c.auth->signInWithGoogle();
        QTest::qWait(50); // the first attempt's late "cancelled" arrives
        // Still loading means that the late cancellation did not end the second attempt. A fixed
        // wait is used above because an ignored result leaves no signal to wait for.
        QVERIFY(c.auth->isLoading());
    }

    void adoptedSessionSignsIn()
    {
        Client c = client();
        UserProfile profile;
        profile.id = 12;
        profile.fullName = QStringLiteral("زائر");
        profile.phone = QStringLiteral("779998887");
        // An empty text means success, so the variable starts with a different value to show that
        // the callback has not run yet.
        QString error = QStringLiteral("pending");
        c.auth->adoptSession(QStringLiteral("A"), QStringLiteral("R"), profile, [&](QString e) { error = e; });
        QTRY_VERIFY(error != QStringLiteral("pending"));
        QVERIFY(error.isEmpty());
        QVERIFY(c.auth->isAuthenticated());
        QCOMPARE(c.store->values().value(SessionStore::userIdKey), QStringLiteral("12"));
        QCOMPARE(c.store->values().value(SessionStore::refreshTokenKey), QStringLiteral("R"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestAuthFlows)
#include "tst_authflows.moc"
