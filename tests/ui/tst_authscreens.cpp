// The sign-in and registration screens in a real window (offscreen) against
// the sandbox: field messages, the snack bar, the spinner, the error box and
// the way home after a success.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/api/ApiCall.h"
#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Runs the sign-in and registration screens inside a complete application window, with a sandbox
// process answering its requests. A test opens a harness on a location, fills fields and presses
// buttons found by objectName, then compares item properties, the router's location and the
// sandbox's request log. One sandbox serves the whole run, so its fault and log are cleared before
// each data row. To show that nothing was sent, a test first makes a later request through the
// same client and counts the log after that has been answered.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// The screen on top and the controls on it, by objectName.
struct Screen
{
    test::QuickHarness &h;
    QQuickItem *find(const char *name) const { return test::itemNamed(h.screen(), QString::fromLatin1(name)); }
    void type(const char *field, const QString &text) const
    {
        // QVERIFY2 expands to a plain return, so this helper has to return void. On a missing
        // field it leaves the helper only: the failure is recorded and the calling test runs on.
        QQuickItem *f = find(field);
        QVERIFY2(f, field);
        // The text is assigned as a whole, with no key events, so a test sees how the screen
        // treats the finished value.
        f->setProperty("text", text);
    }
    QString error(const char *field) const { return find(field)->property("errorText").toString(); }
    void click(const char *button) const { test::click(find(button)); }
};

// The current data row's name, for a file name.
QString rowName()
{
    // The row "72 prefix, 5 characters" gives "72-prefix-5-characters": the comma is dropped
    // first, then each space becomes a hyphen.
    return QString::fromLatin1(QTest::currentDataTag()).remove(u',').replace(u' ', u'-');
}

} // namespace

class TestAuthScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // Requests of the sign-in and registration endpoints (the branding
    // request of the start is not one of them).
    size_t authRequests()
    {
        size_t count = 0;
        for (const auto &entry : m_sandbox.requests()) {
            const std::string path = entry.at("path").get<std::string>();
            // Logged paths carry no leading slash, so the prefixes have none either.
            // "api/public/branding/" matches neither, which is why roundTrip() does not disturb
            // the count.
            if (path.starts_with("api/token/") || path.starts_with("api/auth/"))
                ++count;
        }
        return count;
    }

    // A request through the application's own client, answered by the
    // sandbox: a request that a screen sent before it has reached the server
    // by the time this returns.
    static bool roundTrip(test::QuickHarness &h)
    {
        ApiCall *call = h.state().api().get(QStringLiteral("api/public/branding/"));
        QSignalSpy finished(call, &ApiCall::finished);
        // Just the arrival of the signal counts, not what the reply says. After ten seconds
        // without it the result is false and the caller's QVERIFY fails.
        return finished.wait(10000);
    }

    std::unique_ptr<test::QuickHarness> open(const QString &location)
    {
        // The harness needs the sandbox's own signing key and TLS configuration along with its
        // address. A null return means that the window did not load, so callers check the pointer
        // before using it.
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), QMap<QString, QString>{}, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(900, 1200);
        // Going home first puts a page beneath the pushed one. The success test relies on this
        // when it expects to end at /home with a depth of 0.
        h->router()->go("/home");
        h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can take a running
    // sandbox for granted.
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        // init() runs before each data row as well. A fault left unused or a request logged by an
        // earlier row would otherwise change what the next one sees.
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }

    void loginFieldMessages_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("phoneError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("empty") << "" << "" << "يرجى إدخال رقم الهاتف" << "كلمة المرور لا تقل عن 6 خانات";
        // The number has nine digits and starts with 7, yet is refused for its second digit. Five
        // characters are one short of the password limit; the next row has exactly six and passes.
        QTest::newRow("72 prefix, 5 characters") << "721234567" << "12345" << "يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7"
                                                 << "كلمة المرور لا تقل عن 6 خانات";
        QTest::newRow("valid, 6 characters") << "+967 77 423 4456" << "123456" << "" << "";
    }
    void loginFieldMessages()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        auto h = open("/login");
        QVERIFY(h);
        Screen s{*h};
        s.type("phoneField", phone);
        s.type("passwordField", password);
        s.click("loginButton");
        // Compared straight after the click without waiting, so the screen has to set its messages
        // while it handles the press.
        QTEST(s.error("phoneField"), "phoneError");
        QTEST(s.error("passwordField"), "passwordError");
        h->shots(QStringLiteral("login-") + rowName());
        const bool valid = s.error("phoneField").isEmpty() && s.error("passwordField").isEmpty();
        // The round trip comes before the count: for a refused form the expected 0 would match at
        // once, even with a wrongly sent request still on its way.
        QVERIFY(roundTrip(*h));
        QTRY_COMPARE(authRequests(), valid ? size_t(1) : size_t(0));
    }

    void spinnerWhileLoadingThenTheErrorBox()
    {
        // The 1.2 second delay holds the loading state long enough to inspect the spinner and the
        // disabled buttons. It applies to one token request.
        QVERIFY(m_sandbox.setFault({{"delay_ms", 1200}, {"paths", {"api/token/"}}, {"times", 1}}));
        auto h = open("/login");
        QVERIFY(h);
        Screen s{*h};
        s.type("phoneField", "774234456");
        s.type("passwordField", "wrong-password");
        s.click("loginButton");
        QTRY_VERIFY(h->state().auth()->isLoading());
        // The pointer is used again after loading ends, so the spinner is expected to be hidden
        // then, not destroyed.
        QQuickItem *spinner = s.find("buttonSpinner");
        QVERIFY(spinner && spinner->isVisible());
        QVERIFY(!s.find("loginButton")->isEnabled());
        QVERIFY(!s.find("googleButton")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!h->state().auth()->isLoading(), 10000);
        QVERIFY(!spinner->isVisible());
        QVERIFY(s.find("loginButton")->isEnabled());
        QVERIFY(s.find("googleButton")->isEnabled());
        QQuickItem *box = s.find("loginErrorBox");
        QVERIFY(box->isVisible());
        QCOMPARE(box->property("text").toString(), QStringLiteral("بيانات الدخول غير صحيحة"));
        h->shots(QStringLiteral("login-refused"));
        // The entered texts stay.
        QCOMPARE(s.find("phoneField")->property("text").toString(), QStringLiteral("774234456"));
        QCOMPARE(h->router()->location(), QStringLiteral("/login"));
    }

    void successGoesHomeWithNoSignInPageBehind_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("fields"); // objectName=text
        QTest::addColumn<QString>("button");
        QTest::newRow("sign in") << "/login" << QStringList{"phoneField=774234456", "passwordField=774234456"}
                                 << "loginButton";
        // This row needs a number that the sandbox does not know yet. 774234456 from the row above
        // would be refused as already registered.
        QTest::newRow("registration") << "/register"
                                      << QStringList{"firstNameField=سلمى", "lastNameField=ناصر",
                                                     "phoneField=779876543", "passwordField=secret12",
                                                     "confirmationField=secret12"}
                                      << "registerButton";
    }
    void successGoesHomeWithNoSignInPageBehind()
    {
        QFETCH(QString, location);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        auto h = open(location);
        QVERIFY(h);
        Screen s{*h};
        // Splits at the first equals sign: "phoneField=774234456" gives the name and the text, and
        // any further equals sign would stay in the text.
        for (const QString &field : fields)
            s.type(field.section(u'=', 0, 0).toLatin1().constData(), field.section(u'=', 1));
        s.click(button.toLatin1().constData());
        // Both conditions are needed: the shell must be back in view, and no sign-in or
        // registration page may remain on the stack.
        QTRY_VERIFY_WITH_TIMEOUT(h->router()->shellShown() && h->router()->depth() == 0, 10000);
        QCOMPARE(h->router()->location(), QStringLiteral("/home"));
        QVERIFY(h->state().auth()->isAuthenticated());
    }

    void registrationFieldMessages_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("5 characters") << "abcde" << "يجب أن لا تقل عن 6 خانات";
        QTest::newRow("6 characters") << "abcdef" << "";
    }
    void registrationFieldMessages()
    {
        QFETCH(QString, password);
        auto h = open("/register");
        QVERIFY(h);
        Screen s{*h};
        // The names and the confirmation stay empty on purpose, so that one press has to produce
        // all the messages together, not just the first one.
        s.type("phoneField", "761234567");
        s.type("passwordField", password);
        s.click("registerButton");
        QCOMPARE(s.error("firstNameField"), QStringLiteral("مطلوب"));
        QCOMPARE(s.error("lastNameField"), QStringLiteral("مطلوب"));
        QCOMPARE(s.error("phoneField"), QStringLiteral("رقم يمني غير صحيح (7x-xxxxxxx)"));
        QTEST(s.error("passwordField"), "passwordError");
        QCOMPARE(s.error("confirmationField"), QStringLiteral("مطلوب"));
        h->shots(QStringLiteral("register-") + rowName());
        QVERIFY(roundTrip(*h));
        // Compared once, without retrying: the round trip has already given a stray request time
        // to be logged.
        QCOMPARE(authRequests(), size_t(0));
    }

    void passwordMismatchShowsTheSnackBar()
    {
        auto h = open("/register");
        QVERIFY(h);
        Screen s{*h};
        s.type("firstNameField", "سلمى");
        s.type("lastNameField", "ناصر");
        s.type("phoneField", "771231231");
        s.type("passwordField", "secret12");
        // Differs from the password in its last character alone and is long enough, so the
        // mismatch is the one thing left to complain about.
        s.type("confirmationField", "secret13");
        s.click("registerButton");
        QTRY_COMPARE(h->snack(), QStringLiteral("كلمات المرور غير متطابقة"));
        QQuickItem *snack = h->item(QStringLiteral("snackBar"));
        QCOMPARE(snack->property("color").value<QColor>(), QColor("#E11D48"));
        QCOMPARE(snack->property("shownFor").toInt(), 4000);
        h->shots(QStringLiteral("register-mismatch"));
        QVERIFY(roundTrip(*h));
        QCOMPARE(authRequests(), size_t(0));
        QCOMPARE(h->router()->location(), QStringLiteral("/register"));
    }

    void registrationErrorBox()
    {
        auto h = open("/register");
        QVERIFY(h);
        Screen s{*h};
        s.type("firstNameField", "أحمد");
        s.type("lastNameField", "العبسي");
        // The number that signs in successfully elsewhere in these tests, so it is taken.
        // Everything else is valid, which lets the form pass its own checks and leaves the refusal
        // to the server.
        s.type("phoneField", "774234456");
        s.type("passwordField", "secret12");
        s.type("confirmationField", "secret12");
        s.click("registerButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.find("registerErrorBox")->isVisible(), 10000);
        QCOMPARE(s.find("registerErrorBox")->property("text").toString(), QStringLiteral("رقم الهاتف مسجل مسبقاً"));
        QCOMPARE(h->router()->location(), QStringLiteral("/register"));
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestAuthScreens)
#include "tst_authscreens.moc"
