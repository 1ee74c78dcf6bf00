// Nothing the patient typed is lost when the server fails: the sign-in and
// booking forms are filled, submitted while the sandbox injects a fault, and
// after the Arabic failure text shows, every field still holds what was
// typed and the session is what it was before.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/booking/BookingForm.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using qelora::test::workingDay;

namespace {

const QString demoPhone = QStringLiteral("774234456");

// What the patient typed: field objectName -> text.
using Typed = QList<QPair<QString, QString>>;

QQuickItem *find(test::QuickHarness &h, const QString &name)
{
    QQuickItem *top = h.screen();
    if (!top)
        return nullptr;
    if (auto *item = top->findChild<QQuickItem *>(name))
        return item;
    return test::itemNamed(top, name);
}

} // namespace

class TestTypedText : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    int m_bookings = 0; // booking rows so far: each takes its own free time

    std::unique_ptr<test::QuickHarness> open(const QString &location, const QMap<QString, QString> &stored)
    {
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(900, 1400);
        h->router()->go("/home");
        h->router()->push(location);
        QTest::qWait(400); // the push transition
        return h;
    }

    // The demo patient's session as the secure store keeps it.
    QMap<QString, QString> signedInStore()
    {
        const auto data = m_sandbox.signIn(demoPhone, demoPhone);
        if (!data.is_object())
            return {};
        return {{SessionStore::accessTokenKey, QString::fromStdString(data.at("access").get<std::string>())},
                {SessionStore::refreshTokenKey, QString::fromStdString(data.at("refresh").get<std::string>())},
                {SessionStore::fullNameKey, QStringLiteral("أحمد العبسي")},
                {SessionStore::phoneKey, demoPhone}};
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
    }
    void cleanup() { QVERIFY(m_sandbox.clearFault()); }

    void typedTextStaysAfterAFailure_data()
    {
        QTest::addColumn<QString>("form");     // "login" or "booking"
        QTest::addColumn<bool>("signedIn");    // a stored session before the form opens
        QTest::addColumn<QString>("fault");    // the sandbox fault while submitting (JSON)
        QTest::addColumn<QString>("shown");    // the Arabic failure text on the form
        QTest::addColumn<bool>("sessionEnds"); // the server refused the session itself

        // The client's own texts, and the server's words where it gave some.
        const QString timedOut = QStringLiteral("انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.");
        const QString serverError = QStringLiteral("حدث خطأ في معالجة طلبك لدى الخادم.");
        const QString refused = QStringLiteral("تعذر تنفيذ الطلب حالياً، يرجى المحاولة لاحقاً");
        const QString expired = QStringLiteral("انتهت صلاحية الجلسة، يرجى تسجيل الدخول مجدداً");
        const QString login = QStringLiteral(R"("paths": ["api/token/"])");
        const QString booking = QStringLiteral(R"("paths": ["api/appointments/"])");
        const auto fault = [](const QString &paths, const char *effect) {
            return QStringLiteral("{%1, %2}").arg(paths, QLatin1String(effect));
        };
        QTest::newRow("sign-in, HTML 500") << "login" << false << fault(login, R"("html500": true)") << serverError << false;
        QTest::newRow("sign-in, error envelope") << "login" << false << fault(login, R"("envelope_error": true)") << refused << false;
        QTest::newRow("sign-in, slow reply") << "login" << false << fault(login, R"("delay_ms": 4000)") << timedOut << false;
        QTest::newRow("sign-in, dropped") << "login" << false << fault(login, R"("drop": true)") << serverError << false;
        QTest::newRow("booking, HTML 500") << "booking" << false << fault(booking, R"("html500": true)") << serverError << false;
        QTest::newRow("booking, error envelope") << "booking" << false << fault(booking, R"("envelope_error": true)") << refused << false;
        QTest::newRow("booking, slow reply") << "booking" << false << fault(booking, R"("delay_ms": 4000)") << timedOut << false;
        QTest::newRow("booking, dropped") << "booking" << false << fault(booking, R"("drop": true)") << serverError << false;
        QTest::newRow("signed-in booking, HTML 500") << "booking" << true << fault(booking, R"("html500": true)") << serverError << false;
        QTest::newRow("signed-in booking, refused tokens") << "booking" << true << fault(booking, R"("refuse_tokens": true)") << expired << true;
    }
    void typedTextStaysAfterAFailure()
    {
        QFETCH(QString, form);
        QFETCH(bool, signedIn);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        QFETCH(bool, sessionEnds);

        const QMap<QString, QString> stored = signedIn ? signedInStore() : QMap<QString, QString>{};
        QVERIFY(!signedIn || !stored.isEmpty());
        const bool login = form == QLatin1String("login");
        const QString location = login ? QStringLiteral("/login") : QStringLiteral("/book?doctorId=1");
        auto h = open(location, stored);
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(h->state().auth()->isAuthenticated() == signedIn, 10000);
        const std::optional<QString> tokenBefore = h->state().session().accessToken();

        Typed typed;
        QString chosenTime;
        BookingForm *booking = nullptr;
        if (login) {
            typed = {{QStringLiteral("phoneField"), QStringLiteral("+967 77 423 4456")},
                     {QStringLiteral("passwordField"), QStringLiteral("كلمة-سر 12345")}};
        } else {
            booking = qobject_cast<BookingForm *>(h->screen()->property("form").value<QObject *>());
            QVERIFY(booking);
            booking->setDate(workingDay(1));
            QTRY_VERIFY_WITH_TIMEOUT(booking->times().size() > m_bookings, 10000);
            chosenTime = booking->times().at(m_bookings++);
            booking->setTime(chosenTime);
            typed = {{QStringLiteral("nameField"), QStringLiteral("سالم عبده الشرعبي")},
                     {QStringLiteral("phoneField"), QStringLiteral("+967 771 234 567")},
                     {QStringLiteral("complaintField"),
                      QStringLiteral("  صداع نصفي منذ ثلاثة أيام،\nمع غثيان عند الصباح  ")}};
        }
        for (const auto &[field, text] : typed) {
            QQuickItem *item = find(*h, field);
            QVERIFY2(item, qPrintable(field));
            item->setProperty("text", text);
        }

        const QByteArray faultJson = fault.toUtf8();
        QVERIFY(m_sandbox.setFault(nlohmann::ordered_json::parse(faultJson.constData())));
        test::click(find(*h, login ? QStringLiteral("loginButton") : QStringLiteral("confirmBookingButton")));

        QQuickItem *box = find(*h, login ? QStringLiteral("loginErrorBox") : QStringLiteral("bookingErrorBox"));
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 15000);
        QCOMPARE(box->property("text").toString(), shown);

        // Still on the form, with every field as typed.
        QCOMPARE(h->router()->location(), location);
        for (const auto &[field, text] : typed)
            QCOMPARE(find(*h, field)->property("text").toString(), text);
        if (booking) {
            QCOMPARE(booking->time(), chosenTime);
            QCOMPARE(booking->date(), workingDay(1));
        }

        // The session: as before, unless the server refused it.
        if (sessionEnds) {
            // Refused after a renewal: the client lets the stored session go,
            // and the screens show the patient signed out.
            QVERIFY(!h->state().session().isSignedIn());
            QTRY_VERIFY_WITH_TIMEOUT(!h->state().auth()->isAuthenticated(), 5000);
        } else {
            QCOMPARE(h->state().auth()->isAuthenticated(), signedIn);
            QCOMPARE(h->state().session().accessToken(), tokenBefore);
        }
    }
};

QTEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
