// The forms of the sign-in, registration and booking screens against the
// sandbox: field messages only after an attempt, nothing sent while a field is
// wrong, each form's own outcome, and the entries kept after a refusal.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"
#include "features/auth/LoginForm.h"
#include "features/auth/RegistrationForm.h"
#include "features/booking/BookingForm.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::test::workingDay;

namespace {

// Serves as both the phone and the password of the sandbox account that the signed-in cases use,
// so tests pass it twice to login().
const QString demoPhone = QStringLiteral("774234456");

// A fresh phone number for a new account in this run.
QString freshPhone()
{
    // The upper bound of bounded() is exclusive, so the random part has exactly seven digits and
    // the number nine: 1234567 gives 771234567. Nothing excludes drawing a number that is already
    // registered; the range only makes that unlikely.
    return QStringLiteral("77%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
}

} // namespace

// All cases share one sandbox process but build their own StateContainer, so a session lives in
// one case while the accounts and bookings made on the server can be met by later ones. Cases
// therefore use fresh phone numbers or compare against a count taken beforehand.
class TestForms : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // Gives a case its own client state, connected to the shared sandbox. The container is
    // destroyed with the returned pointer, so forms started on it should not be used after that.
    std::unique_ptr<StateContainer> container()
    {
        auto state = std::make_unique<StateContainer>(m_sandbox.containerOptions());
        QSignalSpy checked(state->auth(), &AuthService::sessionChecked);
        if (!state->auth()->state().isLoading() && checked.isEmpty())
            checked.wait(2000);
        return state;
    }

    // The logged requests as "METHOD path", read after a round trip that
    // the sandbox answers (so that nothing sent before is still on its way);
    // the round trip itself is among them.
    QStringList loggedRequests()
    {
        // A separate container sends the probe, so the form under test and its session are left
        // alone.
        auto state = container();
        bool answered = false;
        state->api().get(QStringLiteral("api/public/doctors/1/schedules/"))->onFinished(state.get(), [&](const ApiCall &) {
            answered = true;
        });
        // A timeout only warns here. verifyNotSent() turns it into a failure, because the probe is
        // then absent from the log.
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qWarning("the sandbox did not answer");
        QStringList requests;
        // Method and path are joined with one space and the path has no leading slash, as in "POST
        // api/token/". Expected strings must have exactly this shape, or a check that something
        // was not sent would pass without meaning.
        for (const auto &entry : m_sandbox.requests())
            requests.append(QString::fromStdString(entry.at("method").get<std::string>() + ' '
                                                   + entry.at("path").get<std::string>()));
        return requests;
    }

    // Checks that no request of the method and path was sent.
    void verifyNotSent(const QString &request)
    {
        // The probe must be found first, since an empty or unread log would satisfy the second
        // check by itself. QVERIFY returns only from this helper: the case is marked as failed,
        // but its remaining lines still run.
        const QStringList requests = loggedRequests();
        QVERIFY(requests.contains(QStringLiteral("GET api/public/doctors/1/schedules/")));
        QVERIFY2(!requests.contains(request), qPrintable(requests.join(u'\n')));
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // Qt Test calls this before each test function and each data row, so the log read later
    // belongs to the current row alone.
    void init() { QVERIFY(m_sandbox.clearRequests()); }

    // The last two rows break one field each, and the empty expectation for the other field shows
    // that it is not blamed too. "661234567" has nine digits and fails on its first digit; "12345"
    // is one character short of six.
    void loginMessagesOnlyAfterAnAttempt_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("phoneError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("empty") << "" << "" << "يرجى إدخال رقم الهاتف" << "كلمة المرور لا تقل عن 6 خانات";
        QTest::newRow("not a Yemeni mobile") << "661234567" << "secret1" << "يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7" << "";
        QTest::newRow("short password") << demoPhone << "12345" << "" << "كلمة المرور لا تقل عن 6 خانات";
    }
    void loginMessagesOnlyAfterAnAttempt()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        auto state = container();
        LoginForm form;
        form.start(*state);
        form.setPhone(phone);
        form.setPassword(password);
        // Both setters have run and at least one value is already wrong, yet the messages must
        // stay empty until submit().
        QCOMPARE(form.phoneError(), QString());
        QCOMPARE(form.passwordError(), QString());
        form.submit();
        QTEST(form.phoneError(), "phoneError");
        QTEST(form.passwordError(), "passwordError");
        // Checked without returning to the event loop: a refused submit() must not have started
        // the action at all.
        QVERIFY(!form.action()->isRunning());
        verifyNotSent(QStringLiteral("POST api/token/"));
    }

    // Two forms share one container and so one AuthService. The sign-in changes the shared
    // session, but only the form that was submitted may emit signedIn.
    void loginSucceedsOnceForItsForm()
    {
        auto state = container();
        LoginForm form;
        LoginForm other;
        form.start(*state);
        other.start(*state);
        QSignalSpy signedIn(&form, &LoginForm::signedIn);
        QSignalSpy otherSignedIn(&other, &LoginForm::signedIn);
        // The surrounding spaces are deliberate: the sign-in has to succeed with them typed in.
        form.setPhone(QStringLiteral(" 774234456 "));
        form.setPassword(demoPhone);
        form.submit();
        // Read straight after submit(), so the action must start synchronously. canSubmit() is
        // false from that moment, which keeps a second press from sending the request twice.
        QVERIFY(form.action()->isRunning());
        QVERIFY(!form.canSubmit());
        QVERIFY(signedIn.wait(10000));
        QVERIFY(state->auth()->isAuthenticated());
        QCOMPARE(otherSignedIn.size(), 0);
        // The log names the sign-in the way the checks of the other cases read it.
        QVERIFY(loggedRequests().contains(QStringLiteral("POST api/token/")));
    }

    void refusedLoginKeepsTheEntries()
    {
        auto state = container();
        LoginForm form;
        form.start(*state);
        form.setPhone(demoPhone);
        form.setPassword(QStringLiteral("wrong-password"));
        // The spy is tied to this Action object, so the form has to keep using the same one
        // through submit().
        QSignalSpy failed(form.action(), &Action::failedWith);
        form.submit();
        QVERIFY(failed.wait(10000));
        QVERIFY(!form.action()->errorText().isEmpty());
        // The form shows the text held by the AuthService, not a wording of its own.
        QCOMPARE(form.action()->errorText(), state->auth()->errorMessage());
        QCOMPARE(form.phone(), demoPhone);
        QCOMPARE(form.password(), QStringLiteral("wrong-password"));
        QVERIFY(!state->auth()->isAuthenticated());
        // After a refusal the form must be ready for another try without any field being touched.
        QVERIFY(form.canSubmit());
    }

    // One form goes through three attempts: empty, with passwords that differ, and complete. This
    // also shows that earlier refusals do not block a later success.
    void registrationNeedsMatchingPasswords()
    {
        auto state = container();
        RegistrationForm form;
        form.start(*state);
        form.submit();
        QCOMPARE(form.firstNameError(), QStringLiteral("مطلوب"));
        QCOMPARE(form.phoneError(), QStringLiteral("مطلوب"));
        form.setFirstName(QStringLiteral("ليلى"));
        form.setLastName(QStringLiteral("الأهدل"));
        form.setPhone(freshPhone());
        form.setPassword(QStringLiteral("secret12"));
        form.setConfirmation(QStringLiteral("secret13"));
        QSignalSpy incomplete(&form, &RegistrationForm::incomplete);
        form.submit();
        // The signal is counted without waiting, so submit() has to emit it before it returns. Its
        // first argument is the message for the user.
        QCOMPARE(incomplete.size(), 1);
        QCOMPARE(incomplete.at(0).at(0).toString(), QStringLiteral("كلمات المرور غير متطابقة"));
        QVERIFY(!form.action()->isRunning());
        verifyNotSent(QStringLiteral("POST api/auth/register/"));

        QSignalSpy registered(&form, &RegistrationForm::registered);
        // Only the confirmation changes, so the success also proves that the other entries
        // survived the refused attempt.
        form.setConfirmation(QStringLiteral("secret12"));
        form.submit();
        QVERIFY(registered.wait(10000));
        QVERIFY(state->auth()->isAuthenticated());
        // The full name is the first and last name joined by one space.
        QCOMPARE(state->auth()->user().fullName, QStringLiteral("ليلى الأهدل"));
    }

    void bookingFormStartsFromTheClockAndThePatient()
    {
        auto state = container();
        state->auth()->login(demoPhone, demoPhone);
        // The form is started only after the sign-in, because the name and phone checked below
        // come from the signed-in patient.
        QTRY_VERIFY_WITH_TIMEOUT(state->auth()->isAuthenticated(), 10000);
        BookingForm form;
        form.start(*state);
        QCOMPARE(form.date(), QDate::currentDate().addDays(1));
        QCOMPARE(form.firstDate(), QDate::currentDate());
        QCOMPARE(form.lastDate(), QDate::currentDate().addDays(60));
        QVERIFY(!form.name().isEmpty());
        QCOMPARE(form.phone(), demoPhone);
        // Nothing to offer before a doctor is chosen.
        QVERIFY(form.freeTimes() == nullptr);
        form.setDoctorId(1);
        const QDate first = workingDay(2);
        form.setDate(first);
        QTRY_VERIFY_WITH_TIMEOUT(!form.times().isEmpty(), 10000);
        form.setTime(form.times().constFirst());
        // Another date (the working day after the first, whatever the
        // weekday today): the time must be chosen again.
        form.setDate(workingDay(int(QDate::currentDate().daysTo(first)) + 1));
        QCOMPARE(form.time(), QString());
    }

    // Nobody is signed in, so name and phone start empty. The checks come in a fixed order: field
    // messages first, without the incomplete signal, then the doctor, then the time.
    void bookingFormAsksForWhatIsMissing()
    {
        auto state = container();
        BookingForm form;
        form.start(*state);
        QSignalSpy incomplete(&form, &BookingForm::incomplete);
        form.submit();
        QCOMPARE(form.nameError(), QStringLiteral("يرجى إدخال اسم المريض"));
        QCOMPARE(form.phoneError(), QStringLiteral("يرجى إدخال رقم الهاتف"));
        QCOMPARE(incomplete.size(), 0);
        form.setName(QStringLiteral("سالم أحمد"));
        form.setPhone(QStringLiteral("66123"));
        form.submit();
        QCOMPARE(form.phoneError(), QStringLiteral("يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)"));
        // The country code and the spaces must be accepted, since this submit() gets past the
        // phone check and asks for the doctor.
        form.setPhone(QStringLiteral("+967 771 234 500"));
        form.submit();
        QCOMPARE(incomplete.size(), 1);
        QCOMPARE(incomplete.at(0).at(0).toString(), QStringLiteral("يرجى اختيار الطبيب المعالج"));
        form.setDoctorId(1);
        form.submit();
        QCOMPARE(incomplete.size(), 2);
        QCOMPARE(incomplete.at(1).at(0).toString(), QStringLiteral("يرجى تحديد وقت الموعد من الأوقات المتاحة"));
        verifyNotSent(QStringLiteral("POST api/appointments/"));
    }

    void bookingRefreshesThePatientsAppointments()
    {
        auto state = container();
        state->auth()->login(demoPhone, demoPhone);
        QTRY_VERIFY_WITH_TIMEOUT(state->auth()->isAuthenticated(), 10000);
        // The list comes from the container's shared object, and the case never reloads it by
        // hand. The new entry can only appear because the booking made the shared list refresh.
        ListLoad<Appointment> *mine = state->shared<PatientAppointments>()->appointments();
        mine->watch();
        QTRY_VERIFY_WITH_TIMEOUT(mine->isReady(), 10000);
        // Counting from the current size keeps the case independent of the appointments that the
        // sandbox already holds.
        const qsizetype before = mine->value().items.size();

        BookingForm form;
        form.start(*state);
        form.setDoctorId(1);
        form.setDate(workingDay(5));
        QTRY_VERIFY_WITH_TIMEOUT(!form.times().isEmpty(), 10000);
        const QString time = form.times().constLast();
        form.setTime(time);
        form.setComplaint(QStringLiteral("  صداع  "));
        QSignalSpy booked(&form, &BookingForm::booked);
        form.submit();
        QVERIFY(booked.wait(10000));
        // Only the first five characters are compared, so "09:30:00" and "09:30" count as the same
        // time.
        QCOMPARE(booked.at(0).at(0).value<Appointment>().time.left(5), time.left(5));
        // The list may be loading again after the booking, so readiness is tested before its value
        // is read.
        QTRY_VERIFY_WITH_TIMEOUT(mine->isReady() && mine->value().items.size() == before + 1, 10000);

        // The same time again: refused with the server's words, entries kept.
        BookingForm again;
        again.start(*state);
        again.setDoctorId(1);
        again.setDate(workingDay(5));
        // The time is set after the date, because changing the date clears it. It is given
        // directly, without waiting for the free times, as it would no longer be among them.
        again.setTime(time);
        QSignalSpy failed(again.action(), &Action::failedWith);
        again.submit();
        QVERIFY(failed.wait(10000));
        QCOMPARE(again.action()->errorText(), QStringLiteral("هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر"));
        QCOMPARE(again.time(), time);
        QCOMPARE(again.phone(), demoPhone);
        QVERIFY(again.canSubmit());
    }
};

// Q_OBJECT is used inside a .cpp file, so the generated .moc has to be included below the class.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
