// Restoring the stored session at start-up, against the sandbox server.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

// Signs in once to get real tokens, then starts a new container per test with chosen stored values
// and looks at what the start-up check makes of them. The stored name differs from the server's,
// which shows where a profile came from.
class TestAuthService : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Tokens issued by the sandbox, set once in initTestCase() and shared by the tests, so a test
    // must not make the server invalidate them for good.
    QString m_access;
    QString m_refresh;

    std::unique_ptr<StateContainer> container(const QUrl &base, const QMap<QString, QString> &stored,
                                              MemorySecureStore **storeOut = nullptr)
    {
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.signingKey = m_sandbox.signingKey().toUtf8();
        options.api.tls = test::SandboxProcess::tlsConfiguration();
        // Short limits let the check of an unanswering server end well inside the 15 seconds that
        // waitChecked() allows.
        options.api.connectTimeout = std::chrono::seconds(3);
        options.api.receiveTimeout = std::chrono::seconds(3);
        MemorySecureStore *made = nullptr;
        // made is captured by reference, so the factory has to run before this function returns;
        // the session() call below sees to that. The values are set inside the factory so that the
        // store is filled before anyone reads it.
        options.makeStore = [&made, stored](QObject *parent) {
            made = new MemorySecureStore(parent);
            made->setValues(stored);
            return made;
        };
        auto state = std::make_unique<StateContainer>(std::move(options));
        state->session(); // creates the store
        if (storeOut)
            *storeOut = made;
        return state;
    }

    // The same five keys that a sign-in writes. The id is kept as text, "31", and must come back
    // as the number 31.
    QMap<QString, QString> storedSession() const
    {
        return {{SessionStore::accessTokenKey, m_access},
                {SessionStore::refreshTokenKey, m_refresh},
                {SessionStore::userIdKey, QStringLiteral("31")},
                {SessionStore::fullNameKey, QStringLiteral("أحمد المخزّن")},
                {SessionStore::phoneKey, QStringLiteral("774234456")}};
    }

    static void waitChecked(AuthService *auth)
    {
        // Call this straight after auth(), before the event loop runs, or the signal may already
        // have gone by. A failed QVERIFY here leaves just this helper: the test is marked as
        // failed but continues.
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        QVERIFY(checked.wait(15000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        const Json tokens = m_sandbox.signIn(QStringLiteral("774234456"), QStringLiteral("774234456"));
        m_access = QString::fromStdString(tokens.value("access", ""));
        m_refresh = QString::fromStdString(tokens.value("refresh", ""));
        QVERIFY(!m_access.isEmpty());
    }

    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    // A sign-in that the server accepts while the keyring refuses writes: the
    // patient is shown signed out, and no token is left in memory for the
    // next request to carry.
    void signInThatCannotBeStoredLeavesNoToken()
    {
        MemorySecureStore *store = nullptr;
        auto state = container(m_sandbox.baseUrl(), {}, &store);
        AuthService *auth = state->auth();
        waitChecked(auth);
        // Set after the start-up check, so the writes that fail are those of the sign-in below.
        store->setWriteFailure(QStringLiteral("The keyring is locked"));
        QSignalSpy finished(auth, &AuthService::loginFinished);
        auth->submitLogin(QStringLiteral("774234456"), QStringLiteral("774234456"));
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!auth->isAuthenticated());
        QVERIFY(!auth->state().user());
        QVERIFY(!auth->state().isLoading());
        QCOMPARE(auth->state().errorMessage().value_or(QString()), QStringLiteral("تعذر حفظ الجلسة على هذا الجهاز."));
        QVERIFY(!state->session().isSignedIn());
        QVERIFY(store->values().isEmpty());

        // The next request, answered by the server, carries no bearer token.
        QVERIFY(m_sandbox.clearRequests());
        // The earlier log was cleared, so the single entry below is this request and not the
        // sign-in.
        QSignalSpy answered(state->api().get(QStringLiteral("api/public/branding/")), &ApiCall::finished);
        QVERIFY(answered.wait(15000));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QVERIFY(!log[0].at("headers").contains("authorization"));
    }

    void withoutTokenNoRequestIsMade()
    {
        auto state = container(m_sandbox.baseUrl(), {});
        AuthService *auth = state->auth();
        waitChecked(auth);
        QVERIFY(!auth->isAuthenticated());
        QVERIFY(!auth->state().user());
        QCOMPARE(m_sandbox.requests().size(), 0u);
    }

    void storedTokenIsCheckedWithTheServer()
    {
        auto state = container(m_sandbox.baseUrl(), storedSession());
        AuthService *auth = state->auth();
        waitChecked(auth);
        QVERIFY(auth->isAuthenticated());
        // The server's name, not the stored one, shows that the reply replaced the stored profile.
        QCOMPARE(auth->state().user()->fullName, QStringLiteral("أحمد العبسي"));
        QCOMPARE(auth->state().user()->phone, QStringLiteral("774234456"));
        const Json log = m_sandbox.requests();
        QCOMPARE(log.size(), 1u);
        QCOMPARE(QString::fromStdString(log[0].at("headers").at("authorization")), "Bearer " + m_access);
    }

    void unreachableServerSignsInFromStorage()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // The system picked a free port for the probe. It must be read before close(), since a
        // server that isn't listening reports port 0; afterwards connections to it are refused.
        const QUrl closed(QStringLiteral("https://127.0.0.1:%1/").arg(probe.serverPort()));
        probe.close();
        auto state = container(closed, storedSession());
        AuthService *auth = state->auth();
        waitChecked(auth);
        QVERIFY(auth->isAuthenticated());
        const UserProfile user = *auth->state().user();
        QCOMPARE(user.fullName, QStringLiteral("أحمد المخزّن"));
        QCOMPARE(user.id, qint64(31));
        QCOMPARE(user.phone, QStringLiteral("774234456"));
        // The store has no user name, email or gender. The phone stands in for the user name, the
        // email stays empty and the gender falls back to M.
        QCOMPARE(user.username, QStringLiteral("774234456"));
        QCOMPARE(user.email, QString());
        QCOMPARE(user.gender, QStringLiteral("M"));
    }

    void envelopeWithoutSuccessSignsOutAndKeepsTheKeys()
    {
        // The server is reached but answers without success, which signs the patient out. An
        // unreachable server, by contrast, leaves the stored session signed in.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {"api/profile/"}}}));
        MemorySecureStore *store = nullptr;
        auto state = container(m_sandbox.baseUrl(), storedSession(), &store);
        AuthService *auth = state->auth();
        waitChecked(auth);
        QVERIFY(!auth->isAuthenticated());
        // The whole map is compared, so the tokens survive and a later start can try them again.
        QCOMPARE(store->values(), storedSession());
    }

    void refusedRenewalClearsTheStoreThenUsesThePlaceholder()
    {
        // The access token is refused and so is its renewal. That empties the store before the
        // profile is read from it, which leaves the placeholder name, an empty phone and id 0.
        QVERIFY(m_sandbox.setFault({{"refuse_tokens", true}, {"refresh_reply", "refuse"}}));
        MemorySecureStore *store = nullptr;
        auto state = container(m_sandbox.baseUrl(), storedSession(), &store);
        AuthService *auth = state->auth();
        waitChecked(auth);
        QVERIFY(auth->isAuthenticated());
        const UserProfile user = *auth->state().user();
        QCOMPARE(user.fullName, QStringLiteral("مريض قيلورا"));
        QCOMPARE(user.phone, QString());
        QCOMPARE(user.id, qint64(0));
        QVERIFY(store->values().isEmpty());
        // Here the service reports signed in while the session holds no token. The two are
        // separate states, and neither may be derived from the other.
        QVERIFY(!state->session().isSignedIn());
    }
};

QTEST_MAIN(TestAuthService)
#include "tst_authservice.moc"
